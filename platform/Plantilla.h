// Declarative dialog templates: size and control positions in dialog units, each
// control with its number. A program declares its dialogs as tables and registers
// them by name or number. Qt-free.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace plat {

// Kinds of control a template places.
enum class TipoControl {
  Texto,            // static text, left-aligned
  TextoCentrado,    // static text, centred
  Edicion,          // one-line edit field
  Boton,            // push button
  BotonDefecto,     // the default push button (Enter presses it)
  Radio,            // radio button (one group per run of radio buttons)
  Casilla,          // check box
  Lista,            // list box, entries kept in appended order
  Grupo,            // shaded group frame, with an optional caption (custom control)
  LineaHorizontal,  // horizontal rule (custom control)
  LineaVertical,    // vertical rule (custom control)
  Marco,            // shaded picture frame (custom control)
  BotonImagen       // bitmap button showing a picture resource (custom control)
};

// One control: kind, number (0 for none), position and size in dialog units, text.
// For BotonImagen the text names the picture resource ("1101").
struct ControlPlantilla {
  TipoControl tipo = TipoControl::Texto;
  int id = 0;
  int x = 0, y = 0, ancho = 0, alto = 0;
  std::string texto;
};

// A dialog template: its resource name or number, caption, size in dialog units, controls.
struct Plantilla {
  std::string nombre;  // "OPCIONES", "DIANEURONA"; empty when known by number
  int numero = 0;      // 2000, 24393, ...
  std::string titulo;
  int ancho = 0, alto = 0;
  std::vector<ControlPlantilla> controles;

  // The control with number 'id', or null.
  const ControlPlantilla* control(int id) const;
};

// Registers a template under its name and number (a later one replaces an earlier one).
void registraPlantilla(Plantilla plantilla);
// The registered template with that name (case-insensitive) or number.
std::optional<Plantilla> buscaPlantilla(const std::string& nombre);
std::optional<Plantilla> buscaPlantilla(int numero);

// Pixels of a horizontal and a vertical dialog unit distance in the default dialog font.
int dluAPixelesX(int dlu);
int dluAPixelesY(int dlu);

}  // namespace plat
