// The trainer's live view: the network the plug-in trains, as a weight diagram or a
// response map, redrawn from the copy the plug-in hands over after an iteration, at
// most a few times a second so that training keeps its pace.
#include "trainer/ui/MurvorenaWindow.h"

#include "core/PATRONES.h"
#include "simulator/vistas/model/RedParaVistas.h"

namespace murvo {

namespace {
constexpr const char* kSinPesos =
    "El algoritmo de entrenamiento no entrega sus pesos: no hay vista en vivo.";
}

void MurvorenaWindow::CMVistaViva() {
  if (Estado.HayAlgoritmo && !CopiaPesos::posible(libreria.entradas())) {
    plat::MessageBox(this, kSinPesos, "Vista en Vivo", plat::Icono::Informacion, plat::Botones::Ok);
    return;
  }
  if (!VistaViva || VistaViva->destruida()) {
    VistaViva = std::make_unique<vistas::VentanaVista>(this, "Vista en Vivo",
                                                       vistas::TipoVista::Pesos, true, false);
    VistaViva->ponPuntosMapa(vistas::kPuntosMapaVivo);
    actualizaVistaViva(true);
    patronesVistaViva();
  }
  vistas::muestraEnPantalla(*VistaViva);
}

void MurvorenaWindow::actualizaVistaViva(bool ya) {
  if (!VistaViva || VistaViva->destruida()) return;
  const RitmoVista::Reloj::time_point ahora = RitmoVista::Reloj::now();
  if (ya) ritmoVista.reinicia();
  if (!ritmoVista.toca(ahora)) return;
  RedEnMemoria red;
  if (!Estado.HayRed) VistaViva->sinRed();
  else if (copiaVista.copia(libreria.entradas(), red)) VistaViva->muestra(std::move(red));
  else VistaViva->sinRed(kSinPesos);
}

void MurvorenaWindow::patronesVistaViva() {
  if (!VistaViva || VistaViva->destruida()) return;
  Patrones patrones;
  // The set the plug-in trains on, read again for its places on the map.
  if (Estado.HayPatron && patrones.readFrom(Estado.NombrePatrones.c_str()) == PatOk)
    VistaViva->ponPatrones(vistas::filasDe(patrones));
  else VistaViva->ponPatrones({});
}

}  // namespace murvo
