// The texts of the trainer's information panel and charts, with their positions
// and number formats (locale-independent, as printf in the C locale).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "trainer/model/EstadoEntrenador.h"

namespace murvo {

// A text drawn with its top-left corner at (x, y).
struct TextoEn {
  int x, y;
  std::string texto;
  bool operator==(const TextoEn&) const = default;
};

// printf "%f" of v.
std::string textoReal(float v);
// The chart scale label: the first 7 characters of "%f".
std::string textoEscala(float escala);
// An iteration label under a chart: the first 5 characters of "%i     ".
std::string textoBase(int iteracion);

// The information panel of the full repaint, in drawing order.
std::vector<TextoEn> textosPanel(const EstadoEntrenador& e);
// The chart titles, scale and iteration labels of the full repaint, in drawing order.
std::vector<TextoEn> textosGraficas(const EstadoEntrenador& e);
// The status line of a run whose start was saturated.
inline constexpr const char* kAvisoSaturacion =
    "Red saturada: salidas en 0 o 1. Baje la Rata Aprendizaje (Opciones, Parámetros del Algoritmo)";

// The status line under the charts and the panel when the current run started
// saturated; nothing otherwise.
std::optional<TextoEn> avisoSaturacion(const EstadoEntrenador& e);
// The four numbers redrawn after each iteration: iterations, error1, error2, error3.
std::vector<TextoEn> textosMuestra(const EstadoEntrenador& e);

}  // namespace murvo
