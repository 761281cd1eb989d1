// Modal dialogs from templates. A program's dialog class derives from Dialogo and
// overrides SetupWindow (fill controls), CanClose (read them when OK is pressed)
// and WMCommand (other buttons, radio and check clicks, list selection changes).
// The control values live here, so the scripted double can run a dialog without
// widgets; the Qt runner mirrors them both ways.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/Interaccion.h"
#include "platform/Plantilla.h"

namespace plat {

class Ventana;

// A modal dialog.
class Dialogo {
 public:
  // A dialog of 'plantilla' owned by 'padre' (may be null).
  Dialogo(const Ventana* padre, Plantilla plantilla);
  // A dialog of the registered template with this name or number (an empty one when
  // none is registered).
  Dialogo(const Ventana* padre, const std::string& nombrePlantilla);
  Dialogo(const Ventana* padre, int numeroPlantilla);
  virtual ~Dialogo() = default;

  // Runs the dialog modally through the installed interaction; returns the closing code.
  int Execute();

  // ---- handlers ----
  // Fills the controls when the dialog opens.
  virtual void SetupWindow() {}
  // Asked when OK (1) is pressed; true lets the dialog close with code 1.
  virtual bool CanClose() { return true; }
  // A press of button 'id' other than OK and Cancel, a click on radio button or check
  // box 'id' (already marked), or a selection change of list 'id'. Default: nothing.
  virtual void WMCommand(int /*id*/) {}

  // ---- controls by number ----
  void SetDlgItemText(int id, const std::string& texto);
  // The text of control 'id', at most 'maximo' characters.
  std::string GetDlgItemText(int id, std::size_t maximo = std::string::npos) const;
  void CheckDlgButton(int id, bool marcado);
  bool IsDlgButtonChecked(int id) const;
  // Marks 'id' and clears the other radio buttons from 'primero' to 'ultimo'.
  void CheckRadioButton(int primero, int ultimo, int id);
  // Appends an entry to list 'id' (kept in appended order).
  void agregaALista(int id, const std::string& texto);
  // Selects entry 'posicion' of list 'id' (-1 for none).
  void seleccionaEnLista(int id, int posicion);
  // The selected position of list 'id' (-1 for none).
  int seleccionEnLista(int id) const;
  // The entries of list 'id'.
  const std::vector<std::string>& entradasLista(int id) const;

  // ---- driving (runners and tests) ----
  // Opens: runs SetupWindow once.
  void abre();
  // Presses button 'id' as a user would: 1 asks CanClose and closes with 1 when it agrees;
  // 2 closes with 2; anything else goes to WMCommand.
  void pulsa(int id);
  // A radio button or check box clicked by the user: marks it and tells WMCommand.
  void clic(int id);
  // A list selection made by the user: selects and tells WMCommand.
  void eligeEnLista(int id, int posicion);
  // Ends the dialog with 'codigo'.
  void EndDialog(int codigo);
  bool cerrado() const { return codigo_ != 0; }
  int codigo() const { return codigo_; }

  const Plantilla& plantilla() const { return plantilla_; }
  const Ventana* padre() const { return padre_; }
  // The texts, marks and selections of every control, for records and runners.
  const std::map<int, std::string>& textos() const { return textos_; }
  const std::map<int, bool>& marcas() const { return marcas_; }
  const std::map<int, int>& selecciones() const { return selecciones_; }
  // Called with the control number after a value changes from the program's side.
  void alCambiar(std::function<void(int id)> f) { alCambiar_ = std::move(f); }

 private:
  void avisa(int id);

  const Ventana* padre_;
  Plantilla plantilla_;
  std::map<int, std::string> textos_;
  std::map<int, bool> marcas_;
  std::map<int, int> selecciones_;
  std::map<int, std::vector<std::string>> listas_;
  std::function<void(int)> alCambiar_;
  bool abierto_ = false;
  int codigo_ = 0;
};

}  // namespace plat
