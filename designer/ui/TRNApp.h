// The designer's application object.
#pragma once

#include "platform/Aplicacion.h"

namespace vexdra {

// Application "MDIApp", whose main window is the frame TRNMDIApp.
class TRNApp : public plat::Aplicacion {
 public:
  // The application over the program's arguments.
  TRNApp(int& argc, char** argv);
  // Creates the frame.
  void InitMainWindow() override;
  // Each network file of the command line in a window of its own.
  void AbreArgumentos(const std::vector<std::string>& rutas) override;
};

}  // namespace vexdra
