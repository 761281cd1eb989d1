/*
 * Starts the designer: creates the frame as main window and passes it the command line's files.
 */
#include "designer/ui/TRNApp.h"

#include "designer/model/ComandosVexdra.h"
#include "designer/ui/TRNMDIApp.h"

namespace vexdra {

TRNApp::TRNApp(int& argc, char** argv) : plat::Aplicacion(kNombreAplicacion, argc, argv) {}

void TRNApp::InitMainWindow() { MainWindow = std::make_unique<TRNMDIApp>(kTituloVexdra); }

void TRNApp::AbreArgumentos(const std::vector<std::string>& rutas) {
  // The cast holds because InitMainWindow, which must run first, creates a TRNMDIApp.
  static_cast<TRNMDIApp&>(*MainWindow).abreArchivos(rutas);
}

}  // namespace vexdra
