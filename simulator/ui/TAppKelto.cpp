/*
 * Creates the simulator's main window and loads into it the first network file named on the
 * command line.
 */
#include "simulator/ui/TAppKelto.h"

#include "simulator/ui/ComandosKelto.h"
#include "simulator/ui/TKeltoWindow.h"

namespace kelto {

void TApp::InitMainWindow() { MainWindow = std::make_unique<TKeltoWindow>(nullptr, kTituloKelto); }

void TApp::AbreArgumentos(const std::vector<std::string>& rutas) {
  // The dereference and the cast rely on InitMainWindow having run first.
  if (!rutas.empty()) static_cast<TKeltoWindow&>(*MainWindow).abreRed(rutas.front());
}

}  // namespace kelto
