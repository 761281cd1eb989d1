// Menus built from declarative tables. A Menu holds the state of its items
// (enabled, grayed, checked) by command number; the window it is shown in mirrors
// every change on screen. Qt-free.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace plat {

// One entry of a menu table: an item, a separator or a popup with its entries.
struct ElementoMenu {
  enum class Tipo { Item, Separador, Popup };
  Tipo tipo = Tipo::Item;
  int id = 0;                // command number of an item
  std::string texto;         // "&" marks the mnemonic
  std::vector<ElementoMenu> hijos;
  bool marcado = false;      // starts with a check mark
  bool gris = false;         // starts grayed
  bool aLaDerecha = false;   // a popup placed at the right end of the bar (help)
  std::vector<std::string> atajos;  // keys that run the item, "Ctrl+Z" and the like
};

// A menu bar: its top-level entries in order.
using TablaMenu = std::vector<ElementoMenu>;

// An item with its command number.
ElementoMenu item(int id, std::string texto, bool marcado = false);
// A separator line.
ElementoMenu separador();
// A popup with its entries.
ElementoMenu popup(std::string texto, std::vector<ElementoMenu> hijos);
// The item 'e' also run by the keys 'atajos' ("Ctrl+Z", "Ctrl+Shift+Z").
ElementoMenu conAtajos(ElementoMenu e, std::vector<std::string> atajos);
// The help popup, placed at the right end of the bar.
ElementoMenu popupAyuda(std::string texto, std::vector<ElementoMenu> hijos);

// State of an item.
enum class EstadoItem { Habilitado, Gris };

// A menu bar with item state by command number.
class Menu {
 public:
  explicit Menu(TablaMenu tabla);

  // Enables or grays item 'id'; false when the menu has no such item.
  bool EnableMenuItem(int id, EstadoItem estado);
  // Changes the text of item 'id'; false when there is no such item.
  bool ModifyMenu(int id, std::string texto);
  // Sets or clears the check mark of item 'id'; false when there is no such item.
  bool CheckMenuItem(int id, bool marcado);
  // True when item 'id' exists.
  bool existe(int id) const;
  // True when item 'id' is enabled (false when it is grayed or missing).
  bool habilitado(int id) const;
  // True when item 'id' carries a check mark.
  bool marcado(int id) const;
  // The text of item 'id' ("" when missing).
  std::string texto(int id) const;
  // The table it was built from (with the starting state).
  const TablaMenu& tabla() const { return tabla_; }

  // Called with the item number after every change of state (the window's mirror).
  void alCambiar(std::function<void(int id)> f) { alCambiar_ = std::move(f); }

 private:
  struct Estado {
    bool habilitado = true;
    bool marcado = false;
    std::string texto;
  };
  void indexa(const std::vector<ElementoMenu>& elementos);

  TablaMenu tabla_;
  std::map<int, Estado> estados_;
  std::function<void(int)> alCambiar_;
};

}  // namespace plat
