/*
 * Routes requests through one global pointer, read again at each call, where null selects the
 * default interaction.
 */
#include "platform/Interaccion.h"

namespace plat {

namespace {
Interaccion* instalada = nullptr;
}

Interaccion& interaccion() {
  return instalada ? *instalada : interaccionPorDefecto();
}

Interaccion* ponInteraccion(Interaccion* nueva) {
  Interaccion* anterior = instalada;
  instalada = nueva;
  // Handing back the old pointer lets a caller restore it afterwards.
  return anterior;
}

int MessageBox(const Ventana* dueno, const std::string& texto, const std::string& titulo,
               Icono icono, Botones botones) {
  return interaccion().cajaMensaje(CajaMensaje{dueno, texto, titulo, icono, botones});
}

}  // namespace plat
