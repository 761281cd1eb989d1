#include "trainer/ui/TAppMurvo.h"

#include "trainer/ui/ComandosMurvo.h"

#include "trainer/ui/MurvorenaWindow.h"

namespace murvo {

void TApp::InitMainWindow() { MainWindow = std::make_unique<MurvorenaWindow>(nullptr, kTituloMurvo); }

}  // namespace murvo
