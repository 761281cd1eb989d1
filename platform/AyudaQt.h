// The help viewer behind the Qt interaction.
#pragma once

#include <optional>
#include <string>

#include "Interaccion.h"

namespace plat {

// The topic file for 'pedido' in the help folder 'carpeta': <carpeta>/<archivo without
// extension, any case>/<context>.html, or index.html for the contents. Only the file
// name of 'archivo' is used, so a request never leaves the folder.
std::optional<std::string> buscaTemaAyuda(const std::string& carpeta, const PedidoAyuda& pedido);

// The plain message shown when a topic is missing, naming the file and topic.
std::string textoAyudaAusente(const PedidoAyuda& pedido);

// Opens the topic in a viewer window, or says what was asked for.
void muestraAyuda(const PedidoAyuda& pedido);

}  // namespace plat
