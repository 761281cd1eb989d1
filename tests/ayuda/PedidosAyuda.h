// The help requests each program and the plug-in can make, taken from their own menu
// tables and from running their commands and their dialogs' help buttons.
#pragma once

#include <string>
#include <vector>

#include "platform/Interaccion.h"
#include "platform/Menu.h"

// One request and what the topic must explain (a menu text or dialog caption, plain).
struct PedidoEsperado {
  plat::PedidoAyuda pedido;
  std::string explica;
  std::string origen;  // where it comes from, for failure messages
};

// The text of a menu item or caption as a reader sees it: no "&", no trailing "...".
std::string textoVisible(const std::string& texto);

// Every item of 'tabla' as a context request of help file 'archivo'.
void agregaMenu(const std::vector<plat::ElementoMenu>& tabla, const std::string& archivo,
                std::vector<PedidoEsperado>& pedidos);

std::vector<PedidoEsperado> pedidosDelEntrenador();
std::vector<PedidoEsperado> pedidosDelSimulador();
std::vector<PedidoEsperado> pedidosDelPlugin();
std::vector<PedidoEsperado> pedidosDelDisenador();
