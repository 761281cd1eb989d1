/*
 * Fills MainWindow with a newly built MurvorenaWindow titled by kTituloMurvo.
 */
#include "TApp.h"

#include "MurvorenaWindow.h"

void TApp::InitMainWindow() { MainWindow = std::make_unique<MurvorenaWindow>(nullptr, kTituloMurvo); }
