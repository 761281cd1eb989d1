/*
 * Turns a command line and a network file into the bytes of one interior view, either the weight
 * diagram or a response map over two inputs. Control enters through dibujaVistaInterior, which
 * refuses clashing options, loads the network and takes one of two branches; the map branch builds
 * a request from defaults and lets the options given replace parts of it. Input and neuron numbers
 * count from 1 on the command line and from 0 inside. Failures travel back as Fallo values, and
 * the caller's content is assigned only once everything has succeeded.
 */
#include "lormi/dibujo/DibujoVistas.h"

#include <sstream>

#include "lormi/CargaRedes.h"
#include "lormi/DiagnosticoPatrones.h"
#include "simulator/vistas/model/RedParaVistas.h"
#include "simulator/vistas/model/TablasVistas.h"

namespace lormi {

namespace {

// The two inputs of --respuesta, counted from 0.
Fallo leeEntradasMapa(const std::string& texto, std::size_t numEntradas, std::size_t& x,
                      std::size_t& y) {
  const std::vector<std::string> partes = parteEn(texto, ',');
  std::uint64_t n[2] = {0, 0};
  // The size test comes first, so that the || stops before partes[0] or partes[1] is read from a
  // shorter list. Equality is tested last, once both numbers are parsed: 3,3 is refused because
  // the map needs two different axes.
  if (partes.size() != 2 || !enteroDeOpcion("respuesta", partes[0], 1, 65535, n[0]).ok() ||
      !enteroDeOpcion("respuesta", partes[1], 1, 65535, n[1]).ok() || n[0] == n[1])
    return falla(Salida::Uso,
                 "--respuesta espera dos entradas distintas separadas por una coma, como 1,2, no «" +
                     texto + "»");
  for (std::uint64_t k : n)
    if (k > numEntradas)
      return falla(Salida::Uso, "la red tiene " + std::to_string(numEntradas) +
                                    " entradas: --respuesta no puede usar la entrada " +
                                    std::to_string(k));
  // With five inputs, 2,5 passes the checks and leaves x = 1 and y = 4.
  x = static_cast<std::size_t>(n[0] - 1);
  y = static_cast<std::size_t>(n[1] - 1);
  return bien();
}

// The output --neurona names: an output neuron's identifier in the network as the
// simulator numbers it (outputs last).
Fallo leeNeurona(const std::string& texto, RedNeuSim& red, std::size_t& salida) {
  const std::uint16_t n = red.numNeuronas(), s = red.getNumSalidas();
  // With n = 7 neurons and s = 2 outputs the first output is neuron 6: --neurona 7 then gives
  // salida 1, and 5 is refused.
  const std::uint16_t primera = static_cast<std::uint16_t>(n - s + 1);
  std::uint64_t id = 0;
  if (!enteroDeOpcion("neurona", texto, 1, 65535, id).ok() || id < primera || id > n)
    return falla(Salida::Uso, "--neurona espera una neurona de salida de la red, de " +
                                  std::to_string(primera) + " a " + std::to_string(n) +
                                  ", no «" + texto + "»");
  salida = static_cast<std::size_t>(id - primera);
  return bien();
}

Fallo leePatronesMapa(const Argumentos& a, const vistas::RedEvaluable& red,
                      std::vector<std::vector<float>>& filas) {
  const auto ruta = a.valor("patrones");
  if (!ruta) return bien();
  Patrones patrones;
  if (Fallo f = leePatrones(*ruta, patrones); !f.ok()) return f;
  const std::size_t tam = patrones.getTamPatrones();
  // Rows may carry the inputs alone or inputs plus outputs: a network of 2 inputs and 1 output
  // takes rows of 2 or 3 values.
  if (tam != red.numEntradas && tam != red.numEntradas + red.numSalidas)
    return falla(Salida::PatronesInvalidos,
                 "los patrones tienen " + std::to_string(tam) + " valores por fila y la red " +
                     std::to_string(red.numEntradas) + " entradas y " +
                     std::to_string(red.numSalidas) + " salidas",
                 *ruta);
  filas = vistas::filasDe(patrones);
  return bien();
}

// Leaves fijas as the caller set it when --entradas is absent, and replaces it only after every
// value has parsed and the count matches. The count covers all inputs, the map's two axes
// included: a 4-input network needs four values.
Fallo leeFijas(const Argumentos& a, std::size_t numEntradas, std::vector<float>& fijas) {
  const auto texto = a.valor("entradas");
  if (!texto) return bien();
  std::vector<float> valores;
  for (const std::string& parte : parteEn(*texto, ',')) {
    double v = 0;
    if (!leeNumero(parte, v))
      return falla(Salida::Uso, "--entradas espera números separados por comas, no «" + parte + "»");
    valores.push_back(static_cast<float>(v));
  }
  if (valores.size() != numEntradas)
    return falla(Salida::Uso, "--entradas da " + std::to_string(valores.size()) +
                                  " valores y la red tiene " + std::to_string(numEntradas) +
                                  " entradas");
  fijas = std::move(valores);
  return bien();
}

// Precondition: --respuesta is given, as its value is read directly. The caller's mapa is written
// only on success.
Fallo mapaDe(const Argumentos& a, RedNeuSim& sim, vistas::MapaRespuesta& mapa) {
  vistas::RedEvaluada red(vistas::registrosDe(sim));
  if (!red.valida()) return falla(Salida::RedInvalida, "la red no es feed-forward");
  const vistas::RedEvaluable evaluable = red.evaluable();
  std::size_t x = 0, y = 1;
  if (Fallo f = leeEntradasMapa(*a.valor("respuesta"), evaluable.numEntradas, x, y); !f.ok())
    return f;
  std::vector<std::vector<float>> filas;
  if (Fallo f = leePatronesMapa(a, evaluable, filas); !f.ok()) return f;
  // The defaults depend on the two axes and the pattern rows, so both are read before this; the
  // options below overwrite single fields and must come after it.
  vistas::PedidoRespuesta pedido = vistas::pedidoPorDefecto(evaluable.numEntradas, x, y, filas);
  if (Fallo f = leeFijas(a, evaluable.numEntradas, pedido.fijas); !f.ok()) return f;
  if (auto n = a.valor("neurona")) {
    std::size_t salida = 0;
    if (Fallo f = leeNeurona(*n, sim, salida); !f.ok()) return f;
    pedido.salida = salida;
  }
  if (auto p = a.valor("puntos")) {
    std::uint64_t puntos = 0;
    if (Fallo f = enteroDeOpcion("puntos", *p, 2, 400, puntos); !f.ok()) return f;
    pedido.puntos = static_cast<int>(puntos);
  }
  mapa = vistas::calculaMapa(evaluable, pedido, filas);
  return bien();
}

Fallo compruebaOpciones(const Argumentos& a) {
  if (a.tiene("pesos") && a.tiene("respuesta"))
    return falla(Salida::Uso, "--pesos y --respuesta dibujan cosas distintas: dé solo una");
  for (const char* o : {"como", "escala", "sin-conexiones"})
    if (a.tiene(o))
      return falla(Salida::Uso, std::string("--") + o + " es del dibujo de la red, no de --pesos ni --respuesta");
  if (a.tiene("respuesta") && a.tiene("general"))
    return falla(Salida::Uso, "--respuesta propaga la red feed-forward: no admite --general");
  if (a.tiene("pesos"))
    for (const char* o : {"patrones", "neurona", "puntos", "entradas"})
      if (a.tiene(o)) return falla(Salida::Uso, std::string("--") + o + " es de --respuesta");
  return bien();
}

}  // namespace

bool pideVistaInterior(const Argumentos& a) { return a.tiene("pesos") || a.tiene("respuesta"); }

Fallo compruebaSinVista(const Argumentos& a) {
  // --entradas is not in this list because the drawing of the network takes it too.
  for (const char* o : {"patrones", "neurona", "puntos"})
    if (a.tiene(o)) return falla(Salida::Uso, std::string("--") + o + " es de --respuesta");
  return bien();
}

Fallo dibujaVistaInterior(const Argumentos& a, const std::string& ruta, SalidaVista salida,
                          std::string& contenido) {
  if (Fallo f = compruebaOpciones(a); !f.ok()) return f;
  std::unique_ptr<RedNeuSim> sim;
  // The options were checked first, so a contradictory command line fails before the network is
  // loaded.
  if (Fallo f = cargaParaSimular(ruta, !a.tiene("general"), sim); !f.ok()) return f;
  std::ostringstream tabla;
  vistas::Lamina lamina;
  if (a.tiene("pesos")) {
    const vistas::DiagramaPesos d = vistas::diagramaDe(vistas::registrosDe(*sim));
    // A table goes to the stream and a picture to lamina; salida selects which one is filled here
    // and which one is read at the end.
    if (salida == SalidaVista::Csv) vistas::escribeTablaPesos(tabla, d);
    else lamina = vistas::laminaDe(d);
  } else {
    vistas::MapaRespuesta mapa;
    if (Fallo f = mapaDe(a, *sim, mapa); !f.ok()) return f;
    if (salida == SalidaVista::Csv) vistas::escribeTablaRespuesta(tabla, mapa);
    else lamina = vistas::laminaDe(mapa);
  }
  if (salida == SalidaVista::Csv) contenido = tabla.str();
  else
    contenido = vistas::bytesDe(lamina, salida == SalidaVista::Png ? vistas::Formato::Png
                                                                   : vistas::Formato::Svg);
  return bien();
}

}  // namespace lormi
