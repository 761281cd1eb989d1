// The trainer's requests: its two menu bars, "&Contenido...", and the limits dialog's
// help button as it runs.
#include "trainer/ui/ComandosMurvo.h"
#include "trainer/ui/MenuMurvo.h"
#include "tests/apoyo/InteraccionGuionada.h"
#include "trainer/ui/MurvorenaWindow.h"
#include "tests/ayuda/PedidosAyuda.h"
#include "trainer/ui/TEntrenaDialog.h"

// Gathers the expected help requests from three sources: the entries agregaMenu adds for the two
// menu tables, one contents request written by hand, and whatever the limits dialog asks for while
// it runs under a scripted interaction.
std::vector<PedidoEsperado> pedidosDelEntrenador() {
  using namespace murvo;
  std::vector<PedidoEsperado> pedidos;
  agregaMenu(tablaMenuPrincipal(), kAyudaMurvo, pedidos);
  agregaMenu(tablaMenuParar(), kAyudaMurvo, pedidos);
  pedidos.push_back({{kAyudaMurvo, plat::TipoAyuda::Contenido, 0}, "Murvo", "Contenido..."});

  plat::InteraccionGuionada guion;
  // The script has to be in place before Execute runs the dialog.
  guion.respondeDialogo(plat::RespuestaDialogo(plat::IdCancelar).conAlAbrir([](plat::Dialogo& d) {
    d.pulsa(plat::IdAyuda);
  }));
  Estructura limites;
  TEntrenaDialog(nullptr, &limites).Execute();
  for (const plat::PedidoAyuda& p : guion.ayudas)
    pedidos.push_back({p, textoVisible(guion.dialogos.at(0).titulo), "botón Ayuda de \"Límites...\""});
  return pedidos;
}
