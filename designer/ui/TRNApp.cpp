#include "designer/ui/TRNApp.h"

#include "designer/model/ComandosVexdra.h"
#include "designer/ui/TRNMDIApp.h"

namespace vexdra {

TRNApp::TRNApp(int& argc, char** argv) : plat::Aplicacion(kNombreAplicacion, argc, argv) {}

void TRNApp::InitMainWindow() { MainWindow = std::make_unique<TRNMDIApp>(kTituloVexdra); }

}  // namespace vexdra
