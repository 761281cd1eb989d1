// The simulation network RedNeuSim of Kelto.h: copying, loading, ordering and propagation.
#include <iostream>
#include <new>
#include <utility>

#include "Kelto.h"
#include "../core/OrdenRed.h"

RedNeuSim::~RedNeuSim() = default;

// Adds 1 to the endpoints whether or not ordena has run, so the network must be ordered first;
// position 0 goes out as identifier 1.
void RedNeuSim::copiar(RedNeu& destino) {
  for (std::uint16_t p = 0; p < NumNeuronas; ++p)
    destino.add(static_cast<const Neurona&>(Neuronas[p]));
  for (std::uint16_t k = 0; k < NumConexiones; ++k) {
    // After ordena the endpoints are positions; files name neurons by identifier.
    Conexion c = Conexiones[k];
    c.putDesde(static_cast<std::uint16_t>(c.getDesde() + 1));
    c.putHasta(static_cast<std::uint16_t>(c.getHasta() + 1));
    destino.add(c);
  }
}

std::uint16_t RedNeuSim::add(const Neurona& origen) {
  // MaxNeuronas is 0 until putMaxNeuronas succeeds, so a neuron added earlier is refused.
  if (NumNeuronas >= MaxNeuronas) return 0;
  ++Cambios;
  Neuronas[NumNeuronas++] = NeuronaSim(origen, 0, 0, 0, 0);
  return 1;
}

std::int16_t RedNeuSim::add(const Conexion& origen) {
  if (NumConexiones >= MaxConexiones) return 0;
  ++Cambios;
  Conexiones[NumConexiones++] = ConexionSim(origen);
  return 1;
}

void RedNeuSim::cadaNeurona(iterFuncType actionPtr, void* paramList) {
  for (std::uint16_t p = 0; p < NumNeuronas; ++p) actionPtr(Neuronas[p], paramList);
}

void RedNeuSim::cadaConexion(iterFuncType actionPtr, void* paramList) {
  for (std::uint16_t k = 0; k < NumConexiones; ++k) actionPtr(Conexiones[k], paramList);
}

NeuronaSim RedNeuSim::consulta(std::uint16_t i) {
  if (i < 1 || i > NumNeuronas) return NeuronaSim();
  return Neuronas[i - 1];
}

// Compares the endpoints as stored: once ordena has turned them into positions, the connection
// from the first neuron to the third is found as (0, 2), not (1, 3).
ConexionSim RedNeuSim::consulta(std::uint16_t desde, std::uint16_t hasta) {
  for (std::uint16_t k = 0; k < NumConexiones; ++k)
    if (Conexiones[k].getDesde() == desde && Conexiones[k].getHasta() == hasta)
      return Conexiones[k];
  return ConexionSim();
}

void RedNeuSim::cambiaSalida(std::uint16_t i, float valor) {
  if (i >= 1 && i <= NumNeuronas) Neuronas[i - 1].salida = valor;
}

float RedNeuSim::consultaSalida(std::uint16_t i) {
  if (i < 1 || i > NumNeuronas) return 0.0f;
  return Neuronas[i - 1].salida;
}

std::uint16_t RedNeuSim::putMaxConexiones(std::uint16_t n) {
  ++Cambios;
  // The old arrays go and the counts drop to 0 before allocating, so a failure leaves a network
  // that refuses connections. Asking for 0 succeeds, since new of an empty array is not null.
  Conexiones.reset();
  ConexionesHasta.reset();
  NumConexiones = 0;
  MaxConexiones = 0;
  Conexiones.reset(new (std::nothrow) ConexionSim[n]);
  ConexionesHasta.reset(new (std::nothrow) std::uint16_t[n]());
  if (!Conexiones || !ConexionesHasta) {
    Conexiones.reset();
    ConexionesHasta.reset();
    return 1;
  }
  MaxConexiones = n;
  return 0;
}

std::uint16_t RedNeuSim::putMaxNeuronas(std::uint16_t n) {
  ++Cambios;
  Neuronas.reset();
  NumNeuronas = 0;
  MaxNeuronas = 0;
  Neuronas.reset(new (std::nothrow) NeuronaSim[n]);
  if (!Neuronas) return 1;
  MaxNeuronas = n;
  return 0;
}

void RedNeuSim::printOn(std::ostream& s) {
  s << "Entradas=" << NumEntradas << "  Salidas=" << NumSalidas << '\n';
  for (std::uint16_t p = 0; p < NumNeuronas; ++p) Neuronas[p].printOn(s);
  std::cin.get();
  for (std::uint16_t k = 0; k < NumConexiones; ++k) Conexiones[k].printOn(s);
  std::cin.get();
  for (std::uint16_t k = 0; k < NumConexiones; ++k)
    s << k << ' ' << ConexionesHasta[k] << '\n';
  std::cin.get();
}

std::uint16_t RedNeuSim::ordenaComo(ModoOrden modo) {
  // Counted even when the ordering is refused, while NumEntradas and NumSalidas then keep their
  // former values.
  ++Cambios;
  OrdenRed orden;
  if (orden.ordenaArreglos(Neuronas.get(), NumNeuronas, Conexiones.get(), NumConexiones, modo))
    return 1;
  NumEntradas = orden.NumEntradas;
  NumSalidas = orden.NumSalidas;
  return 0;
}

std::uint16_t RedNeuSim::ordena() { return ordenaComo(ModoOrden::General); }

void RedNeuSim::intercambiar(std::uint16_t a, std::uint16_t b) {
  ++Cambios;
  std::swap(Neuronas[a], Neuronas[b]);
}

// Works on endpoints that are still identifiers, which iden translates. For i = 3 with sources at
// positions 1 and 5 it returns 5; a neuron feeding itself returns i.
std::uint16_t RedNeuSim::verifica(std::uint16_t i, const std::uint16_t* iden) {
  const NeuronaSim& n = Neuronas[i];
  for (std::uint16_t k = 0; k < n.nConexionesEnt; ++k) {
    std::uint16_t posicion = iden[Conexiones[n.apunConexionesEnt + k].getDesde()];
    if (posicion >= i) return posicion;
  }
  return 0xFFFF;
}

// Uses the endpoints directly as array positions, so ordena must have run.
float salidaCalculada(const NeuronaSim* neuronas, const ConexionSim* conexiones, std::uint16_t p) {
  const NeuronaSim& n = neuronas[p];
  float acumulado = 0.0f;
  for (std::uint16_t k = 0; k < n.nConexionesEnt; ++k) {
    const ConexionSim& c = conexiones[n.apunConexionesEnt + k];
    // The order of additions and the cast at each step shape the result; the vector pass in
    // PasadaTramo.h repeats them lane for lane, and a change here alone would make the two differ.
    acumulado = static_cast<float>(acumulado + neuronas[c.getDesde()].salida * c.getPeso());
  }
  // The threshold is added: outputs 1 and 0.5 with weights 2 and -4 and threshold 0.5 give f(2 - 2
  // + 0.5) = f(0.5).
  return n.funcTransf(static_cast<float>(acumulado + n.getUmbral()));
}

float RedNeuSim::calculaSalida(std::uint16_t p) const {
  return salidaCalculada(Neuronas.get(), Conexiones.get(), p);
}

// New outputs wait in anterior until every neuron is computed, so each reads the previous step's
// values whatever the array order. In a chain of three neurons, a value set on the first reaches
// the third after two calls.
void RedNeuSim::propaga(float*) {
  for (std::uint16_t p = 0; p < NumNeuronas; ++p) {
    NeuronaSim& n = Neuronas[p];
    // An input that nothing feeds holds the value the user gave it.
    bool calculada = n.getTipo() != NeuEntrada || n.nConexionesEnt > 0;
    n.anterior = calculada ? calculaSalida(p) : n.salida;
  }
  for (std::uint16_t p = 0; p < NumNeuronas; ++p) Neuronas[p].salida = Neuronas[p].anterior;
}
