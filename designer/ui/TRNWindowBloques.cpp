// The block actions: copy, cut, origin and destination blocks, and changing all
// neurons or all connections of the selected block.
#include "designer/model/ComandosVexdra.h"
#include "platform/Cursor.h"
#include "designer/ui/DIACONEX.h"
#include "designer/ui/DIANEURO.h"
#include "platform/Interaccion.h"
#include "designer/ui/TRNWindow.h"

namespace vexdra {

namespace {

constexpr const char* kSeleccionando = "Seleccionando Bloque";

}  // namespace

void TRNWindow::CMCopiar() {
  if (!Editor.haySeleccion()) return;
  informa("Copiando Bloque...");
  const plat::Cursor previo = plat::SetCursor(plat::cursorEspera());
  Editor.Comando = 0;
  // A new RNClipBoard takes the place of the previous one, so a copy never adds to what an earlier
  // copy left there.
  comun.RedClipBoard = std::make_unique<RNClipBoard>();
  Editor.copiaBloque(*comun.RedClipBoard);
  comun.hayClipBoard = 1;
  cambiaMenu();
  Editor.Fase = 0;
  plat::SetCursor(previo);
  informa(kSeleccionando);
  Editor.Comando = CM_SEL_BLOQUE;
  // With NewMouse at 1 the next WMSetCursor hands out HCursor, so the block cursor loaded below
  // shows on the next pointer request, without a SetCursor call here.
  Editor.NewMouse = 1;
  HCursor = plat::LoadCursor("IDC_BLOQUE");
}

// Copying comes first because cortaBloque then takes the block out of the network. CMCopiar also
// leaves the block mode, Fase 0 and the block cursor set, so they are not repeated here.
void TRNWindow::CMCortar() {
  if (!Editor.haySeleccion()) return;
  CMCopiar();
  informa("Cortando Bloque...");
  const plat::Cursor previo = plat::SetCursor(plat::cursorEspera());
  Editor.cortaBloque();
  comun.hayClipBoard = 1;
  cambiaMenu();
  informa(kSeleccionando);
  Invalidate();
  plat::SetCursor(previo);
}

void TRNWindow::CMConectarPrimerBloque() {
  if (!Editor.haySeleccion()) return;
  informa("Definiendo Bloque Origen");
  const plat::Cursor previo = plat::SetCursor(plat::cursorEspera());
  Editor.defineOrigen();
  plat::SetCursor(previo);
  Editor.NewMouse = 1;
  HCursor = plat::LoadCursor("IDC_BLOQUE");
  cambiaMenu();
  informa(kSeleccionando);
  Editor.Comando = CM_SEL_BLOQUE;
}

// Needs two things at once: a current selection, which is the destination, and an origin block
// marked earlier through CMConectarPrimerBloque. Without either it returns with nothing changed.
void TRNWindow::CMConectarSegundoBloque() {
  if (!Editor.haySeleccion() || Editor.EnPrimerBloque == 0) return;
  informa("Conectando Bloques");
  const plat::Cursor previo = plat::SetCursor(plat::cursorEspera());
  const AltaConexion r = Editor.conectaBloques();
  // The former cursor comes back before the result is looked at, so the warning box is not shown
  // under the wait cursor.
  plat::SetCursor(previo);
  if (r == AltaConexion::agregada) Invalidate();
  else avisa("La red no admite más de 65535 conexiones: no se conectó nada", "Precaucion");
  cambiaMenu();
  Editor.Comando = CM_SEL_BLOQUE;
  Editor.NewMouse = 1;
  HCursor = plat::LoadCursor("IDC_BLOQUE");
  informa(kSeleccionando);
}

// The dialog edits a default Neurona that serves as a template, not the values of a neuron already
// in the block. OK applies it to the block; any other answer leaves the neurons alone but still
// returns to block selection.
void TRNWindow::CMPutNeurona() {
  if (!Editor.haySeleccion()) return;
  informa("Modificando Bloque de Neuronas");
  Neurona n;
  TNeuronaDialog dialogo(this, "DIANEURONA", &n);
  if (dialogo.Execute() == plat::IdOk) {
    const plat::Cursor previo = plat::SetCursor(plat::cursorEspera());
    Editor.modificaNeuronasBloque(n);
    Invalidate();
    plat::SetCursor(previo);
  }
  informa(kSeleccionando);
  Editor.Comando = CM_SEL_BLOQUE;
}

// Works like CMPutNeurona with a template connection. The window is repainted and Fase cleared
// even when the dialog is cancelled.
void TRNWindow::CMPutSinapsis() {
  if (!Editor.haySeleccion()) return;
  informa("Modificando Grupo de Conexiones");
  Conexion plantilla;
  TConexionDialog dialogo(this, "DIACONEXION", &plantilla);
  if (dialogo.Execute() == plat::IdOk) Editor.modificaConexionesBloque(plantilla);
  informa(kSeleccionando);
  Editor.Comando = CM_SEL_BLOQUE;
  Editor.Fase = 0;
  Invalidate();
}

}  // namespace vexdra
