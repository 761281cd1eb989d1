// A connection as the designer stores it: a sparse-matrix element at row desde,
// column hasta, with its weight and an 8-bit fixed flag.
#pragma once

#include <cstdint>

#include "designer/model/MesparcElem.h"
#include "core/RedNeu.h"

namespace vexdra {

class ConexionDis : public MesparcElem {
 public:
  // The connection desde -> hasta.
  ConexionDis(std::uint16_t desde, std::uint16_t hasta, double peso, std::uint8_t fija)
      : MesparcElem(desde, hasta), peso(peso), fija(fija) {}

  virtual std::uint8_t getFija() const { return fija; }
  virtual double getPeso() const { return peso; }
  virtual void putFija(std::uint8_t f) { fija = f; }
  virtual void putPeso(double p) { peso = p; }

  // Takes every field of 'con'; of its 16-bit fija only the low 8 bits.
  ConexionDis& operator=(const Conexion& con);
  // The shared record, fija widened to 16 bits.
  operator Conexion() const { return Conexion(nFil, nCol, peso, fija); }

 private:
  double peso;
  std::uint8_t fija;
};

}  // namespace vexdra
