// What the live view draws from: a copy of the network the plug-in trains, asked
// for through its optional copiaPesos entry, and the pace of the view's redraws.
#pragma once

#include <chrono>
#include <vector>

#include "anfitrion/EntradasAlgoritmo.h"
#include "core/RedEnMemoria.h"

namespace murvo {

// Asks the plug-in for its network into file records, keeping its arrays between calls.
class CopiaPesos {
 public:
  // True when 'a' can hand its network over at all.
  static bool posible(const EntradasAlgoritmo& a) { return a.copiaPesos != nullptr; }
  // The plug-in's network with its current weights into 'destino'; false when it
  // has none or cannot hand it over ('destino' then left alone).
  bool copia(const EntradasAlgoritmo& a, RedEnMemoria& destino);

 private:
  std::vector<NeuronaCopiada> Neuronas;
  std::vector<ConexionCopiada> Conexiones;
};

// When the live view redraws: at once when asked for the first time, then no
// sooner than 'periodo' after its last redraw, so that training keeps its pace.
class RitmoVista {
 public:
  using Reloj = std::chrono::steady_clock;
  explicit RitmoVista(std::chrono::milliseconds periodo = std::chrono::milliseconds(250))
      : Periodo(periodo) {}
  // True when a redraw is due at 'ahora' (and then counts it as done).
  bool toca(Reloj::time_point ahora);
  // The next request is due at once.
  void reinicia() { Hubo = false; }

 private:
  std::chrono::milliseconds Periodo;
  Reloj::time_point Ultimo{};
  bool Hubo = false;
};

}  // namespace murvo
