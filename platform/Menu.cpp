/*
 * Builds menu tables through small factory functions and keeps the live state of their items apart
 * from the table. The constructor walks the nested entries once and fills a map keyed by command
 * number; from then on queries and changes go through that map, while the table keeps its starting
 * values. A call that alters something stores the new value first and then reports the number to
 * the one registered callback.
 */
#include "platform/Menu.h"

namespace plat {

ElementoMenu item(int id, std::string texto, bool marcado) {
  ElementoMenu e;
  e.id = id;
  e.texto = std::move(texto);
  e.marcado = marcado;
  return e;
}

ElementoMenu separador() {
  ElementoMenu e;
  e.tipo = ElementoMenu::Tipo::Separador;
  return e;
}

ElementoMenu popup(std::string texto, std::vector<ElementoMenu> hijos) {
  ElementoMenu e;
  e.tipo = ElementoMenu::Tipo::Popup;
  e.texto = std::move(texto);
  e.hijos = std::move(hijos);
  return e;
}

ElementoMenu popupAyuda(std::string texto, std::vector<ElementoMenu> hijos) {
  ElementoMenu e = popup(std::move(texto), std::move(hijos));
  e.aLaDerecha = true;
  return e;
}

// Replaces whatever keys 'e' already had. Taking the entry by value lets a call wrap item()
// directly inside a table.
ElementoMenu conAtajos(ElementoMenu e, std::vector<std::string> atajos) {
  e.atajos = std::move(atajos);
  return e;
}

Menu::Menu(TablaMenu tabla) : tabla_(std::move(tabla)) { indexa(tabla_); }

// Goes depth first. Separators and popup titles get no state of their own.
void Menu::indexa(const std::vector<ElementoMenu>& elementos) {
  for (const ElementoMenu& e : elementos) {
    if (e.tipo == ElementoMenu::Tipo::Popup) {
      indexa(e.hijos);
    } else if (e.tipo == ElementoMenu::Tipo::Item) {
      // When a number appears twice in the table, the entry visited last supplies the state both
      // share.
      estados_[e.id] = Estado{!e.gris, e.marcado, e.texto};
    }
  }
}

bool Menu::EnableMenuItem(int id, EstadoItem estado) {
  auto it = estados_.find(id);
  if (it == estados_.end()) return false;
  const bool habilitado = estado == EstadoItem::Habilitado;
  // Setting the state it already has still returns true, but notifies nobody.
  if (it->second.habilitado != habilitado) {
    it->second.habilitado = habilitado;
    if (alCambiar_) alCambiar_(id);
  }
  return true;
}

bool Menu::ModifyMenu(int id, std::string texto) {
  auto it = estados_.find(id);
  if (it == estados_.end()) return false;
  if (it->second.texto != texto) {
    it->second.texto = std::move(texto);
    if (alCambiar_) alCambiar_(id);
  }
  return true;
}

bool Menu::CheckMenuItem(int id, bool marcado) {
  auto it = estados_.find(id);
  if (it == estados_.end()) return false;
  if (it->second.marcado != marcado) {
    it->second.marcado = marcado;
    if (alCambiar_) alCambiar_(id);
  }
  return true;
}

bool Menu::existe(int id) const { return estados_.count(id) != 0; }

bool Menu::habilitado(int id) const {
  auto it = estados_.find(id);
  return it != estados_.end() && it->second.habilitado;
}

bool Menu::marcado(int id) const {
  auto it = estados_.find(id);
  return it != estados_.end() && it->second.marcado;
}

std::string Menu::texto(int id) const {
  auto it = estados_.find(id);
  return it == estados_.end() ? std::string() : it->second.texto;
}

}  // namespace plat
