/*
 * Turns the plug-in's flat arrays into a network of file records, and paces redraws by a steady
 * clock.
 */
#include "trainer/model/CopiaPesos.h"

namespace murvo {

bool CopiaPesos::copia(const EntradasAlgoritmo& a, RedEnMemoria& destino) {
  if (!a.copiaPesos) return false;
  std::uint16_t n = 0, c = 0;
  std::uint16_t r = a.copiaPesos(Neuronas.data(), static_cast<std::uint16_t>(Neuronas.size()),
                                 Conexiones.data(), static_cast<std::uint16_t>(Conexiones.size()),
                                 &n, &c);
  // Result 2 means the arrays were too small, as on a first call with empty ones; n and c then
  // give the sizes to retry with.
  if (r == 2) {
    // The arrays grow to the network's size once; later copies reuse them.
    Neuronas.resize(n);
    Conexiones.resize(c);
    r = a.copiaPesos(Neuronas.data(), n, Conexiones.data(), c, &n, &c);
  }
  // Larger counts would make the loops below read past the arrays.
  if (r != 0 || n > Neuronas.size() || c > Conexiones.size()) return false;
  RedEnMemoria red;
  red.Neuronas.reserve(n);
  red.Conexiones.reserve(c);
  for (std::uint16_t i = 0; i < n; ++i) {
    const NeuronaCopiada& x = Neuronas[i];
    Neurona neurona(x.id, x.umbral, x.tipo, x.funcActiva, PosGrilla{x.x, x.y});
    neurona.putFijoUmbral(x.fijoUmbral);
    red.Neuronas.push_back(neurona);
  }
  for (std::uint16_t k = 0; k < c; ++k) {
    const ConexionCopiada& x = Conexiones[k];
    red.Conexiones.emplace_back(x.desde, x.hasta, x.peso, static_cast<std::uint8_t>(x.fija));
  }
  destino = std::move(red);
  return true;
}

bool RitmoVista::toca(Reloj::time_point ahora) {
  // A refused request leaves Ultimo alone: with 250 ms, requests at 0, 200 and 260 redraw at 0 and
  // 260.
  if (Hubo && ahora - Ultimo < Periodo) return false;
  Hubo = true;
  Ultimo = ahora;
  return true;
}

}  // namespace murvo
