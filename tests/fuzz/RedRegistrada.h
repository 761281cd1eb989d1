// A network that keeps every record it is handed, in order, and can hand them
// on again or show them as the text lines a network file would hold.
#pragma once

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "core/RedEnMemoria.h"

class RedRegistrada : public RedEnMemoria {
 public:
  // The records' text forms, one line each, neurons first.
  std::string texto() const {
    std::ostringstream s;
    for (const Neurona& n : Neuronas) n.printOn(s);
    for (const Conexion& c : Conexiones) c.printOn(s);
    return s.str();
  }

  // The same with the connection lines sorted: for networks whose connection
  // order is their container's, not part of what they mean.
  std::string textoConexionesSinOrden() const {
    std::ostringstream s;
    for (const Neurona& n : Neuronas) n.printOn(s);
    std::vector<std::string> lineas;
    for (const Conexion& c : Conexiones) {
      std::ostringstream l;
      c.printOn(l);
      lineas.push_back(l.str());
    }
    std::sort(lineas.begin(), lineas.end());
    for (const std::string& l : lineas) s << l;
    return s.str();
  }
};
