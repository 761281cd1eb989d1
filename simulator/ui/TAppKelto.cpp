#include "simulator/ui/TAppKelto.h"

#include "simulator/ui/ComandosKelto.h"
#include "simulator/ui/TKeltoWindow.h"

namespace kelto {

void TApp::InitMainWindow() { MainWindow = std::make_unique<TKeltoWindow>(nullptr, kTituloKelto); }

}  // namespace kelto
