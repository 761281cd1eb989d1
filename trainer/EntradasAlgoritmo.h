// The seven entry points a training-algorithm plug-in exports, as the trainer calls them.
#pragma once

#include <cstdint>

// Sets the loaded network's weights to new initial values.
using FnInicializaPeso = void (*)();
// Loads a network file; 0 loaded, 1 out of memory, 2 not layered, 3 unreadable.
using FnInicializaRed = std::uint16_t (*)(const char* archivo);
// Loads a pattern file as the training (tipo 0) or generalization set; 0 loaded, 1 to 5 failures.
using FnInicializaPat = std::uint16_t (*)(const char* NA, std::uint16_t tipo);
// Writes the trained network to a network file; reports nothing.
using FnSalvar = void (*)(const char* NA);
// One training iteration over the whole training set; writes both errors.
using FnIteracion = void (*)(float* errorRMS, float* errorMAX);
// Runs the plug-in's modal parameter dialog over the host's main window.
using FnParametros = std::uint16_t (*)(void* win);
// The current network's error over the generalization set.
using FnErrorGeneraliza = float (*)();

// The bound entries of one plug-in library; all empty while none is bound.
struct EntradasAlgoritmo {
  FnInicializaPeso inicializaPeso = nullptr;
  FnInicializaRed inicializaRed = nullptr;
  FnInicializaPat inicializaPat = nullptr;
  FnSalvar salvar = nullptr;
  FnIteracion iteracion = nullptr;
  FnParametros parametros = nullptr;
  FnErrorGeneraliza errorGeneraliza = nullptr;
};
