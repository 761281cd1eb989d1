// The neuron of the training network: a stored neuron plus the scratch values of
// learning and the location of its incoming and outgoing connection runs.
#pragma once

#include <cstdint>
#include <iosfwd>

#include "containers/Object.h"
#include "core/RedNeu.h"

namespace gradel {

class NeuronaEnt : public Neurona, public Object {
 public:
  // A default neuron with empty runs (fills a new array).
  NeuronaEnt();
  // Copies n, sets the four run members, zeroes salida, error and anterior and picks
  // the activation function and derivative from FuncActiva.
  NeuronaEnt(const Neurona& n, std::uint16_t nCEnt, std::uint16_t aCEnt, std::uint16_t nCSal,
             std::uint16_t aCSal);
  ~NeuronaEnt() override = default;
  NeuronaEnt(const NeuronaEnt&) = default;
  NeuronaEnt& operator=(const NeuronaEnt&) = default;

  // The neuron's text form, then "sal:", salida, "  err:", error, "  funcDeriv:" and
  // the derivative at salida.
  void printOn(std::ostream& sal) const override;
  // 25002.
  classType isA() const override { return 25002; }
  // 0.
  hashValueType hashValue() const override { return 0; }
  // "NeuronaEnt".
  const char* nameOf() const override { return "NeuronaEnt"; }
  // True when obj is a NeuronaEnt with the same ID.
  int isEqual(const Object& obj) const override;

  float salida = 0.0f;                  // output of the last forward pass (or the pattern's input)
  float error = 0.0f;                   // error term of the last backward pass
  float anterior = 0.0f;                // last change applied to Umbral (momentum memory)
  std::uint16_t nConexionesEnt = 0;     // length of the incoming run in Conexiones
  std::uint16_t apunConexionesEnt = 0;  // its first index in Conexiones
  std::uint16_t nConexionesSal = 0;     // length of the outgoing run in ConexionesHasta
  std::uint16_t apunConexionesSal = 0;  // its first index in ConexionesHasta
  FuncionTransferencia funcTransf;
  FuncionTransferencia funcDeri;
};

}  // namespace gradel
