// The simulator's views inside the loaded network: its weight diagram and its
// response map, each in a window of its own that follows the network loaded.
#include "simulator/ui/TKeltoWindow.h"

#include "simulator/vistas/model/RedParaVistas.h"

namespace kelto {

void TKeltoWindow::CMDiagramaPesos() {
  if (!Simulacion.HayRed) return;
  abreVista(VistaPesos, vistas::TipoVista::Pesos, "Diagrama de Pesos");
}

void TKeltoWindow::CMMapaRespuesta() {
  if (!Simulacion.HayRed) return;
  abreVista(VistaRespuesta, vistas::TipoVista::Respuesta, "Mapa de Respuesta");
}

void TKeltoWindow::abreVista(std::unique_ptr<vistas::VentanaVista>& vista, vistas::TipoVista tipo,
                             const std::string& titulo) {
  if (!vista || vista->destruida()) {
    vista = std::make_unique<vistas::VentanaVista>(this, titulo, tipo, false, true);
    vista->muestra(vistas::registrosDe(*Simulacion.RedNeuronal));
  }
  vistas::muestraEnPantalla(*vista);
}

void TKeltoWindow::actualizaVistas() {
  for (auto* vista : {&VistaPesos, &VistaRespuesta})
    if (*vista && !(*vista)->destruida()) (*vista)->muestra(vistas::registrosDe(*Simulacion.RedNeuronal));
}

void TKeltoWindow::cierraVistas() {
  for (auto* vista : {&VistaPesos, &VistaRespuesta})
    if (*vista && !(*vista)->destruida()) (*vista)->CloseWindow();
}

}  // namespace kelto
