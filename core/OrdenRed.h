// The one-time ordering of a loaded network, shared by the training network and
// the simulation networks. Both hold their neurons and connections in the order
// decided here, so a network sums every neuron's inputs in the same order whether
// it is trained or simulated, and gives the same outputs to the last bit.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "RedNeu.h"

// Cuenta consecutive entries from Inicio.
struct Tramo {
  std::uint16_t Inicio = 0;
  std::uint16_t Cuenta = 0;
};

// How far ordering may move the neurons.
enum class ModoOrden {
  General,  // neurons stay where they were loaded; only the connections are grouped
  EnCapas,  // inputs first, hidden neurons after their sources, outputs last
};

// Where ordering puts every neuron and connection of a network loaded with IDs
// 1..N in stored order. It decides on the plain records; ordenaArreglos then moves
// a network's own elements accordingly.
class OrdenRed {
 public:
  // Decides the order of the loaded records. 0 when ordered; 1 when the neurons are
  // not numbered 1..N in order, a connection names a neuron that is not there, or
  // (EnCapas) no order lets one forward sweep evaluate every neuron.
  int ordena(std::span<const Neurona> neuronas, std::span<const Conexion> conexiones,
             ModoOrden modo);

  // Orders a network's own arrays of 'n' neurons and 'm' connections, loaded in
  // file order: decides as ordena does, then moves the neurons to their positions,
  // numbered 1..N with their incoming runs set, and the connections to their
  // places, grouped by destination, with both ends turned into positions. N and C
  // are Neurona and Conexion with the run members nConexionesEnt and
  // apunConexionesEnt. 0, or 1 as ordena (and then nothing moves).
  template <class N, class C>
  int ordenaArreglos(N* neuronas, std::uint16_t n, C* conexiones, std::uint16_t m, ModoOrden modo);
  // Sets the outgoing runs of the placed neurons (members nConexionesSal and
  // apunConexionesSal) and fills 'conexionesHasta' with the outgoing index.
  template <class N>
  void colocaSalientes(N* neuronas, std::uint16_t* conexionesHasta) const;

  // The position the neuron loaded with 'id' moves to.
  std::uint16_t posicionDe(std::uint16_t id) const { return Posicion[id - 1]; }

  std::vector<std::uint16_t> Neuronas;    // by position: the loaded index of the neuron put there
  std::vector<std::uint16_t> Conexiones;  // by place: the loaded index of the connection put there
  std::vector<Tramo> Entrantes;           // by position: its incoming run in the placed connections
  // The places of all connections grouped by their source's ID (the outgoing index).
  std::vector<std::uint16_t> ConexionesHasta;
  std::vector<Tramo> Salientes;           // by position: its outgoing run in ConexionesHasta
  std::vector<std::uint16_t> Posicion;    // by loaded index: the position the neuron moves to
  std::uint16_t NumEntradas = 0;          // inputs at the front (EnCapas only)
  std::uint16_t NumSalidas = 0;           // outputs at the back (EnCapas only)

 private:
  template <class N>
  void colocaNeuronas(N* neuronas) const;
  template <class C>
  void colocaConexiones(C* conexiones) const;
  bool numeracionValida(std::span<const Neurona> neuronas,
                        std::span<const Conexion> conexiones) const;
  void agrupaEntrantes(std::span<const Conexion> conexiones);
  void intercambia(std::uint16_t a, std::uint16_t b);
  void entradasAlFrente(std::span<const Neurona> neuronas);
  void salidasAlFondo(std::span<const Neurona> neuronas);
  bool ordenaOcultas(std::span<const Conexion> conexiones);
  bool quedaFuenteTardia(std::span<const Neurona> neuronas,
                         std::span<const Conexion> conexiones) const;
  std::uint16_t fuenteNoAnterior(std::uint16_t i, std::span<const Conexion> conexiones) const;
  void agrupaSalientes(std::span<const Conexion> conexiones);
  std::uint16_t primeraSalida() const {
    return static_cast<std::uint16_t>(Neuronas.size() - NumSalidas);
  }

  // Incoming run of every neuron by loaded index, while the neurons still move.
  std::vector<Tramo> EntrantesCargadas;
};

template <class N, class C>
int OrdenRed::ordenaArreglos(N* neuronas, std::uint16_t n, C* conexiones, std::uint16_t m,
                             ModoOrden modo) {
  if (ordena(std::vector<Neurona>(neuronas, neuronas + n),
             std::vector<Conexion>(conexiones, conexiones + m), modo) != 0)
    return 1;
  colocaNeuronas(neuronas);
  colocaConexiones(conexiones);
  return 0;
}

template <class N>
void OrdenRed::colocaNeuronas(N* neuronas) const {
  const std::vector<N> cargadas(neuronas, neuronas + Neuronas.size());
  for (std::size_t p = 0; p < Neuronas.size(); ++p) {
    N& n = neuronas[p] = cargadas[Neuronas[p]];
    n.putID(static_cast<std::uint16_t>(p + 1));
    n.nConexionesEnt = Entrantes[p].Cuenta;
    n.apunConexionesEnt = Entrantes[p].Inicio;
  }
}

template <class N>
void OrdenRed::colocaSalientes(N* neuronas, std::uint16_t* conexionesHasta) const {
  for (std::size_t p = 0; p < Salientes.size(); ++p) {
    neuronas[p].nConexionesSal = Salientes[p].Cuenta;
    neuronas[p].apunConexionesSal = Salientes[p].Inicio;
  }
  for (std::size_t k = 0; k < ConexionesHasta.size(); ++k) conexionesHasta[k] = ConexionesHasta[k];
}

template <class C>
void OrdenRed::colocaConexiones(C* conexiones) const {
  const std::vector<C> cargadas(conexiones, conexiones + Conexiones.size());
  for (std::size_t k = 0; k < Conexiones.size(); ++k) {
    C& c = conexiones[k] = cargadas[Conexiones[k]];
    c.putDesde(posicionDe(c.getDesde()));
    c.putHasta(posicionDe(c.getHasta()));
  }
}
