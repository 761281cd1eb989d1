#include "trainer/model/TextosEntrenador.h"

#include "core/SinPath.h"
#include "core/TextoNumeros.h"

namespace murvo {

namespace {

constexpr int kColumnaValor = 520;

std::string textoEntero(int v) { return std::to_string(v); }

}  // namespace

std::string textoReal(float v) { return formatoFijo(v, 6); }

std::string textoEscala(float escala) { return textoReal(escala).substr(0, 7); }

std::string textoBase(int iteracion) { return (textoEntero(iteracion) + "     ").substr(0, 5); }

std::vector<TextoEn> textosPanel(const EstadoEntrenador& e) {
  std::vector<TextoEn> t = {
      {420, 10, "ALGORITMO:"},
      {440, 30, sinPath(e.NombreAlgoritmo)},
      {420, 50, "RED:"},
      {440, 70, sinPath(e.NombreArchivo)},
      {420, 90, "PATRONES:"},
      {440, 110, sinPath(e.NombrePatrones)},
      {440, 130, sinPath(e.NombreGenera)},
      {420, 160, "R.E.C.M.      "},
      {425, 180, "Generaliza:   "},
      {kColumnaValor, 180, textoReal(e.error3)},
      {425, 200, "Entrenamie:   "},
      {kColumnaValor, 200, textoReal(e.error1)},
      {420, 220, "Error Max:    "},
      {kColumnaValor, 220, textoReal(e.error2)},
      {420, 240, "Error Limite: "},
      {kColumnaValor, 240, textoReal(e.ErrorMax)},
      {420, 260, "Iteraciones:  "},
      {kColumnaValor, 260, textoEntero(e.iterar)},
      {420, 280, "Itera Limite: "},
      {kColumnaValor, 280, textoEntero(e.IteraMax)},
  };
  // Early stopping is shown only when chosen, so that the panel stays as it was
  // otherwise; once a run has put its best network back, the line names its iteration.
  // The saturation warning, when there is one, takes this line across the window.
  if (e.Saturacion.saturada()) return t;
  if (e.IteracionMejor >= 0) {
    t.push_back({420, 300, "Conservada:   "});
    t.push_back({kColumnaValor, 300, textoEntero(e.IteracionMejor)});
  } else if (e.Paciencia > 0) {
    t.push_back({420, 300, "Paciencia:    "});
    t.push_back({kColumnaValor, 300, textoEntero(e.Paciencia)});
  }
  return t;
}

std::vector<TextoEn> textosGraficas(const EstadoEntrenador& e) {
  const int base = e.base();
  return {
      {110, 1, "Raiz del Error Cuadrático Medio"},
      // A full line below the first (the default font is taller than 10 pixels).
      {110, 15, "Entrenamiento y Generalización"},
      {5, 20, textoEscala(e.EscalaRMS)},
      {65, 130, textoBase(base)},
      {355, 130, textoBase(base + kMuestrasGrafica)},
      {15, 55, "Error"},
      {185, 130, "Iteracion"},
      {190, 155, "Máximo"},
      {5, 170, textoEscala(e.EscalaMAX)},
      {65, 280, textoBase(base)},
      {355, 280, textoBase(base + kMuestrasGrafica)},
      {15, 205, "Error"},
      {185, 280, "Iteracion"},
  };
}

std::optional<TextoEn> avisoSaturacion(const EstadoEntrenador& e) {
  if (!e.Saturacion.saturada()) return std::nullopt;
  return TextoEn{5, 298, kAvisoSaturacion};
}

std::vector<TextoEn> textosMuestra(const EstadoEntrenador& e) {
  return {
      {kColumnaValor, 260, textoEntero(e.iterar)},
      {kColumnaValor, 200, textoReal(e.error1)},
      {kColumnaValor, 220, textoReal(e.error2)},
      {kColumnaValor, 180, textoReal(e.error3)},
  };
}

}  // namespace murvo
