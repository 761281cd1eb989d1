// The whole state of a training network in flat arrays, one array per member of its
// elements. It is the network's only copy of what it holds and learns: the training
// kernels work on it directly, streaming through a few bytes per connection, and the
// element objects (NeuronaEnt, ConexionEnt) are built from it when someone looks.
//
// A kernel is a class bound to one EstadoCompacto that provides prepara() (derive
// what it needs from the structure, the only place it may allocate), propaga,
// bpropaga, cambiaPesos and iteracion, with exactly the arithmetic of the plain
// scalar rendering the tests hold as reference.
//
// The weights and momenta of the connections sit in peso and anterior in the order
// the running kernel reads them: connection k's at lugar[k]. That is the order of
// the connection array unless a kernel lays them out otherwise (dispone); whoever
// looks at a connection goes through lugar.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "plugin/estado/AsignadorAlineado.h"
#include "plugin/estado/ConexionEnt.h"
#include "plugin/estado/NeuronaEnt.h"
#include "core/RedNeu.h"

namespace gradel {

struct EstadoCompacto {
  std::uint16_t NumNeuronas = 0;    // neurons held
  std::uint16_t NumConexiones = 0;  // connections held
  std::uint16_t MaxNeuronas = 0;    // capacity of the per-neuron arrays
  std::uint16_t MaxConexiones = 0;  // capacity of the per-connection arrays
  std::uint16_t NumEntradas = 0;    // input neurons, at the front once ordered
  std::uint16_t NumSalidas = 0;     // output neurons, at the back once ordered
  float Eta = 2.0f;                 // learning rate
  float Alpha = 0.9f;               // momentum

  // Per neuron, by position.
  std::vector<std::uint16_t> id;
  std::vector<std::uint16_t> tipo;
  std::vector<std::uint16_t> funcActiva;
  std::vector<std::uint16_t> fijoUmbral;
  std::vector<PosGrilla> pos;
  std::vector<double> umbral;
  // Outputs are held as double, so that the sums read them without a conversion;
  // each is a float value.
  std::vector<double> salida;
  std::vector<float> error;
  std::vector<float> anteriorUmbral;  // momentum memory of the threshold
  std::vector<FuncionTransferencia> transf;
  std::vector<FuncionTransferencia> deri;
  std::vector<std::uint16_t> nEnt;     // incoming run: length
  std::vector<std::uint16_t> apunEnt;  // and first index in the connection arrays
  std::vector<std::uint16_t> nSal;     // outgoing run: length
  std::vector<std::uint16_t> apunSal;  // and first index in salientes

  // Per connection, in the order of the connection array.
  std::vector<std::uint16_t> desde;
  std::vector<std::uint16_t> hasta;
  std::vector<std::uint16_t> fija;
  // Where connection k's weight and momentum memory sit in the two arrays below.
  std::vector<std::uint32_t> lugar;
  // By place, not by connection index.
  VectorAlineado<double> peso;
  VectorAlineado<float> anterior;  // momentum memory of the weight
  // The outgoing index: connection indices grouped by source.
  std::vector<std::uint16_t> salientes;

  // Room for 'capacidad' default neurons, none held; throws std::bad_alloc.
  void dimensionaNeuronas(std::uint16_t capacidad);
  // Room for 'capacidad' empty connections, none held; throws std::bad_alloc.
  void dimensionaConexiones(std::uint16_t capacidad);

  // The neuron at position i, built from the arrays.
  NeuronaEnt neurona(std::uint16_t i) const;
  // The connection at index k, built from the arrays.
  ConexionEnt conexion(std::uint16_t k) const;
  // Stores every member of n at position i.
  void guardaNeurona(std::uint16_t i, const NeuronaEnt& n);
  // Stores every member of c at index k.
  void guardaConexion(std::uint16_t k, const ConexionEnt& c);
  // Swaps everything held at positions a and b.
  void intercambiaNeuronas(std::uint16_t a, std::uint16_t b);

  // The weight of connection k, wherever the layout put it.
  double& pesoDe(std::uint16_t k) { return peso[lugar[k]]; }
  // The momentum memory of connection k.
  float& anteriorDe(std::uint16_t k) { return anterior[lugar[k]]; }
  // Moves every held weight and momentum memory to its place in 'nuevo' (connection
  // index to place, distinct places below 'lugares'); the places not used stay 0,
  // and the connections not held get places of their own above them. Throws
  // std::bad_alloc.
  void dispone(const std::vector<std::uint32_t>& nuevo, std::size_t lugares);
  // Puts the weights back in the order of the connection array.
  void disponeEnOrden();
  // True when the weights are in the order of the connection array.
  bool enOrden() const { return EnOrden; }

  // The position of the first output neuron.
  std::uint16_t primeraSalida() const { return NumNeuronas - NumSalidas; }
  // Root of half the squared output error against the targets.
  float errorRMS(const float* objetivo) const;
  // The largest absolute output error against the targets; NaN when an output is.
  float errorMAX(const float* objetivo) const;

 private:
  bool EnOrden = true;
};

// The larger of two errors. A NaN wins over any number and stays, so that a
// diverged output is never outdone by a later finite one.
inline float mayorError(float maximo, float e) {
  if (std::isnan(maximo) || maximo >= e) return maximo;
  return e;
}

// Inline: the training iteration measures both after every pattern.
inline float EstadoCompacto::errorRMS(const float* objetivo) const {
  const std::size_t base = primeraSalida();
  float s = 0.0f;
  for (std::size_t p = base; p < NumNeuronas; ++p) {
    const float d = float(double(objetivo[p - base]) - salida[p]);
    s = float(double(s) + double(d) * double(d));
  }
  return float(std::sqrt(double(s) / 2.0));
}

inline float EstadoCompacto::errorMAX(const float* objetivo) const {
  const std::size_t base = primeraSalida();
  float m = 0.0f;
  bool diverge = false;
  for (std::size_t p = base; p < NumNeuronas; ++p) {
    const float d = float(std::fabs(double(objetivo[p - base]) - salida[p]));
    // The plain maximum, with a NaN noted on the side: one compare each.
    diverge |= std::isnan(d);
    m = d > m ? d : m;
  }
  return diverge ? std::numeric_limits<float>::quiet_NaN() : m;
}

}  // namespace gradel
