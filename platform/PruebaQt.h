// For tests: a Qt application on the offscreen platform, made once per process.
#pragma once

namespace plat {

// Creates the QApplication (offscreen when no platform was chosen) unless one exists.
void aseguraAplicacionPrueba();

}  // namespace plat
