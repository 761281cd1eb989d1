// For tests: a Qt application on the offscreen platform, made once per process, and a
// way to answer the real modal windows Qt shows.
#pragma once

#include <functional>

class QWidget;

namespace plat {

// Creates the QApplication (offscreen when no platform was chosen) unless one exists.
void aseguraAplicacionPrueba();

// Runs 'accion' on the next modal window as soon as Qt shows it (a message box or dialog
// that a test answers from inside its nested loop).
void alMostrarseModal(std::function<void(QWidget*)> accion);

}  // namespace plat
