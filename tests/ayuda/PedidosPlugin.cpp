// The plug-ins' requests: each parameter dialog's help button as it runs.
#include "tests/apoyo/InteraccionGuionada.h"
#include "tests/ayuda/PedidosAyuda.h"
#include "plugin/gradel/TParamDialog.h"
#include "plugin/porlotes/DialogoRegla.h"
#include "plugin/porlotes/ReglaLotes.h"
#include "plugin/porlotes/ReglaRapida.h"
#include "plugin/porlotes/ReglaResiliente.h"

namespace {

// Presses Help in the dialog that 'abre' runs and adds what it asked for.
template <class Abre>
void pidePorAyuda(std::vector<PedidoEsperado>& pedidos, Abre abre) {
  plat::InteraccionGuionada guion;
  guion.respondeDialogo(plat::RespuestaDialogo(plat::IdCancelar).conAlAbrir([](plat::Dialogo& d) {
    d.pulsa(plat::IdAyuda);
  }));
  abre();
  for (const plat::PedidoAyuda& p : guion.ayudas)
    pedidos.push_back({p, textoVisible(guion.dialogos.at(0).titulo),
                       "botón Ayuda de \"" + guion.dialogos.at(0).titulo + "\""});
}

// The dialog of a batch rule, described as its library describes it.
template <class Regla>
void dialogoRegla(std::vector<PedidoEsperado>& pedidos, gradel::DescripcionAlgoritmo d) {
  pidePorAyuda(pedidos, [&] {
    Regla regla;
    std::vector<float> valores;
    for (const gradel::ParametroRegla& p : regla.parametros()) valores.push_back(p.valor);
    gradel::DialogoRegla(nullptr, d, regla, &valores).Execute();
  });
}

}  // namespace

std::vector<PedidoEsperado> pedidosDelPlugin() {
  std::vector<PedidoEsperado> pedidos;
  pidePorAyuda(pedidos, [] {
    gradel::Estructura parametros{2.0f, 0.9f};
    gradel::TParamDialog(nullptr, gradel::TParamDialog::kRecurso, &parametros).Execute();
  });
  dialogoRegla<gradel::ReglaResiliente>(pedidos, {"Parametros Resiliente", 2001, "resiliente.hlp"});
  dialogoRegla<gradel::ReglaRapida>(pedidos, {"Parametros Rapida", 2002, "rapida.hlp"});
  dialogoRegla<gradel::ReglaLotes>(pedidos, {"Parametros Lotes", 2003, "lotes.hlp"});
  return pedidos;
}
