// The plug-in's request: the parameter dialog's help button as it runs.
#include "tests/apoyo/InteraccionGuionada.h"
#include "tests/ayuda/PedidosAyuda.h"
#include "plugin/gradel/TParamDialog.h"

std::vector<PedidoEsperado> pedidosDelPlugin() {
  std::vector<PedidoEsperado> pedidos;
  plat::InteraccionGuionada guion;
  guion.respondeDialogo(plat::RespuestaDialogo(plat::IdCancelar).conAlAbrir([](plat::Dialogo& d) {
    d.pulsa(plat::IdAyuda);
  }));
  gradel::Estructura parametros{2.0f, 0.9f};
  gradel::TParamDialog(nullptr, gradel::TParamDialog::kRecurso, &parametros).Execute();
  for (const plat::PedidoAyuda& p : guion.ayudas)
    pedidos.push_back({p, textoVisible(guion.dialogos.at(0).titulo),
                       "botón Ayuda de \"" + guion.dialogos.at(0).titulo + "\""});
  return pedidos;
}
