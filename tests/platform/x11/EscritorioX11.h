// A real X desktop for the tests that need one: a virtual X server on a free display
// and a window manager, started before the Qt application and stopped after it.
#pragma once

#include <sys/types.h>

#include <QPoint>
#include <QStringList>
#include <functional>
#include <string>

namespace prueba {

class EscritorioX11 {
 public:
  // Starts the server and the window manager; on failure razon() says why.
  EscritorioX11();
  ~EscritorioX11();
  EscritorioX11(const EscritorioX11&) = delete;
  EscritorioX11& operator=(const EscritorioX11&) = delete;

  // True when the desktop is up and DISPLAY names it.
  bool listo() const { return razon_.empty(); }
  // Why there is no desktop (a program missing, the server did not start).
  const std::string& razon() const { return razon_; }

 private:
  bool arrancaServidor();
  bool arrancaGestor();
  pid_t servidor_ = -1;
  pid_t gestor_ = -1;
  std::string razon_;
};

// The desktop of this test program.
EscritorioX11& escritorio();

// Runs xdotool with these arguments; true when it succeeded.
bool xdotool(const QStringList& argumentos);
// Moves the pointer to 'pantalla' and clicks the left button there once.
bool clicEn(QPoint pantalla);
// Processes events until 'condicion' holds or 'ms' passed; true when it held.
// Generous by default: a loaded machine slows the server and the window manager, and a
// wait that succeeds returns as soon as it does.
constexpr int kEsperaEscritorio = 20000;
bool esperaHasta(const std::function<bool()>& condicion, int ms = kEsperaEscritorio);

}  // namespace prueba
