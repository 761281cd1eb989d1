// One run of a cross-validation: a network trained on one fold's training patterns
// through the algorithm library, then measured on them and on the held-out ones.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "lormi/Fallo.h"
#include "lormi/MedidasError.h"

namespace lormi {

// What one run trains and measures; every path names a file that exists.
struct PlanCorrida {
  std::string algoritmo;       // the plug-in library
  std::string red;             // the network as created, with its starting weights
  std::string entrenamiento;   // the fold's training patterns
  std::string prueba;          // the fold's held-out patterns
  std::string generalizacion;  // patterns for the generalization error; empty for none
  std::string guardarEn;       // where the trained network is saved
  std::uint64_t iteraciones = 100;
  float error = 0.1f;
  std::optional<float> eta, alfa;
  std::uint64_t paciencia = 0;  // with a generalization file: stop early, keep the best
};

// How the run went.
struct ResultadoCorrida {
  std::uint64_t iteraciones = 0;         // iterations trained
  std::uint64_t iteracionGuardada = 0;   // the iteration of the saved network
  Medidas entrenamiento, prueba;
  std::optional<Medidas> generalizacion;
};

// Runs 'plan' in this process: loads the library, trains, saves and measures. A
// network that diverged is a failure of kind Divergencia.
Fallo correEvaluacion(const PlanCorrida& plan, ResultadoCorrida& resultado);

// The result as one line of text that resultadoDeTexto reads back to the same
// numbers; a failure is written as its code and message.
std::string textoDeResultado(const Fallo& f, const ResultadoCorrida& r);
// Reads a line textoDeResultado wrote; false when it is not one.
bool resultadoDeTexto(const std::string& texto, Fallo& f, ResultadoCorrida& r);

}  // namespace lormi
