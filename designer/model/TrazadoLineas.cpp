#include "designer/model/TrazadoLineas.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace vexdra {

namespace {

// Floor and ceiling of n / d for d > 0.
std::int64_t piso(std::int64_t n, std::int64_t d) { return n >= 0 ? n / d : -((-n + d - 1) / d); }
std::int64_t techo(std::int64_t n, std::int64_t d) { return -piso(-n, d); }

// The steps t >= 0 for which inicio + signo t lies in [lo, hi), as [first, last].
std::pair<std::int64_t, std::int64_t> pasosDentro(int inicio, int signo, int lo, int hi) {
  const std::int64_t primero = signo > 0 ? lo - inicio : inicio - (hi - 1);
  const std::int64_t ultimo = signo > 0 ? hi - 1 - inicio : inicio - lo;
  return {std::max<std::int64_t>(primero, 0), ultimo};
}

}  // namespace

void trazaLinea(const BufferPixeles& buffer, plat::Punto a, plat::Punto b, std::uint32_t color,
                bool discontinua, const plat::Rect& recorte) {
  // The clip in buffer pixels, within the buffer.
  const int cx0 = std::max(recorte.left + buffer.origen.x, 0);
  const int cy0 = std::max(recorte.top + buffer.origen.y, 0);
  const int cx1 = std::min(recorte.right + buffer.origen.x, buffer.ancho);   // exclusive
  const int cy1 = std::min(recorte.bottom + buffer.origen.y, buffer.alto);
  if (cx0 >= cx1 || cy0 >= cy1) return;
  const int ax = a.x + buffer.origen.x, ay = a.y + buffer.origen.y;
  const int dx = b.x - a.x, dy = b.y - a.y;
  const bool horizontal = std::abs(dx) >= std::abs(dy);
  // Along the longer axis 'm' (step +-1), across it 'n' with n(i) = round(i * dn / pasos).
  const std::int64_t pasos = std::max(std::abs(dx), std::abs(dy));
  const int m0 = horizontal ? ax : ay, n0 = horizontal ? ay : ax;
  const int sm = (horizontal ? dx : dy) >= 0 ? 1 : -1;
  const int sn = (horizontal ? dy : dx) >= 0 ? 1 : -1;
  const std::int64_t dn = std::abs(horizontal ? dy : dx);
  const int lo_m = horizontal ? cx0 : cy0, hi_m = horizontal ? cx1 : cy1;  // [lo, hi)
  const int lo_n = horizontal ? cy0 : cx0, hi_n = horizontal ? cy1 : cx1;

  // Steps whose longer-axis coordinate m0 + sm i lies in [lo_m, hi_m).
  auto [i0, i1] = pasosDentro(m0, sm, lo_m, hi_m);
  i1 = std::min<std::int64_t>(i1, pasos);
  // Offsets k across, k(i) = floor((2 i dn + pasos) / (2 pasos)), that put the
  // pixel at n0 + sn k in [lo_n, hi_n).
  const auto [k0, k1] = pasosDentro(n0, sn, lo_n, hi_n);
  if (k0 > k1) return;
  if (pasos > 0 && dn > 0) {
    // k(i) >= k0  <=>  i >= (2 k0 pasos - pasos) / (2 dn); k(i) <= k1 likewise.
    i0 = std::max(i0, techo(2 * k0 * pasos - pasos, 2 * dn));
    i1 = std::min(i1, piso(2 * (k1 + 1) * pasos - pasos - 1, 2 * dn));
  } else if (k0 > 0) {
    return;  // the line never leaves offset 0
  }
  if (i0 > i1) return;

  // Walk the steps i0..i1 with the numerator of k(i), a pointer stepping along the
  // longer axis and, when k grows, across.
  const std::int64_t den = 2 * std::max<std::int64_t>(pasos, 1);
  std::int64_t num = 2 * i0 * dn + pasos;
  const std::int64_t k = num / den;
  num -= k * den;
  const int m = m0 + sm * static_cast<int>(i0), n = n0 + sn * static_cast<int>(k);
  std::uint32_t* p = buffer.datos + (horizontal ? n * buffer.paso + m : m * buffer.paso + n);
  const std::ptrdiff_t avanceM = horizontal ? sm : sm * buffer.paso;
  const std::ptrdiff_t avanceN = horizontal ? sn * buffer.paso : sn;
  const std::int64_t sube = 2 * dn;
  if (!discontinua) {
    for (std::int64_t i = i0; i <= i1; ++i) {
      *p = color;
      p += avanceM;
      num += sube;
      if (num >= den) {
        num -= den;
        p += avanceN;
      }
    }
    return;
  }
  int fase = static_cast<int>(i0 % kPeriodoGuion);
  for (std::int64_t i = i0; i <= i1; ++i) {
    if (fase < kLargoGuion) *p = color;
    if (++fase == kPeriodoGuion) fase = 0;
    p += avanceM;
    num += sube;
    if (num >= den) {
      num -= den;
      p += avanceN;
    }
  }
}

}  // namespace vexdra
