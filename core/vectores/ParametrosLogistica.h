// How closely the vector logistic function is checked against the scalar one: shared
// by the function over arrays and the four-lane function it is built on.
#pragma once

namespace vectores {

// Half the width of the band around a float rounding boundary, relative to the
// result, in which a lane is recomputed with the scalar function.
inline constexpr double kMargenLogistica = 0x1p-44;
// Terms of the series of the vector exponential.
inline constexpr int kTerminosExponencial = 14;
// The largest magnitude the vector exponential is given; every argument beyond it
// has the result of the bound (0 or 1 as a float).
inline constexpr double kTopeLogistica = 700.0;

}  // namespace vectores
