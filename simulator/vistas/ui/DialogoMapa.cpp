/*
 * Asks for the inputs, output neuron and held values of a response map. SetupWindow fills the
 * fields from a DatosMapa, and CanClose passes their text to leeDatosMapa, which checks it and
 * stores the result in that same structure. The reading works on plain strings, so it can run
 * without a window.
 */
#include "simulator/vistas/ui/DialogoMapa.h"

#include <charconv>

#include "platform/Interaccion.h"
#include "platform/Plantilla.h"
#include "core/TextoNumeros.h"
#include "simulator/vistas/ui/ComandosVista.h"

namespace vistas {

namespace {

plat::Plantilla plantillaMapa() {
  using plat::TipoControl;
  return {"", DLG_MAPA, "Mapa de Respuesta", 200, 132, {
      {TipoControl::Texto, 0, 8, 8, 110, 9, "Entrada &horizontal:"},
      {TipoControl::Edicion, ID_MAPA_X, 130, 6, 60, 12, ""},
      {TipoControl::Texto, 0, 8, 24, 110, 9, "Entrada &vertical:"},
      {TipoControl::Edicion, ID_MAPA_Y, 130, 22, 60, 12, ""},
      {TipoControl::Texto, 0, 8, 40, 120, 9, "&Neurona de salida:"},
      {TipoControl::Edicion, ID_MAPA_NEURONA, 130, 38, 60, 12, ""},
      {TipoControl::Texto, 0, 8, 56, 184, 9, "Valores &fijos de las entradas:"},
      {TipoControl::Edicion, ID_MAPA_FIJAS, 8, 66, 184, 12, ""},
      {TipoControl::Texto, 0, 8, 82, 184, 9, "Sin neurona: la clase ganadora (o la única salida)."},
      {TipoControl::Texto, 0, 8, 92, 184, 9, "Sin valores fijos: la media de los patrones."},
      {TipoControl::BotonDefecto, 1, 50, 108, 40, 16, "O&K"},
      {TipoControl::Boton, 2, 110, 108, 40, 16, "&Cancel"}}};
}

// The whole text must be a number: "3a" fails because characters are left over, and an empty text,
// a minus sign or a value too large for the type fail in from_chars.
bool entero(const std::string& texto, std::size_t& n) {
  const char* fin = texto.data() + texto.size();
  auto [p, e] = std::from_chars(texto.data(), fin, n);
  return e == std::errc() && p == fin;
}

std::string sinBlancos(std::string t) {
  while (!t.empty() && t.front() == ' ') t.erase(t.begin());
  while (!t.empty() && t.back() == ' ') t.pop_back();
  return t;
}

// Joins the values with commas, the separator leeDatosMapa splits on.
std::string textoDeValores(const std::vector<float>& v) {
  std::string t;
  for (std::size_t k = 0; k < v.size(); ++k) t += (k ? "," : "") + formatoGeneral(v[k]);
  return t;
}

}  // namespace

// Returns an empty string on success and otherwise the message to show. Everything is read into
// local variables first, so a failure at any field leaves datos as it was.
std::string leeDatosMapa(const std::string& x, const std::string& y, const std::string& neurona,
                         const std::string& fijas, DatosMapa& datos) {
  const std::string rango = "de 1 a " + std::to_string(datos.numEntradas);
  std::size_t ex = 0, ey = 0;
  // The user counts inputs from 1, and datos receives them that way.
  if (!entero(sinBlancos(x), ex) || ex < 1 || ex > datos.numEntradas ||
      !entero(sinBlancos(y), ey) || ey < 1 || ey > datos.numEntradas)
    return "Las entradas van " + rango + ".";
  if (ex == ey) return "Elija dos entradas distintas.";
  std::optional<std::size_t> n;
  // A blank field is a valid answer and leaves the neuron unset.
  if (const std::string t = sinBlancos(neurona); !t.empty()) {
    std::size_t id = 0;
    // The field takes the neuron's identifier, not its position among the outputs: with outputs 6
    // to 8, the first one is typed as 6.
    if (!entero(t, id) || id < datos.primeraSalida || id > datos.ultimaSalida)
      return "Las neuronas de salida van de " + std::to_string(datos.primeraSalida) + " a " +
             std::to_string(datos.ultimaSalida) + ".";
    n = id;
  }
  std::optional<std::vector<float>> valores;
  if (const std::string t = sinBlancos(fijas); !t.empty()) {
    std::vector<float> v;
    std::size_t desde = 0;
    // The limit includes the end of the text, so after a trailing comma, as in "1,2,", the empty
    // last part is still converted and not silently dropped.
    while (desde <= t.size()) {
      const std::size_t coma = t.find(',', desde);
      // Without another comma, coma is npos and the length runs past the end; substr cuts it to
      // the rest of the text.
      const std::string parte = sinBlancos(t.substr(desde, coma - desde));
      double d = 0;
      if (!convierteReal(parte.data(), parte.data() + parte.size(), d))
        return "Los valores fijos son números separados por comas.";
      v.push_back(static_cast<float>(d));
      if (coma == std::string::npos) break;
      desde = coma + 1;
    }
    // The list must cover every input, including the two being mapped.
    if (v.size() != datos.numEntradas)
      return "Dé un valor fijo para cada una de las " + std::to_string(datos.numEntradas) +
             " entradas.";
    valores = std::move(v);
  }
  datos.x = ex;
  datos.y = ey;
  datos.neurona = n;
  datos.fijas = std::move(valores);
  return "";
}

// The dialog keeps the pointer without owning it, so the data must stay alive as long as the
// dialog uses it.
DialogoMapa::DialogoMapa(const plat::Ventana* padre, DatosMapa* datos)
    : Dialogo(padre, plantillaMapa()), Datos(datos) {}

void DialogoMapa::SetupWindow() {
  SetDlgItemText(ID_MAPA_X, std::to_string(Datos->x));
  SetDlgItemText(ID_MAPA_Y, std::to_string(Datos->y));
  // An unset neuron or list shows as a blank field, which leeDatosMapa reads back as unset.
  SetDlgItemText(ID_MAPA_NEURONA, Datos->neurona ? std::to_string(*Datos->neurona) : "");
  SetDlgItemText(ID_MAPA_FIJAS, Datos->fijas ? textoDeValores(*Datos->fijas) : "");
}

// A valid entry has already been stored in Datos when this returns true. Otherwise the message is
// shown and Datos keeps its earlier contents.
bool DialogoMapa::CanClose() {
  const std::string error =
      leeDatosMapa(GetDlgItemText(ID_MAPA_X), GetDlgItemText(ID_MAPA_Y),
                   GetDlgItemText(ID_MAPA_NEURONA), GetDlgItemText(ID_MAPA_FIJAS), *Datos);
  if (error.empty()) return true;
  plat::MessageBox(padre(), error, "Mapa de Respuesta", plat::Icono::Exclamacion, plat::Botones::Ok);
  return false;
}

}  // namespace vistas
