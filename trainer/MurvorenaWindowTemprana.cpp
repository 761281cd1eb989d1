// The trainer's early stopping: the best network of a run saved aside and put
// back into the plug-in when the run ends.
#include "MurvorenaWindow.h"

#include <cstdio>

namespace murvo {

void MurvorenaWindow::preparaTemprana() {
  Temprana = ParadaTemprana(Paciencia);
  IteracionMejor = -1;
  ArchivoMejor = Paciencia > 0 && HayGenera && Temporal.creada() ? Temporal.archivo("mejor.RED") : "";
  std::remove(Temporal.archivo("mejor.RED").c_str());
}

void MurvorenaWindow::conservaMejor() {
  if (ArchivoMejor.empty() || !Temprana.mejor()) return;
  const EntradasAlgoritmo& e = libreria.entradas();
  float eta = 0, alfa = 0;
  const bool parametros = e.leeParametros != nullptr && e.leeParametros(&eta, &alfa) == 0;
  if (e.inicializaRed(ArchivoMejor.c_str()) != INICIALIZARED_CARGADA) return;
  if (parametros && e.ponParametros != nullptr) e.ponParametros(eta, alfa);
  // The panel then shows the errors of the network it holds.
  IteracionMejor = static_cast<int>(Temprana.mejor()->iteracion);
  error1 = Temprana.mejor()->errorRMS;
  error2 = Temprana.mejor()->errorMAX;
  error3 = Temprana.mejor()->generalizacion;
  Invalidate();
}

}  // namespace murvo
