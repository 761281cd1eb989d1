/*
 * Runs a feed-forward network in a single pass. It relies on the EnCapas order requested by
 * ordena: inputs first, outputs last, and each neuron after those that feed it, so calculaSalida
 * reads values already updated.
 */
#include "Kelto.h"

RedNeuSimBP::~RedNeuSimBP() = default;

std::uint16_t RedNeuSimBP::ordena() { return ordenaComo(ModoOrden::EnCapas); }

void RedNeuSimBP::propaga(float* vector) {
  // Without a vector the inputs keep their current outputs.
  if (vector != nullptr)
    for (std::uint16_t p = 0; p < NumEntradas; ++p) Neuronas[p].salida = vector[p];
  for (std::uint16_t p = NumEntradas; p < NumNeuronas; ++p) Neuronas[p].salida = calculaSalida(p);
}

void RedNeuSimBP::salidas(float* vector) {
  if (vector == nullptr) return;
  for (std::uint16_t k = 0; k < NumSalidas; ++k)
    vector[k] = Neuronas[NumNeuronas - NumSalidas + k].salida;
}
