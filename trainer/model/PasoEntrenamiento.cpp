#include "trainer/model/PasoEntrenamiento.h"

namespace murvo {

namespace {

constexpr int kCadaGeneraliza = 5;
constexpr float kMargenEscala = 1.5f;

// The block's first sample sets the scales, so its curve starts two thirds up.
void reescala(EstadoEntrenador& e) {
  e.EscalaRMS = kMargenEscala * (e.error1 > e.error3 ? e.error1 : e.error3);
  e.EscalaMAX = kMargenEscala * e.error2;
}

}  // namespace

ResultadoPaso pasoEntrenamiento(EstadoEntrenador& e, const EntradasAlgoritmo& a) {
  ResultadoPaso r;
  if (!e.HayRed || !e.HayPatron || !e.Iterando) return r;
  r.itero = true;
  r.ite = static_cast<std::uint16_t>(e.iterar % kMuestrasGrafica);

  // Measured before the iteration: the network as the previous iteration left it.
  const bool temprana = e.Paciencia > 0 && e.HayGenera && !e.ArchivoMejor.empty();
  if (e.HayGenera && r.ite % kCadaGeneraliza == 0) {
    e.error3 = a.errorGeneraliza();
    e.GraficaGenera[r.ite] = e.error3;
    if (temprana && e.Temprana.registra(e.iterar, e.error1, e.error2, e.error3))
      a.salvar(e.ArchivoMejor.c_str());
  }
  a.iteracion(&e.error1, &e.error2);
  e.GraficaRMS[r.ite] = e.error1;
  e.GraficaMAX[r.ite] = e.error2;
  r.saturada = e.Saturacion.observa(e.error2);

  // A limit of 0 ends the run after its first iteration, like 1: the counter
  // never runs on towards a wrap.
  ++e.iterar;
  r.motivo = motivoParada(e.iterar, e.IteraMax, e.error1, e.error2, e.ErrorMax);
  // NaN compares as "not above the limit": a diverged network would pass for trained.
  r.diverge = r.motivo == MotivoParada::Divergencia;
  r.sinMejora = temprana && r.motivo == MotivoParada::Sigue && e.Temprana.agotada(e.iterar);
  if (r.motivo != MotivoParada::Sigue || r.sinMejora) e.Iterando = 0;

  if (r.ite != 0) {
    r.dibujaMuestra = true;
  } else {
    reescala(e);
    r.repinta = true;
  }
  r.termino = !e.Iterando;
  return r;
}

}  // namespace murvo
