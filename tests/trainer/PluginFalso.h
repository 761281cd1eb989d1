// The fake training plug-in the trainer's tests load: it records every call and
// answers what the test scripts.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// Script and record of one loaded fake plug-in.
struct PluginFalso {
  // Script.
  std::uint16_t resultadoRed = 0;     // what INICIALIZARED returns
  std::uint16_t resultadoPat = 0;     // what INICIALIZAPAT returns for the training set
  std::uint16_t resultadoPatGen = 0;  // and for the generalization set
  // The errors of successive iterations; the last pair repeats once they run out.
  std::vector<std::pair<float, float>> errores{{0.5f, 0.5f}};
  float errorGen = 0.25f;             // what ERRORGENERALIZA returns
  std::vector<float> curvaGen;        // when given: what its successive calls return
  int medidasGen = 0;                 // calls of ERRORGENERALIZA so far
  bool salvarEscribe = true;          // SALVAR writes a small complete network file
  // Record: one entry per call, "iteracion", "inicializaRed <path>", ...
  std::vector<std::string> llamadas;
  int iteraciones = 0;                // calls of ITERACION so far

  // Back to the start script with an empty record.
  void reinicia() { *this = PluginFalso{}; }
};

// The fake's state, for the test to script and read (exported by the fake).
extern "C" PluginFalso* FALSO_ESTADO();
