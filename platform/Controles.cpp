/*
 * Loads a shared library of custom widgets at run time and makes controls through its one entry
 * function. The library and the function pointer share one record, which is either filled whole or
 * left empty, and the pointer alone tells whether controls can be made. A program run loads, warns
 * on failure, runs and then frees.
 */
#include "platform/Controles.h"

#include <unistd.h>

#include <memory>

#include <QCoreApplication>

#include "platform/Aplicacion.h"
#include "anfitrion/BibliotecaDinamica.h"
#include "platform/Interaccion.h"
#include "platform/ControlesQt.h"

namespace plat {

namespace {

// The library's one entry: makes a control of a kind (TipoControl as int) or null.
using FuncionCrea = QWidget* (*)(int tipo, QWidget* padre, const char* texto);

// The pointer aims into the library's code, so it is valid only while 'biblioteca' is held.
struct Estado {
  std::unique_ptr<BibliotecaDinamica> biblioteca;
  FuncionCrea crea = nullptr;
};

Estado& estado() {
  static Estado e;
  return e;
}

std::string carpetaDeProgramas() {
  // Qt knows the folder only once an application object exists; before that the running program's
  // own path is read.
  if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath().toStdString();
  char ruta[4096];
  const ssize_t n = readlink("/proc/self/exe", ruta, sizeof ruta - 1);
  if (n <= 0) return ".";
  // readlink writes no terminating zero, so the length comes from n.
  std::string s(ruta, static_cast<std::size_t>(n));
  return s.substr(0, s.find_last_of('/'));
}

}  // namespace

bool cargaControles() {
  Estado& e = estado();
  if (e.crea) return true;
  e.biblioteca = BibliotecaDinamica::carga(carpetaDeProgramas() + "/libcontroles.so");
  if (e.biblioteca)
    e.crea = reinterpret_cast<FuncionCrea>(e.biblioteca->GetProcAddress("rnControlesCrea"));
  // A library that lacks the entry is dropped, so a later call tries again from the start.
  if (!e.crea) e.biblioteca.reset();
  return e.crea != nullptr;
}

void liberaControles() {
  // Cleared before the library goes, so the pointer never outlives the code.
  estado().crea = nullptr;
  estado().biblioteca.reset();
}

bool hayControles() { return estado().crea != nullptr; }

int ejecutaConControles(Aplicacion& app, const char* aviso) {
  return ejecutaConControles(app, aviso, Icono::Exclamacion);
}

int ejecutaConControles(Aplicacion& app, const char* aviso, Icono icono) {
  // The warning box needs the application, which the caller made first.
  const bool cargados = cargaControles();
  if (!cargados) MessageBox(nullptr, aviso, "Advertencia", icono, Botones::Ok);
  const int estadoSalida = app.Run();
  if (cargados) liberaControles();
  return estadoSalida;
}

QWidget* creaControlPersonalizado(TipoControl tipo, QWidget* padre, const std::string& texto) {
  if (!estado().crea) return nullptr;
  return estado().crea(static_cast<int>(tipo), padre, texto.c_str());
}

}  // namespace plat
