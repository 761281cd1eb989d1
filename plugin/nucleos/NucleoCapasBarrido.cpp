// The layered kernel's sweeps up a layer on 256-bit vectors (the sweeps themselves:
// BarridoCapas.h), the error terms widened for them, and the choice between these and
// the 512-bit ones for each layer's share.
#include <cstddef>

#include "plugin/nucleos/AdelantaLectura.h"
#include "plugin/nucleos/BarridoEntrada.h"
#include "plugin/nucleos/Carriles.h"
#include "plugin/nucleos/ConAvx2.h"
#include "plugin/nucleos/LogisticaCuatro.h"
#include "plugin/nucleos/NucleoCapas.h"
#include "plugin/nucleos/PasosPeso.h"

RN_AVX2_INICIO

#include "plugin/nucleos/BarridoCapas.h"

namespace gradel {

namespace {

void barreTramo(const Barrido& b, Paso paso, std::size_t g, std::size_t fin, int b4, int b2, int b1) {
  barreTramoDe<4>(b, paso, g, fin, b4, b2, b1);
}

// destino[i] = double(error[i]) x eta (eta 1: the widening alone), four at a time,
// reading the floats as wide as the passes stored them.
void porEta(const float* error, double* destino, std::size_t n, double eta) {
  using C = Carriles<4>;
  const C::D factor = _mm256_set1_pd(eta);
  std::size_t i = 0;
  for (; i + 4 <= n; i += 4) C::guarda(destino + i, C::producto(C::deFloat(C::cargaF(error + i)), factor));
  for (; i < n; ++i) destino[i] = double(error[i]) * eta;
}

RN_AVX2_FIN

}  // namespace

void NucleoCapas::erroresPorEta(const Capa& capa) {
  porEta(Estado.error.data() + capa.primera, errorPorEta.data() + capa.primera, capa.tam,
         double(Estado.Eta));
}

void NucleoCapas::erroresDobles(const Capa& capa) {
  porEta(Estado.error.data() + capa.primera, errorDoble.data() + capa.primera, capa.tam, 1.0);
}

void NucleoCapas::barreCapa(const Capa& capa, Paso paso, unsigned parte, unsigned partes) {
  const Grupo* grupos = Grupos.data() + capa.primerGrupo;
  const Barrido b{Estado,
                  capa,
                  grupos,
                  fuentesPrevias ? fuentesPrevias + capa.fuente : nullptr,
                  fuentesNuevas ? fuentesNuevas + capa.fuente : nullptr,
                  errorPorEta.data(),
                  double(Estado.Alpha)};
  // The parts split the wide groups; the last part also takes the narrow ones.
  const std::size_t primero = std::size_t(capa.anchos) * parte / partes;
  const std::size_t fin = std::size_t(capa.anchos) * (parte + 1) / partes;
  // What another thread may have written since this one last read it (the sources'
  // outputs, the error terms), fetched all at once rather than a line at a time.
  adelantaLectura(b.previas, capa.numFuentes * sizeof(double));
  adelantaLectura(b.nuevas, capa.numFuentes * sizeof(double));
  adelantaLectura(errorPorEta.data() + capa.primera, capa.tam * sizeof(double));
  int b4 = 0, b2 = 0, b1 = 0;
  if (parte + 1 == partes)
    for (std::size_t g = capa.anchos; g < capa.grupos; ++g)
      (grupos[g].ancho == 4 ? b4 : grupos[g].ancho == 2 ? b2 : b1) = 1;
  if (Ancho == 8)
    barreTramo512(b, paso, primero, fin, b4, b2, b1);
  else
    barreTramo(b, paso, primero, fin, b4, b2, b1);
}

}  // namespace gradel
