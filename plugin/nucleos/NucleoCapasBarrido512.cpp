// The layered kernel's sweeps up a layer with wide groups of eight neurons in 512-bit
// registers: the sweeps of BarridoCapas.h compiled for AVX-512F. The kernel lays a
// network out in groups of eight only where the processor check allows them.
#include <cstddef>
#include <type_traits>

#include "plugin/nucleos/BarridoEntrada.h"
#include "plugin/nucleos/Carriles.h"
#include "plugin/nucleos/Carriles512.h"
#include "plugin/nucleos/ConAvx2.h"
#include "plugin/nucleos/LogisticaCuatro.h"
#include "plugin/nucleos/NucleoCapas.h"
#include "plugin/nucleos/PasosPeso.h"

#define RN_BARRIDO_512

RN_AVX512_INICIO

#include "plugin/nucleos/BarridoCapas.h"

namespace gradel {

namespace {

void barreTramoOcho(const Barrido& b, Paso paso, std::size_t g, std::size_t fin, int b4, int b2,
                    int b1) {
  barreTramoDe<8>(b, paso, g, fin, b4, b2, b1);
}

}  // namespace

}  // namespace gradel

RN_AVX512_FIN

namespace gradel {

void barreTramo512(const Barrido& b, NucleoCapas::Paso paso, std::size_t g, std::size_t fin, int b4,
                   int b2, int b1) {
  barreTramoOcho(b, paso, g, fin, b4, b2, b1);
}

}  // namespace gradel
