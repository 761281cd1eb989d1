/*
 * Makes a parentless TKeltoWindow the application's main window.
 */
#include "TApp.h"

#include "ComandosKelto.h"
#include "TKeltoWindow.h"

namespace kelto {

void TApp::InitMainWindow() { MainWindow = std::make_unique<TKeltoWindow>(nullptr, kTituloKelto); }

}  // namespace kelto
