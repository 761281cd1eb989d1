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
  if (!haySeleccion()) return;
  informa("Copiando Bloque...");
  const plat::Cursor previo = plat::SetCursor(plat::cursorEspera());
  Comando = 0;
  comun.RedClipBoard = std::make_unique<RNClipBoard>();
  copiaBloque(*comun.RedClipBoard);
  comun.hayClipBoard = 1;
  cambiaMenu();
  Fase = 0;
  plat::SetCursor(previo);
  informa(kSeleccionando);
  Comando = CM_SEL_BLOQUE;
  NewMouse = 1;
  HCursor = plat::LoadCursor("IDC_BLOQUE");
}

void TRNWindow::CMCortar() {
  if (!haySeleccion()) return;
  CMCopiar();
  informa("Cortando Bloque...");
  const plat::Cursor previo = plat::SetCursor(plat::cursorEspera());
  cortaBloque();
  comun.hayClipBoard = 1;
  cambiaMenu();
  informa(kSeleccionando);
  Invalidate();
  plat::SetCursor(previo);
}

void TRNWindow::CMConectarPrimerBloque() {
  if (!haySeleccion()) return;
  informa("Definiendo Bloque Origen");
  const plat::Cursor previo = plat::SetCursor(plat::cursorEspera());
  defineOrigen();
  plat::SetCursor(previo);
  NewMouse = 1;
  HCursor = plat::LoadCursor("IDC_BLOQUE");
  cambiaMenu();
  informa(kSeleccionando);
  Comando = CM_SEL_BLOQUE;
}

void TRNWindow::CMConectarSegundoBloque() {
  if (!haySeleccion() || EnPrimerBloque == 0) return;
  informa("Conectando Bloques");
  const plat::Cursor previo = plat::SetCursor(plat::cursorEspera());
  const AltaConexion r = conectaBloques();
  plat::SetCursor(previo);
  if (r == AltaConexion::agregada) Invalidate();
  else avisa("La red no admite más de 65535 conexiones: no se conectó nada", "Precaucion");
  cambiaMenu();
  Comando = CM_SEL_BLOQUE;
  NewMouse = 1;
  HCursor = plat::LoadCursor("IDC_BLOQUE");
  informa(kSeleccionando);
}

void TRNWindow::CMPutNeurona() {
  if (!haySeleccion()) return;
  informa("Modificando Bloque de Neuronas");
  Neurona n;
  TNeuronaDialog dialogo(this, "DIANEURONA", &n);
  if (dialogo.Execute() == plat::IdOk) {
    const plat::Cursor previo = plat::SetCursor(plat::cursorEspera());
    modificaNeuronasBloque(n);
    Invalidate();
    plat::SetCursor(previo);
  }
  informa(kSeleccionando);
  Comando = CM_SEL_BLOQUE;
}

void TRNWindow::CMPutSinapsis() {
  if (!haySeleccion()) return;
  informa("Modificando Grupo de Conexiones");
  Conexion plantilla;
  TConexionDialog dialogo(this, "DIACONEXION", &plantilla);
  if (dialogo.Execute() == plat::IdOk) modificaConexionesBloque(plantilla);
  informa(kSeleccionando);
  Comando = CM_SEL_BLOQUE;
  Fase = 0;
  Invalidate();
}

}  // namespace vexdra
