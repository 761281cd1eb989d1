// The designer's requests: its frame's menu bar, an editing window's system menu,
// "&Contenido" chosen plainly, and the help buttons of "NEURONA" and "CONEXION" as they run.
#include "designer/model/ComandosVexdra.h"
#include "designer/ui/DIACONEX.h"
#include "designer/ui/DIANEURO.h"
#include "tests/apoyo/InteraccionGuionada.h"
#include "designer/ui/MenuVexdra.h"
#include "tests/ayuda/PedidosAyuda.h"
#include "designer/ui/TRNMDIApp.h"

namespace {

// The help request the dialog 'D' makes when its help button is pressed.
template <class D, class Registro>
void agregaBotonAyuda(const char* recurso, std::vector<PedidoEsperado>& pedidos) {
  plat::InteraccionGuionada guion;
  guion.respondeDialogo(plat::RespuestaDialogo(plat::IdCancelar).conAlAbrir([](plat::Dialogo& d) {
    d.pulsa(plat::IdAyuda);
  }));
  Registro registro;
  D(nullptr, recurso, &registro).Execute();
  for (const plat::PedidoAyuda& p : guion.ayudas)
    pedidos.push_back({p, textoVisible(guion.dialogos.at(0).titulo),
                       "botón Ayuda de \"" + guion.dialogos.at(0).titulo + "\""});
}

}  // namespace

std::vector<PedidoEsperado> pedidosDelDisenador() {
  using namespace vexdra;
  std::vector<PedidoEsperado> pedidos;
  agregaMenu(tablaMenuVexdra(), kAyudaVexdra, pedidos);
  {
    plat::InteraccionGuionada guion;
    guion.respondeDialogo(plat::RespuestaDialogo());  // the about box at start
    TRNMDIApp marco(kTituloVexdra);
    marco.SetupWindow();
    marco.ejecutaComando(CM_NUEVO);
    if (const plat::Menu* sistema = marco.hijaActiva()->menuSistema())
      agregaMenu(sistema->tabla(), kAyudaVexdra, pedidos);
    guion.ayudas.clear();
    marco.ejecutaComando(CM_AYUDA);
    for (const plat::PedidoAyuda& p : guion.ayudas)
      pedidos.push_back({p, "Vexdra", "Contenido"});
  }
  agregaBotonAyuda<TNeuronaDialog, Neurona>("DIANEURONA", pedidos);
  agregaBotonAyuda<TConexionDialog, Conexion>("DIACONEXION", pedidos);
  return pedidos;
}
