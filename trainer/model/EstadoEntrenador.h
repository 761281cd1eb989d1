// What the trainer knows between commands: file names, flags, limits, the last
// errors and the three 300-sample error series its charts draw.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "trainer/model/ParadaTemprana.h"
#include "trainer/model/Saturacion.h"

namespace murvo {

// Samples per chart block; the series are ring buffers of this length.
inline constexpr int kMuestrasGrafica = 300;

// The text that stands for "no file" in every name buffer.
inline constexpr const char* kSinArchivo = " ";

// The trainer's state, with its start values.
struct EstadoEntrenador {
  using Serie = std::array<float, kMuestrasGrafica>;

  std::string NombreArchivo = kSinArchivo;    // full path of the network file
  std::string NombrePatrones = kSinArchivo;   // full path of the training patterns
  std::string NombreAlgoritmo = kSinArchivo;  // full path of the plug-in library
  std::string NombreGenera = kSinArchivo;     // full path of the generalization patterns
  std::int16_t Nuevo = 1;         // the next save asks for a file name
  std::int16_t Modif = 0;         // trained since loaded or last saved
  std::int16_t HayPatron = 0;     // a training set is loaded in the plug-in
  std::int16_t HayRed = 0;        // a network is loaded in the plug-in
  std::int16_t HayAlgoritmo = 0;  // a plug-in is bound
  std::int16_t HayGenera = 0;     // a generalization set is loaded and measured
  std::int16_t Iterando = 0;      // a training run is in progress
  std::int16_t tfF1Pressed = 0;   // the next menu command is a help request
  float error1 = 0.0f;            // root-mean-square error of the last iteration
  float error2 = 0.0f;            // maximum error of the last iteration
  float error3 = 0.0f;            // last generalization error
  float EscalaRMS = 1.0f;         // full scale of the upper chart
  float EscalaMAX = 1.0f;         // full scale of the lower chart
  float ErrorMax = 0.1f;          // a run stops when error2 is not above it
  // Unsigned so that every limit the dialog accepts (its low 16 bits) is reachable
  // without the counter wrapping.
  std::uint16_t iterar = 0;       // iterations done in the current run
  std::uint16_t IteraMax = 100;   // a run stops when iterar reaches it
  Serie GraficaRMS{};             // error1 by sample index
  Serie GraficaMAX{};             // error2 by sample index
  Serie GraficaGenera{};          // error3 by sample index, every fifth index
  // Early stopping, off while 0: a run ends when the generalization error has not
  // improved for this many iterations, and the network of its best one is kept.
  std::uint16_t Paciencia = 0;
  ParadaTemprana Temprana;        // the current run's best generalization error
  std::string ArchivoMejor;       // where the best network is saved; empty: nowhere
  int IteracionMejor = -1;        // the iteration the network was put back to; -1: none
  VigiaSaturacion Saturacion;     // whether the current run started saturated

  // Zeroes the three series and forgets what the last run's start showed.
  void limpiaGraficas();
  // The first iteration number of the current chart block.
  int base() const { return iterar / kMuestrasGrafica * kMuestrasGrafica; }
};

}  // namespace murvo
