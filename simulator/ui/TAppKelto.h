// The simulator's application object.
#pragma once

#include "platform/Aplicacion.h"

namespace kelto {

// Application "Keltoula", whose main window is a TKeltoWindow.
class TApp : public plat::Aplicacion {
 public:
  // The application over the program's arguments.
  TApp(int& argc, char** argv) : plat::Aplicacion("Keltoula", argc, argv) {}
  // Creates the main window with no parent and the simulator's caption.
  void InitMainWindow() override;
  // The network file of the command line (the first one: the window shows one network).
  void AbreArgumentos(const std::vector<std::string>& rutas) override;
};

}  // namespace kelto
