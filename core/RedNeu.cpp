/*
 * Sets up the network records and maps a FuncActiva code to an activation and its derivative; both
 * switches must pair the same codes, since each derivative works from the output y, not the input
 * x.
 */
#include "RedNeu.h"

#include <cmath>
#include <cstdint>

Neurona::Neurona(std::uint16_t id, double umbral, std::uint16_t tipo, std::uint16_t funcActiva,
                 PosGrilla pos)
    : ID(id), Umbral(umbral), Tipo(tipo), FuncActiva(funcActiva), FijoUmbral(0), POS(pos) {}

Conexion::Conexion(std::uint16_t d, std::uint16_t h, double p, std::uint8_t f)
    : desde(d), hasta(h), peso(p), fija(f) {}

float funcSigmoide(float x) { return static_cast<float>(1.0 / (1.0 + std::exp(-double(x)))); }
float funcTanh(float x) { return static_cast<float>(std::tanh(double(x))); }
float funcLineal(float x) { return x; }
// At x = 0 the logistic output is y = 0.5, so the slope is 0.5 * 0.5 = 0.25, its maximum.
float derivSigmoide(float y) { return static_cast<float>(double(y) * (1.0 - double(y))); }
float derivTanh(float y) { return static_cast<float>(1.0 - double(y) * double(y)); }
float derivLineal(float) { return 1.0f; }

FuncionTransferencia funcionDeCodigo(std::uint16_t funcActiva) {
  switch (funcActiva) {
    case FunTangh: return funcTanh;
    case FunLineal: return funcLineal;
    default: return funcSigmoide;
  }
}

FuncionTransferencia derivadaDeCodigo(std::uint16_t funcActiva) {
  switch (funcActiva) {
    case FunTangh: return derivTanh;
    case FunLineal: return derivLineal;
    // Code 0 and unknown codes both land here, matching the default above.
    default: return derivSigmoide;
  }
}
