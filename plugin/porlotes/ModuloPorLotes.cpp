/*
 * Ties a network's life to its batch gradient and learning rule. Loading builds the gradient over
 * the network's weights and resets the rule; each iteration then sums the slopes and lets the rule
 * change those weights. Lista guards the steps that need both.
 */
#include "plugin/porlotes/ModuloPorLotes.h"

#include <new>

#include "core/PATRONES.h"

namespace gradel {

std::uint16_t ModuloPorLotes::inicializaRed(const char* archivo) {
  const std::uint16_t codigo = Base.inicializaRed(archivo);
  if (codigo == RedFormatoIncompatible && Lista) return codigo;  // the one before stays
  Lista = false;
  // The gradient holds a reference to the earlier network's state, so it cannot outlive a replaced
  // network.
  Gradiente.reset();
  if (codigo != RedOk) return codigo;
  try {
    // The batch passes read the weights in array order, as the scalar kernel keeps them.
    Base.red()->eligeNucleo(RedNeuEntBP::Nucleo::Escalar);
    Gradiente = std::make_unique<GradientePorLotes>(Base.red()->estadoPesos());
    Gradiente->prepara(Hilos);
    Regla->valoresIniciales();
    Regla->reinicia(entrenables());
  } catch (const std::bad_alloc&) {
    Gradiente.reset();
    return RedSinMemoria;
  }
  // Set last, so a failed allocation leaves the module without a network to its callers.
  Lista = true;
  return RedOk;
}

void ModuloPorLotes::inicializaPeso() {
  if (!Lista) return;
  Base.inicializaPeso();
  Regla->reinicia(entrenables());
}

void ModuloPorLotes::inicializaPeso(std::uint32_t semilla) {
  if (!Lista) return;
  Base.inicializaPeso(semilla);
  Regla->reinicia(entrenables());
}

void ModuloPorLotes::iteracion(float& errorRMS, float& errorMAX) {
  Patrones* patrones = Base.patrones(0);
  if (!Lista || patrones == nullptr) return;
  const std::uint16_t n = patrones->getNumPatrones();
  Gradiente->calcula(patrones->getPatron(0), n, patrones->getTamPatrones(), errorRMS, errorMAX);
  // The errors were measured before this step changes the weights.
  Regla->aplica(Base.red()->estadoPesos(), Gradiente->suma(), n);
}

void ModuloPorLotes::putHilos(unsigned hilos) {
  Hilos = hilos;
  if (Gradiente) Gradiente->prepara(hilos);
}

}  // namespace gradel
