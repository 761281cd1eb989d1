// The trainer's application object.
#pragma once

#include "platform/Aplicacion.h"

namespace murvo {

// Application "Murvorena", whose main window is a MurvorenaWindow.
class TApp : public plat::Aplicacion {
 public:
  // The application over the program's arguments.
  TApp(int& argc, char** argv) : plat::Aplicacion("Murvorena", argc, argv) {}
  // Creates the main window with no parent and the trainer's caption.
  void InitMainWindow() override;
  // The plug-in, network and pattern files of the command line.
  void AbreArgumentos(const std::vector<std::string>& rutas) override;
};

}  // namespace murvo
