#include <cmath>

#include "Kelto.h"
#include "PlanPropagacion.h"
#include "VectoresSimulacion.h"

RedNeuSimBP::RedNeuSimBP() = default;
RedNeuSimBP::~RedNeuSimBP() = default;

std::uint16_t RedNeuSimBP::ordena() {
  PlanVectorial.reset();
  const std::uint16_t fallo = ordenaComo(ModoOrden::EnCapas);
  Ordenada = fallo == 0;
  OrdenadaEn = Cambios;
  return fallo;
}

void RedNeuSimBP::propaga(float* vector) {
  const int bits = simulacion::anchoVectores();
  VectoresDelPase = ordenada() ? bits : 0;
  if (VectoresDelPase != 0) {
    const int ancho = bits == 512 ? 8 : 4;
    if (!PlanVectorial || PlanVectorial->ancho != ancho)
      PlanVectorial = std::make_unique<simulacion::Plan>(simulacion::preparaPlan(
          Neuronas.get(), NumNeuronas, NumEntradas, Conexiones.get(), ancho));
    simulacion::tomaEntradas(*PlanVectorial, Neuronas.get(), NumEntradas, vector);
    propagaConPlan(*PlanVectorial);
    return;
  }
  if (vector != nullptr)
    for (std::uint16_t p = 0; p < NumEntradas; ++p) Neuronas[p].salida = vector[p];
  for (std::uint16_t p = NumEntradas; p < NumNeuronas; ++p) Neuronas[p].salida = calculaSalida(p);
}

void RedNeuSimBP::propagaConPlan(simulacion::Plan& plan) {
  double* valores = plan.valores.data();
  for (const simulacion::Tramo& t : plan.tramos) {
    simulacion::propagaTramo(plan, t);
    if (simulacion::entregaSalidas(plan, t, Neuronas.get())) continue;
    for (std::uint16_t p = t.primera; p < t.primera + t.cuantas; ++p) {
      NeuronaSim& n = Neuronas[p];
      float y = t.logisticos ? float(valores[p]) : n.funcTransf(float(valores[p]));
      // Which of two NaNs an addition keeps, and so the sign a NaN output shows, is
      // the choice of the compiled plain pass: a NaN is that pass's own result.
      if (std::isnan(y)) y = calculaSalida(p);
      n.salida = y;
      valores[p] = y;
    }
  }
}

void RedNeuSimBP::salidas(float* vector) {
  if (vector == nullptr) return;
  for (std::uint16_t k = 0; k < NumSalidas; ++k)
    vector[k] = Neuronas[NumNeuronas - NumSalidas + k].salida;
}
