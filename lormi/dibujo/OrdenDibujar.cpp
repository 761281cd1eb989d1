// lormi dibujar: a network as the simulator or the designer draws it, its weight
// diagram or response map, or a training run's two error charts from its registro,
// as PNG or SVG (the two views also as CSV).
#include <algorithm>
#include <filesystem>

#include "lormi/Archivos.h"
#include "lormi/CargaRedes.h"
#include "lormi/dibujo/DibujoEvaluacion.h"
#include "lormi/dibujo/DibujoGraficas.h"
#include "lormi/dibujo/DibujoRed.h"
#include "lormi/dibujo/DibujoVistas.h"
#include "lormi/dibujo/Lienzo.h"
#include "lormi/MismoArchivo.h"
#include "lormi/Ordenes.h"

namespace lormi {

namespace {

constexpr const char* kOrden = "dibujar";
// The last field tells whether the option takes a value: those marked true are read with valor,
// those marked false are only tested with tiene. A letter of 0 means there is no short form.
constexpr Opcion kOpciones[] = {
    {"salida", 'o', true},    {"formato", 'f', true},      {"como", 0, true},
    {"escala", 0, true},      {"sin-conexiones", 0, false}, {"general", 0, false},
    {"entradas", 0, true},    {"pesos", 0, false},          {"respuesta", 0, true},
    {"patrones", 0, true},    {"neurona", 0, true},         {"puntos", 0, true},
};
// The charts are drawn at twice the trainer's pixels, so that their text reads well.
constexpr int kFactorGraficas = 2;
// A registro is held whole with every iteration's errors: up to some ten million
// iterations of entrenar's lines.
constexpr LimiteEntrada kLimiteRegistro{std::size_t{512} << 20, Salida::DatosInvalidos,
                                        "un registro que se pueda dibujar",
                                        "unos diez millones de iteraciones"};

// A registro is known by its header; anything else is read as a network.
const LimiteEntrada& limiteDeDibujo(std::string_view inicio) {
  // The header test compares exactly ten characters, comma included. A shorter text gives a
  // shorter piece, compares unequal and gets the network's limit.
  return inicio.substr(0, 10) == "iteracion," ? kLimiteRegistro : kLimiteRed;
}

// An explicit --formato wins over the file name and is compared as written; an empty one counts as
// absent. Only the extension is lowercased, so a file called red.PNG gives .PNG, then PNG, then
// png.
Fallo formatoDe(const Argumentos& a, const std::string& salida, std::string& nombre) {
  nombre = a.valor("formato").value_or("");
  if (nombre.empty()) {
    nombre = std::filesystem::path(salida).extension().string();
    if (!nombre.empty()) nombre.erase(0, 1);
    // The unsigned char parameter matters: tolower is undefined for negative values, which the
    // bytes of an accented letter can be where char is signed.
    std::transform(nombre.begin(), nombre.end(), nombre.begin(),
                   [](unsigned char c) { return std::tolower(c); });
  }
  // csv is a format only for the two interior views; for any other drawing it falls into the
  // failure below.
  const bool conTabla = pideVistaInterior(a) && nombre == "csv";
  if (nombre != "png" && nombre != "svg" && !conTabla)
    return falla(Salida::Uso, "no se sabe en qué formato dibujar «" + salida +
                                  (pideVistaInterior(a)
                                       ? "»: termine el nombre en .png, .svg o .csv, o dé --formato"
                                       : "»: termine el nombre en .png o .svg, o dé --formato"));
  return bien();
}

// Expects a name that formatoDe has accepted, so whatever is neither csv nor svg is png.
SalidaVista salidaVistaDe(const std::string& nombre) {
  if (nombre == "csv") return SalidaVista::Csv;
  return nombre == "svg" ? SalidaVista::Svg : SalidaVista::Png;
}

Fallo leeVista(const Argumentos& a, VistaRed& vista) {
  const std::string como = a.valor("como").value_or("simulador");
  if (como == "simulador") vista.estilo = EstiloDibujo::Simulador;
  else if (como == "disenador" || como == "diseñador") vista.estilo = EstiloDibujo::Disenador;
  else return falla(Salida::Uso, "--como espera simulador o disenador, no «" + como + "»");
  // Each program's start scale: the simulator's window, the designer's clipboard picture.
  vista.escala = vista.estilo == EstiloDibujo::Simulador ? 2 : 3;
  // Replaces the style's start scale, so it has to follow the choice of style above.
  if (auto e = a.valor("escala")) {
    std::uint64_t escala = 0;
    if (Fallo f = enteroDeOpcion("escala", *e, 1, 5, escala); !f.ok()) return f;
    vista.escala = static_cast<int>(escala);
  }
  vista.mostrarConexiones = !a.tiene("sin-conexiones");
  if (vista.estilo == EstiloDibujo::Disenador && (a.tiene("entradas") || a.tiene("general")))
    return falla(Salida::Uso, "--entradas y --general son del dibujo del simulador");
  return bien();
}

// The values given to the inputs, which the simulator propagates before drawing.
Fallo leeEntradas(const std::string& texto, std::vector<float>& valores) {
  for (const std::string& parte : parteEn(texto, ',')) {
    double v = 0;
    // The range is tested before the cast, because converting a double outside float's range is
    // undefined.
    if (!leeNumero(parte, v) || !cabeEnFloat(v))
      return falla(Salida::Uso, "--entradas espera números separados por comas, " +
                                    std::string(kRangoFloat.dicho) + ", no «" + parte + "»");
    valores.push_back(static_cast<float>(v));
  }
  return bien();
}

// Fills the view from a loaded simulator network. Given input values are propagated before the
// neurons are copied, so that the copied outputs are the computed ones; without --entradas the
// outputs are copied as loading left them.
Fallo vistaDelSimulador(const Argumentos& a, const std::string& ruta, VistaRed& vista) {
  const bool general = a.tiene("general");
  std::unique_ptr<RedNeuSim> red;
  if (Fallo f = cargaParaSimular(ruta, !general, red); !f.ok()) return f;
  if (auto texto = a.valor("entradas")) {
    std::vector<float> valores;
    if (Fallo f = leeEntradas(*texto, valores); !f.ok()) return f;
    std::vector<std::uint16_t> entradas;
    // Values are matched to input neurons in ascending identifier order: if neurons 1, 2 and 4 are
    // inputs, the third value goes to neuron 4.
    for (std::uint16_t id = 1; id <= red->numNeuronas(); ++id)
      if (red->consulta(id).getTipo() == NeuEntrada) entradas.push_back(id);
    if (valores.size() != entradas.size())
      return falla(Salida::Uso, "--entradas da " + std::to_string(valores.size()) +
                                    " valores y la red tiene " + std::to_string(entradas.size()) +
                                    " entradas");
    for (std::size_t k = 0; k < entradas.size(); ++k) red->cambiaSalida(entradas[k], valores[k]);
    red->propaga();
  }
  for (std::uint16_t id = 1; id <= red->numNeuronas(); ++id) {
    const NeuronaSim n = red->consulta(id);
    vista.neuronas.push_back({n.getPOS(), n.getTipo(), n.getSalida()});
  }
  // The callback below captures nothing and gets its context through a void pointer, so the
  // network and the view travel together in this struct. It is a local, valid only during the call
  // to cadaConexion.
  struct Recogida {
    RedNeuSim* red;
    VistaRed* vista;
  } recogida{red.get(), &vista};
  red->cadaConexion([](Object& o, void* p) {
    auto& c = static_cast<ConexionSim&>(o);
    auto& [red, vista] = *static_cast<Recogida*>(p);
    // After ordering, a connection's ends are positions.
    vista->conexiones.push_back({red->consulta(c.getDesde() + 1).getPOS(),
                                 red->consulta(c.getHasta() + 1).getPOS(),
                                 c.getDesde() == c.getHasta(), c.getPeso(), c.getFija() == 1});
  }, &recogida);
  return bien();
}

// Nothing is propagated here, so every neuron gets output 0. Connection ends are identifiers
// counted from 1, hence the - 1 to index Neuronas: an end of 3 reads element 2. This is the
// reverse of the simulator's case, where positions need + 1.
Fallo vistaDelDisenador(const std::string& ruta, VistaRed& vista) {
  RegistrosRed r;
  if (Fallo f = leeRed(ruta, r); !f.ok()) return f;
  for (const Neurona& n : r.red.Neuronas) vista.neuronas.push_back({n.getPOS(), n.getTipo(), 0.0f});
  for (const Conexion& c : r.red.Conexiones)
    vista.conexiones.push_back({r.red.Neuronas[c.getDesde() - 1].getPOS(),
                                r.red.Neuronas[c.getHasta() - 1].getPOS(),
                                c.getDesde() == c.getHasta(), c.getPeso(), c.getFija() == 1});
  return bien();
}

}  // namespace

// Runs the command in order of cost: options, file conflicts and the output path are checked
// before the input is read, and the result is written only when the whole picture is in memory.
// Each failure goes through informa, whose result is the exit status.
int ordenDibujar(const std::vector<std::string>& palabras, Consola& c) {
  Argumentos a;
  // A status of 0 or more ends the command here; a negative one means the line was read and work
  // goes on.
  if (int s = leeLinea(c, kOrden, palabras, kOpciones, {{"la red o el registro que dibujar"}, 1}, a);
      s >= 0)
    return s;
  if (!a.tiene("salida"))
    return informa(c, kOrden, falla(Salida::Uso, "falta --salida: el archivo .png o .svg"));
  const std::string ruta = a.nombres()[0], salida = *a.valor("salida");
  if (!pideVistaInterior(a))
    if (Fallo f = compruebaSinVista(a); !f.ok()) return informa(c, kOrden, f);
  // The patterns file counts as an input too, so that --salida cannot name it and overwrite it.
  std::vector<ArchivoNombrado> entradas = {{ruta, "el archivo que dibujar"}};
  if (auto patrones = a.valor("patrones")) entradas.push_back({*patrones, "--patrones"});
  if (Fallo f = salidasSinConflicto(entradas, {{salida, "--salida"}}); !f.ok())
    return informa(c, kOrden, f);
  std::string nombreFormato;
  if (Fallo f = formatoDe(a, salida, nombreFormato); !f.ok()) return informa(c, kOrden, f);
  // With csv this yields Png, which does no harm: csv passes formatoDe only for the interior
  // views, and their branch uses nombreFormato instead.
  const FormatoImagen formato = nombreFormato == "svg" ? FormatoImagen::Svg : FormatoImagen::Png;
  if (Fallo f = salidaPosible(salida); !f.ok()) return informa(c, kOrden, f);
  std::string texto;
  if (Fallo f = leeEntrada(ruta, texto, limiteDeDibujo); !f.ok()) return informa(c, kOrden, f);

  // Must outlive every drawing below, so it is declared at function level and not inside a branch.
  GraficosSinPantalla graficos;
  std::string imagen;
  // The options decide first and the content second: a requested view treats the file as a network
  // whatever its text looks like. Otherwise an evaluation is tried, then a registro, and what
  // matches neither is read as a network.
  if (pideVistaInterior(a)) {
    if (Fallo f = dibujaVistaInterior(a, ruta, salidaVistaDe(nombreFormato), imagen); !f.ok())
      return informa(c, kOrden, f);
  } else if (pareceEvaluacion(texto)) {
    std::vector<CorridaDibujada> corridas;
    if (Fallo f = leeEvaluacion(texto, ruta, corridas); !f.ok()) return informa(c, kOrden, f);
    imagen = renderiza(formato, kAnchoEvaluacion, kAltoEvaluacion, kFactorGraficas,
                       [&](QPainter& p) { dibujaEvaluacion(p, corridas); });
  } else if (pareceRegistro(texto)) {
    RegistroErrores registro;
    if (Fallo f = leeRegistro(texto, ruta, registro); !f.ok()) return informa(c, kOrden, f);
    imagen = renderiza(formato, kAnchoGraficas, kAltoGraficas, kFactorGraficas,
                       [&](QPainter& p) { dibujaGraficas(p, registro); });
  } else {
    VistaRed vista;
    if (Fallo f = leeVista(a, vista); !f.ok()) return informa(c, kOrden, f);
    Fallo f = vista.estilo == EstiloDibujo::Simulador ? vistaDelSimulador(a, ruta, vista)
                                                      : vistaDelDisenador(ruta, vista);
    if (!f.ok()) return informa(c, kOrden, f);
    // The picture is square, and the factor is 1 because the scale already travels inside vista.
    imagen = renderiza(formato, ladoDibujo(vista), ladoDibujo(vista), 1,
                       [&](QPainter& p) { dibujaRed(p, vista); });
  }
  // renderiza reports no errors of its own, so empty bytes are the sign of failure; testing here
  // keeps an empty file from being written.
  if (imagen.empty())
    return informa(c, kOrden, falla(Salida::ErrorInterno, "no se pudo dibujar la imagen", salida));
  if (Fallo f = escribeSalida(c, salida, imagen); !f.ok()) return informa(c, kOrden, f);
  return 0;
}

}  // namespace lormi
