/*
 * Runs the feed-forward pass with a vector plan when registers are allowed and the arrays still
 * stand as the last successful ordena left them, else neuron by neuron. The plan is built at the
 * first vector pass and reused until ordena drops it or the width changes.
 */
#include "Kelto.h"
#include "PlanPropagacion.h"
#include "VectoresSimulacion.h"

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
  // The vector pass needs the arrays as the last successful ordena left them.
  VectoresDelPase = Ordenada && OrdenadaEn == Cambios ? bits : 0;
  if (VectoresDelPase != 0) {
    const int ancho = bits == 512 ? 8 : 4;
    if (!PlanVectorial || PlanVectorial->ancho != ancho)
      PlanVectorial = std::make_shared<simulacion::Plan>(simulacion::preparaPlan(
          Neuronas.get(), NumNeuronas, NumEntradas, Conexiones.get(), ancho));
    simulacion::propagaConPlan(*PlanVectorial, Neuronas.get(), Conexiones.get(), NumEntradas, vector);
    return;
  }
  if (vector != nullptr)
    for (std::uint16_t p = 0; p < NumEntradas; ++p) Neuronas[p].salida = vector[p];
  for (std::uint16_t p = NumEntradas; p < NumNeuronas; ++p) Neuronas[p].salida = calculaSalida(p);
}

void RedNeuSimBP::salidas(float* vector) {
  if (vector == nullptr) return;
  // The outputs are the last positions: with 10 neurons and 3 outputs, 7, 8 and 9.
  for (std::uint16_t k = 0; k < NumSalidas; ++k)
    vector[k] = Neuronas[NumNeuronas - NumSalidas + k].salida;
}
