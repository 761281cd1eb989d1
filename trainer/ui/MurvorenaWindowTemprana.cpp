// The trainer's early stopping: the best network of a run saved aside and put
// back into the plug-in when the run ends.
#include "trainer/ui/MurvorenaWindow.h"

#include <cstdio>

namespace murvo {

void MurvorenaWindow::preparaTemprana() {
  Estado.Temprana = ParadaTemprana(Estado.Paciencia);
  Estado.IteracionMejor = -1;
  Estado.ArchivoMejor = Estado.Paciencia > 0 && Estado.HayGenera && Temporal.creada() ? Temporal.archivo("mejor.RED") : "";
  std::remove(Temporal.archivo("mejor.RED").c_str());
}

void MurvorenaWindow::conservaMejor() {
  if (Estado.ArchivoMejor.empty() || !Estado.Temprana.mejor()) return;
  const EntradasAlgoritmo& e = libreria.entradas();
  float eta = 0, alfa = 0;
  const bool parametros = e.leeParametros != nullptr && e.leeParametros(&eta, &alfa) == 0;
  if (e.inicializaRed(Estado.ArchivoMejor.c_str()) != INICIALIZARED_CARGADA) return;
  if (parametros && e.ponParametros != nullptr) e.ponParametros(eta, alfa);
  // The panel then shows the errors of the network it holds.
  Estado.IteracionMejor = static_cast<int>(Estado.Temprana.mejor()->iteracion);
  Estado.error1 = Estado.Temprana.mejor()->errorRMS;
  Estado.error2 = Estado.Temprana.mejor()->errorMAX;
  Estado.error3 = Estado.Temprana.mejor()->generalizacion;
  Invalidate();
}

}  // namespace murvo
