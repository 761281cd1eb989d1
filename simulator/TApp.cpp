#include "TApp.h"

#include "ComandosKelto.h"
#include "TKeltoWindow.h"

void TApp::InitMainWindow() { MainWindow = std::make_unique<TKeltoWindow>(nullptr, kTituloKelto); }
