/*
 * Creates the main window and passes it the command-line files; InitMainWindow must run first,
 * because AbreArgumentos dereferences MainWindow.
 */
#include "trainer/ui/TAppMurvo.h"

#include "trainer/ui/ComandosMurvo.h"

#include "trainer/ui/MurvorenaWindow.h"

namespace murvo {

void TApp::InitMainWindow() { MainWindow = std::make_unique<MurvorenaWindow>(nullptr, kTituloMurvo); }

void TApp::AbreArgumentos(const std::vector<std::string>& rutas) {
  static_cast<MurvorenaWindow&>(*MainWindow).abreArchivos(rutas);
}

}  // namespace murvo
