// A network target that records, as text, every record a copiar hands it, so
// that tests compare whole networks and the order they arrive in.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "core/RedNeu.h"

class RegistroRed : public RedNeu {
 public:
  void copiar(RedNeu&) override {}
  std::uint16_t add(const Neurona& n) override {
    std::ostringstream s;
    n.printOn(s);
    Neuronas.push_back(sinFin(s.str()));
    return 1;
  }
  std::int16_t add(const Conexion& c) override {
    std::ostringstream s;
    c.printOn(s);
    Conexiones.push_back(sinFin(s.str()));
    return 1;
  }
  std::uint16_t numNeuronas() override { return static_cast<std::uint16_t>(Neuronas.size()); }
  std::uint16_t numConexiones() override { return static_cast<std::uint16_t>(Conexiones.size()); }

  std::vector<std::string> Neuronas;    // "ID Umbral Tipo FuncActiva FijoUmbral X Y"
  std::vector<std::string> Conexiones;  // "desde hasta peso fija"

 private:
  static std::string sinFin(std::string linea) { return linea.substr(0, linea.size() - 2); }
};

// What 'red' hands to a copiar.
inline RegistroRed registro(RedNeu& red) {
  RegistroRed r;
  red.copiar(r);
  return r;
}
