// The ranges of the training options several commands take, as their help pages
// state them.
#pragma once

#include "lormi/Argumentos.h"

namespace lormi {

inline constexpr RangoReal kRangoError{0.0, kRangoFloat.maximo, false, "de 0 a 3.4e38"};
inline constexpr RangoReal kRangoEta{0.0, kRangoFloat.maximo, true, "mayor que 0, hasta 3.4e38"};
inline constexpr RangoReal kRangoAlfa{0.0, 1.0, false, "de 0 a 1"};
inline constexpr RangoReal kRangoAmplitud{0.0, kRangoFloat.maximo, false, "de 0 a 3.4e38"};

}  // namespace lormi
