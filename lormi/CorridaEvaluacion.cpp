/*
 * Trains one network through a loaded algorithm library, then reloads the saved file with the
 * simulator's loader and measures that, so the figures describe what was written to disk. A run
 * goes in a fixed order: library, network, parameters, patterns, training, save, measurement; the
 * first failure ends it and is returned as it is. A result can also be turned into one line of
 * text and parsed back, so the writer and the reader of that line must change together.
 */
#include "lormi/CorridaEvaluacion.h"

#include <cmath>
#include <memory>
#include <sstream>

#include "lormi/CargaRedes.h"
#include "lormi/DiagnosticoPatrones.h"
#include "anfitrion/GuardadoVerificado.h"
#include "anfitrion/LibreriaAlgoritmo.h"
#include "lormi/MejorRed.h"
#include "trainer/model/ParadaTemprana.h"
#include "anfitrion/ReglasParada.h"
#include "lormi/TextoCorto.h"

namespace lormi {

namespace {

using murvo::EntradasAlgoritmo;
using murvo::MotivoParada;

Fallo preparaAlgoritmo(const PlanCorrida& plan, const EntradasAlgoritmo& e) {
  if (e.inicializaRed(plan.red.c_str()) != INICIALIZARED_CARGADA)
    return falla(Salida::RedInvalida, "el algoritmo no acepta la red", plan.red);
  // With neither option given, the library keeps the values it already has.
  if (plan.eta || plan.alfa) {
    float eta = 0, alfa = 0;
    if (e.leeParametros != nullptr) e.leeParametros(&eta, &alfa);
    // Without the pair entry, by name: the batch algorithms answer for theirs.
    auto porNombre = [&](const char* nombre, const std::optional<float>& v) {
      // An option that was not given counts as accepted, without calling the library.
      return !v || e.parametro(nombre, 0, *v, nullptr) == PARAMETRO_HECHO;
    };
    // The pair entry takes both values at once, so the one not given is passed back as
    // leeParametros reported it. With neither entry available the result is false, and the run
    // fails instead of training with values nobody asked for.
    const bool puestos = e.ponParametros != nullptr
                             ? e.ponParametros(plan.eta.value_or(eta), plan.alfa.value_or(alfa)) == 0
                             : e.parametro != nullptr && porNombre("eta", plan.eta) && porNombre("alfa", plan.alfa);
    if (!puestos) return falla(Salida::Algoritmo, "el algoritmo no aceptó --eta y --alfa", plan.algoritmo);
  }
  if (e.inicializaPat(plan.entrenamiento.c_str(), 0) != INICIALIZAPAT_CARGADO)
    return falla(Salida::PatronesInvalidos, "el algoritmo no acepta los patrones", plan.entrenamiento);
  // The second argument tells the two sets apart: 0 for training patterns, 1 for generalization
  // patterns.
  if (!plan.generalizacion.empty() && e.inicializaPat(plan.generalizacion.c_str(), 1) != INICIALIZAPAT_CARGADO)
    return falla(Salida::PatronesInvalidos, "el algoritmo no acepta los patrones", plan.generalizacion);
  return bien();
}

// Trains to the stop rules; the network to measure ends in plan.guardarEn.
Fallo entrena(const PlanCorrida& plan, const EntradasAlgoritmo& e, ResultadoCorrida& r) {
  murvo::ParadaTemprana regla(plan.paciencia);
  // Stays null unless there is both a patience and a generalization file; the network of the last
  // iteration is then the one saved.
  std::unique_ptr<MejorRed> mejor;
  if (plan.paciencia > 0 && !plan.generalizacion.empty()) {
    mejor = std::make_unique<MejorRed>(e);
    if (!mejor->lista()) return falla(Salida::EscrituraFallida, "no se puede crear una carpeta temporal");
  }
  float rms = 0, max = 0;
  MotivoParada motivo = MotivoParada::Sigue;
  // The limits are tested after training, so at least one iteration runs even with a limit of 0.
  while (motivo == MotivoParada::Sigue) {
    e.iteracion(&rms, &max);
    ++r.iteraciones;
    motivo = murvo::motivoParada(r.iteraciones, plan.iteraciones, rms, max, plan.error);
    // The copy is taken at once, because the next iteration changes the weights.
    if (mejor && regla.registra(r.iteraciones, rms, max, e.errorGeneraliza())) mejor->guarda();
    if (motivo == MotivoParada::Sigue && regla.agotada(r.iteraciones)) break;
  }
  // Checked before any save: a diverged run writes nothing to plan.guardarEn, even when an earlier
  // best was kept. Running out of patience leaves 'motivo' at Sigue and so goes on to the save.
  if (motivo == MotivoParada::Divergencia)
    return falla(Salida::Divergencia, "la red divergió en la iteración " + std::to_string(r.iteraciones) +
                                          " (pruebe con una --eta menor)");
  bool guardada = false;
  if (mejor && regla.mejor()) {
    r.iteracionGuardada = regla.mejor()->iteracion;
    guardada = mejor->escribe(plan.guardarEn);
  } else {
    r.iteracionGuardada = r.iteraciones;
    // The fingerprint has to be taken before salvar: the save is judged by comparing the file with
    // what was there earlier.
    const murvo::HuellaArchivo antes = murvo::HuellaArchivo::de(plan.guardarEn);
    e.salvar(plan.guardarEn.c_str());
    guardada = murvo::guardadoCompleto(antes, plan.guardarEn);
  }
  if (!guardada) return falla(Salida::EscrituraFallida, "el algoritmo no pudo guardar la red", plan.guardarEn);
  return bien();
}

// The saved network's outputs on 'ruta', measured against its targets.
Fallo midePatrones(RedNeuSimBP& red, const std::string& ruta, Medidas& m) {
  Patrones pat;
  if (Fallo f = leePatrones(ruta, pat); !f.ok()) return f;
  m = mide(pat, red.getNumEntradas(), salidasFeedForward(red, pat));
  return bien();
}

// Each number as its shortest text that reads back the same: the table does not
// depend on which process measured it.
void escribeMedidas(std::ostream& s, const Medidas& m) {
  // Four tokens, each after a blank, so that blocks can follow one another; "-" holds the place of
  // a missing count.
  s << ' ' << textoCorto(m.medio) << ' ' << textoCorto(m.rms) << ' ' << textoCorto(m.max) << ' '
    << (m.aciertos ? std::to_string(*m.aciertos) : std::string("-"));
}

// The figures are read as words and converted with strtod, which also takes "inf" and "nan"; a
// stream reading a double does not.
bool leeMedidas(std::istream& s, Medidas& m) {
  std::string medio, rms, max, aciertos;
  if (!(s >> medio >> rms >> max >> aciertos)) return false;
  m.medio = std::strtod(medio.c_str(), nullptr);
  m.rms = std::strtod(rms.c_str(), nullptr);
  m.max = std::strtod(max.c_str(), nullptr);
  if (aciertos != "-") m.aciertos = std::stoull(aciertos);
  return true;
}

}  // namespace

Fallo correEvaluacion(const PlanCorrida& plan, ResultadoCorrida& r) {
  murvo::LibreriaAlgoritmo libreria;
  switch (libreria.cargar(plan.algoritmo)) {
    case murvo::LibreriaAlgoritmo::Cargada: break;
    case murvo::LibreriaAlgoritmo::NoSeCargo:
      return falla(Salida::Algoritmo, "no se pudo cargar la biblioteca del algoritmo", plan.algoritmo);
    default:
      return falla(Salida::Algoritmo, "no es un algoritmo de entrenamiento: le falta una de las siete entradas",
                   plan.algoritmo);
  }
  const EntradasAlgoritmo& e = libreria.entradas();
  if (Fallo f = preparaAlgoritmo(plan, e); !f.ok()) return f;
  if (Fallo f = entrena(plan, e, r); !f.ok()) return f;
  std::unique_ptr<RedNeuSim> red;
  if (Fallo f = cargaParaSimular(plan.guardarEn, true, red); !f.ok()) return f;
  // The cast relies on the 'true' above, which asks for the feed-forward class.
  auto& bp = static_cast<RedNeuSimBP&>(*red);
  if (Fallo f = midePatrones(bp, plan.entrenamiento, r.entrenamiento); !f.ok()) return f;
  if (Fallo f = midePatrones(bp, plan.prueba, r.prueba); !f.ok()) return f;
  if (!plan.generalizacion.empty()) {
    r.generalizacion.emplace();
    if (Fallo f = midePatrones(bp, plan.generalizacion, *r.generalizacion); !f.ok()) return f;
  }
  return bien();
}

std::string textoDeResultado(const Fallo& f, const ResultadoCorrida& r) {
  std::ostringstream s;
  if (!f.ok()) {
    // Path and message may both hold blanks, so the path's length goes first: status 4, path "a b"
    // and message "mal" give "fallo 4 3 a bmal".
    s << "fallo " << estado(f) << ' ' << f.archivo.size() << ' ' << f.archivo << f.mensaje;
    return s.str();
  }
  s << "bien " << r.iteraciones << ' ' << r.iteracionGuardada;
  escribeMedidas(s, r.entrenamiento);
  escribeMedidas(s, r.prueba);
  if (r.generalizacion) escribeMedidas(s, *r.generalizacion);
  return s.str();
}

bool resultadoDeTexto(const std::string& texto, Fallo& f, ResultadoCorrida& r) {
  std::istringstream s(texto);
  std::string clase;
  s >> clase;
  if (clase == "fallo") {
    int codigo = 0;
    std::size_t largo = 0;
    if (!(s >> codigo >> largo)) return false;
    // Drops the single blank after the length; the rest is then taken raw, blanks included.
    s.get();
    std::string resto((std::istreambuf_iterator<char>(s)), std::istreambuf_iterator<char>());
    // A length beyond the remaining text means a cut line, and substr would throw on it.
    if (largo > resto.size()) return false;
    f = falla(static_cast<Salida>(codigo), resto.substr(largo), resto.substr(0, largo));
    return true;
  }
  if (clase != "bien" || !(s >> r.iteraciones >> r.iteracionGuardada)) return false;
  f = bien();
  if (!leeMedidas(s, r.entrenamiento) || !leeMedidas(s, r.prueba)) return false;
  // The third block is optional: when its tokens are missing, the generalization stays unset and
  // the line is still good.
  Medidas g;
  if (leeMedidas(s, g)) r.generalizacion = g;
  return true;
}

}  // namespace lormi
