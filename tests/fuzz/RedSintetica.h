// A network made up on the fly from a seed: large saves without holding the
// records, and two different seeds give two different files of the same shape.
#pragma once

#include <cstdint>

#include "core/RedNeu.h"

class RedSintetica : public RedNeu {
 public:
  // 'neuronas' neurons with IDs 1 to N and 'conexiones' connections between them.
  RedSintetica(std::uint16_t neuronas, std::uint16_t conexiones, std::uint32_t semilla)
      : Neuronas(neuronas), Conexiones(conexiones), Semilla(semilla) {}

  void copiar(RedNeu& destino) override {
    for (std::uint32_t i = 0; i < Neuronas; ++i) {
      PosGrilla pos{static_cast<std::int16_t>(i % 30), static_cast<std::int16_t>(i / 30 % 30)};
      Neurona n(static_cast<std::uint16_t>(i + 1), valor(i), static_cast<std::uint16_t>(i % 3),
                static_cast<std::uint16_t>(i % 4), pos);
      destino.add(n);
    }
    for (std::uint32_t k = 0; k < Conexiones; ++k) {
      auto desde = static_cast<std::uint16_t>(k % Neuronas + 1);
      auto hasta = static_cast<std::uint16_t>((k * 7 + 3) % Neuronas + 1);
      destino.add(Conexion(desde, hasta, valor(k + Neuronas), static_cast<std::uint8_t>(k % 2)));
    }
  }
  std::uint16_t add(const Neurona&) override { return 0; }
  std::int16_t add(const Conexion&) override { return 0; }
  std::uint16_t numNeuronas() override { return Neuronas; }
  std::uint16_t numConexiones() override { return Conexiones; }

 private:
  // A weight that differs from seed to seed and is always written with six
  // digits, so that files of two seeds have the same length.
  double valor(std::uint32_t i) const {
    std::uint32_t h = (i + 1) * 2654435761u ^ Semilla * 40503u;
    std::uint32_t digitos = 100000 + h % 900000;
    if (digitos % 10 == 0) ++digitos;
    return static_cast<double>(digitos) / 1000000.0;
  }

  std::uint16_t Neuronas;
  std::uint16_t Conexiones;
  std::uint32_t Semilla;
};
