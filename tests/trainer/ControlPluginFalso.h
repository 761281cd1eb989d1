// Holds the fake plug-in loaded for the whole test, so its script and record
// survive the trainer freeing and reloading it.
#pragma once

#include <dlfcn.h>

#include <algorithm>
#include <string>

#include "tests/trainer/PluginFalso.h"

// The fake plug-in built for these tests, and its variant without "errorGeneraliza".
inline const std::string kPluginFalso = MURVO_PLUGIN_FALSO;
inline const std::string kPluginIncompleto = MURVO_PLUGIN_INCOMPLETO;

// The test's own handle on the fake plug-in; the trainer's dlopen shares it.
class ControlPluginFalso {
 public:
  ControlPluginFalso() : Manejador(::dlopen(kPluginFalso.c_str(), RTLD_NOW | RTLD_LOCAL)) {
    if (Manejador == nullptr) return;
    auto fn = reinterpret_cast<PluginFalso* (*)()>(::dlsym(Manejador, "FALSO_ESTADO"));
    if (fn != nullptr) Estado = fn();
    if (Estado != nullptr) Estado->reinicia();
  }
  ~ControlPluginFalso() {
    if (Manejador != nullptr) ::dlclose(Manejador);
  }
  ControlPluginFalso(const ControlPluginFalso&) = delete;
  ControlPluginFalso& operator=(const ControlPluginFalso&) = delete;

  // The script and record; null when the fake could not be loaded.
  PluginFalso* operator->() const { return Estado; }
  bool listo() const { return Estado != nullptr; }
  // How many recorded calls start with 'prefijo'.
  long cuenta(const std::string& prefijo) const {
    return std::count_if(Estado->llamadas.begin(), Estado->llamadas.end(),
                         [&](const std::string& l) { return l.rfind(prefijo, 0) == 0; });
  }

 private:
  void* Manejador;
  PluginFalso* Estado = nullptr;
};
