/*
 * Runs a dialog's logic without widgets, holding its values in maps by control number. After abre,
 * user actions come in through pulsa, clic and eligeEnLista, which update the maps or the closing
 * code and call the derived class's handlers. Each value change is reported through avisa, so a
 * view can follow. A closing code other than 0 means closed, and further user actions are then
 * ignored.
 */
#include "platform/Dialogo.h"

#include "platform/Interaccion.h"

namespace plat {

namespace {

Plantilla plantillaDe(const std::optional<Plantilla>& p) { return p ? *p : Plantilla{}; }

const ControlPlantilla* controlDe(const Plantilla& p, int id) { return p.control(id); }

}  // namespace

// Controls numbered 0 get no text entry, and lists keep their entries in listas_. Nothing is
// reported yet, as no callback can be set.
Dialogo::Dialogo(const Ventana* padre, Plantilla plantilla)
    : padre_(padre), plantilla_(std::move(plantilla)) {
  // Static texts and captions start with the template's text, as dialog resources do.
  for (const ControlPlantilla& c : plantilla_.controles)
    if (c.id != 0 && c.tipo != TipoControl::Lista) textos_[c.id] = c.texto;
}

Dialogo::Dialogo(const Ventana* padre, const std::string& nombrePlantilla)
    : Dialogo(padre, plantillaDe(buscaPlantilla(nombrePlantilla))) {}

Dialogo::Dialogo(const Ventana* padre, int numeroPlantilla)
    : Dialogo(padre, plantillaDe(buscaPlantilla(numeroPlantilla))) {}

int Dialogo::Execute() { return interaccion().ejecutaDialogo(*this); }

void Dialogo::avisa(int id) {
  if (alCambiar_) alCambiar_(id);
}

void Dialogo::SetDlgItemText(int id, const std::string& texto) {
  textos_[id] = texto;
  avisa(id);
}

std::string Dialogo::GetDlgItemText(int id, std::size_t maximo) const {
  auto it = textos_.find(id);
  if (it == textos_.end()) return {};
  return it->second.substr(0, maximo);
}

void Dialogo::CheckDlgButton(int id, bool marcado) {
  marcas_[id] = marcado;
  avisa(id);
}

bool Dialogo::IsDlgButtonChecked(int id) const {
  auto it = marcas_.find(id);
  return it != marcas_.end() && it->second;
}

void Dialogo::CheckRadioButton(int primero, int ultimo, int id) {
  // Each number in the range is set and reported: 10 to 12 with 11 chosen gives false, true,
  // false.
  for (int i = primero; i <= ultimo; ++i) CheckDlgButton(i, i == id);
}

void Dialogo::agregaALista(int id, const std::string& texto) {
  listas_[id].push_back(texto);
  // The first entry records "none selected", so the list appears in selecciones().
  if (!selecciones_.count(id)) selecciones_[id] = -1;
  avisa(id);
}

void Dialogo::seleccionaEnLista(int id, int posicion) {
  const int n = static_cast<int>(listas_[id].size());
  // Positions outside the list count as none: with 3 entries, 3 gives -1.
  selecciones_[id] = (posicion >= 0 && posicion < n) ? posicion : -1;
  avisa(id);
}

int Dialogo::seleccionEnLista(int id) const {
  auto it = selecciones_.find(id);
  return it == selecciones_.end() ? -1 : it->second;
}

const std::vector<std::string>& Dialogo::entradasLista(int id) const {
  // Static, so the returned reference stays valid for a list that has no entries.
  static const std::vector<std::string> vacia;
  auto it = listas_.find(id);
  return it == listas_.end() ? vacia : it->second;
}

void Dialogo::abre() {
  if (abierto_) return;
  // Set before SetupWindow, so a nested call cannot fill the controls twice.
  abierto_ = true;
  SetupWindow();
}

void Dialogo::pulsa(int id) {
  if (cerrado()) return;
  if (id == IdOk) {
    // A refusal leaves the dialog open; cancelling does not ask.
    if (CanClose()) EndDialog(IdOk);
  } else if (id == IdCancelar) {
    EndDialog(IdCancelar);
  } else {
    WMCommand(id);
  }
}

void Dialogo::clic(int id) {
  if (cerrado()) return;
  const ControlPlantilla* c = controlDe(plantilla_, id);
  if (c && c->tipo == TipoControl::Radio) {
    // A radio button clears the others of its run of consecutive radio buttons.
    const auto& cs = plantilla_.controles;
    // c points into the template's own vector, so the subtraction gives its index.
    std::size_t i = static_cast<std::size_t>(c - cs.data());
    std::size_t ini = i, fin = i;
    while (ini > 0 && cs[ini - 1].tipo == TipoControl::Radio) --ini;
    while (fin + 1 < cs.size() && cs[fin + 1].tipo == TipoControl::Radio) ++fin;
    // With radio, radio, check box, radio, a click on the second clears the first and leaves the
    // last alone.
    for (std::size_t k = ini; k <= fin; ++k) CheckDlgButton(cs[k].id, k == i);
  } else {
    CheckDlgButton(id, !IsDlgButtonChecked(id));
  }
  // Told after marking, so the handler reads the new state.
  WMCommand(id);
}

void Dialogo::eligeEnLista(int id, int posicion) {
  if (cerrado()) return;
  seleccionaEnLista(id, posicion);
  WMCommand(id);
}

void Dialogo::EndDialog(int codigo) {
  // The first code other than 0 stands; later ones are ignored.
  if (!cerrado()) codigo_ = codigo;
}

}  // namespace plat
