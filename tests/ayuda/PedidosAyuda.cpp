/*
 * Flattens a menu table into one expected help request per item, each with the item's plain text.
 */
#include "tests/ayuda/PedidosAyuda.h"

#include "platform/Menu.h"

// "&Abrir..." becomes "Abrir": every "&" goes, then all dots and spaces at the end.
std::string textoVisible(const std::string& texto) {
  std::string r;
  for (char c : texto)
    if (c != '&') r += c;
  while (!r.empty() && (r.back() == '.' || r.back() == ' ')) r.pop_back();
  return r;
}

void agregaMenu(const std::vector<plat::ElementoMenu>& tabla, const std::string& archivo,
                std::vector<PedidoEsperado>& pedidos) {
  for (const plat::ElementoMenu& e : tabla) {
    // A popup makes no request itself; its items are added in its place, at any depth.
    if (e.tipo == plat::ElementoMenu::Tipo::Popup) agregaMenu(e.hijos, archivo, pedidos);
    if (e.tipo != plat::ElementoMenu::Tipo::Item) continue;
    pedidos.push_back({{archivo, plat::TipoAyuda::Contexto, static_cast<std::uint32_t>(e.id)},
                       textoVisible(e.texto),
                       archivo + ", ítem " + std::to_string(e.id) + " \"" + e.texto + "\""});
  }
}
