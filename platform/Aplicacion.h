// The application object: name, main window, message loop and exit status. Qt's own
// texts (standard buttons, file dialogs) are loaded in Spanish at start.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Ventana.h"

class QApplication;

namespace plat {

// A program derives from Aplicacion and creates its main window in InitMainWindow.
class Aplicacion {
 public:
  // Creates the Qt application (once per process) with the program's application name.
  Aplicacion(std::string nombre, int& argc, char** argv);
  virtual ~Aplicacion();
  Aplicacion(const Aplicacion&) = delete;
  Aplicacion& operator=(const Aplicacion&) = delete;

  // Sets MainWindow.
  virtual void InitMainWindow() = 0;
  // Opens the files named on the command line, once the main window shows; by
  // default nothing.
  virtual void AbreArgumentos(const std::vector<std::string>& rutas) { (void)rutas; }
  // The command line's files as absolute paths, after the options the platform takes.
  const std::vector<std::string>& argumentos() const { return argumentos_; }
  // InitMainWindow, creates and shows the main window, runs the message loop until it
  // closes; returns the exit status.
  int Run();

  const std::string& nombre() const { return nombre_; }
  // The main window (after InitMainWindow).
  std::unique_ptr<Ventana> MainWindow;

 private:
  std::string nombre_;
  std::vector<std::string> argumentos_;
  // The Qt application when this object made it (tests may have made one before).
  std::unique_ptr<QApplication> propia_;
};

// Ends the message loop with 'estado' once the current handler returns.
void PostQuitMessage(int estado);

// Loads Qt's Spanish translations into the running application; true when found.
bool cargaTraduccionesEspanol();

}  // namespace plat
