// lormi entrenar: trains a network through a training-algorithm plug-in, with the
// trainer's stop rules, running the iterations back to back.
#include <charconv>
#include <csignal>
#include <strings.h>
#include <cstdio>
#include <limits>

#include "lormi/AlgoritmosHallados.h"
#include "lormi/Archivos.h"
#include "lormi/AyudaLormi.h"
#include "lormi/CargaRedes.h"
#include "lormi/DiagnosticoPatrones.h"
#include "anfitrion/contrato/GradelAPI.h"
#include "anfitrion/GuardadoVerificado.h"
#include "lormi/Interrupcion.h"
#include "anfitrion/LibreriaAlgoritmo.h"
#include "simulator/model/CargaSimulacion.h"
#include "lormi/LineaProgreso.h"
#include "lormi/MejorRed.h"
#include "lormi/MedidasError.h"
#include "lormi/MismoArchivo.h"
#include "lormi/Ordenes.h"
#include "lormi/TextoCorto.h"
#include "trainer/model/ParadaTemprana.h"
#include "lormi/RangosEntrenamiento.h"
#include "anfitrion/ReglasParada.h"
#include "trainer/model/Saturacion.h"

namespace lormi {

namespace {

using murvo::EntradasAlgoritmo;
using murvo::guardadoCompleto;
using murvo::HuellaArchivo;
using murvo::LibreriaAlgoritmo;
using murvo::MotivoParada;
using murvo::motivoParada;
using murvo::ParadaTemprana;

// Runs one training from the command line to the saved network. The words become a Pedido, and
// entrena then loads the plug-in, the network, the parameters, the starting weights and the
// patterns in that order before corre repeats the plug-in's iteration until a stop rule or an
// interrupt ends it. The network being trained lives inside the plug-in, so the functions share
// its table of entries and keep no weights of their own. Steps that can fail return a Fallo, and
// entrena reports the first bad one as the exit status.
constexpr const char* kOrden = "entrenar";
// Each row gives the long name, the short letter (0 for none) and whether a value follows.
// leePedido looks the options up by these same long names, so a rename has to be made in both
// places.
constexpr Opcion kOpciones[] = {
    {"salida", 'o', true},       {"generalizacion", 'g', true}, {"algoritmo", 'a', true},
    {"iteraciones", 'n', true},  {"error", 'e', true},          {"eta", 0, true},
    {"alfa", 0, true},           {"inicializar", 'i', false},   {"semilla", 's', true},
    {"registro", 'r', true},     {"silencioso", 'q', false},    {"paciencia", 0, true},
    {"guardar-mejor", 0, false}, {"parametro", 'p', true},
};


// What the command line asks for.
struct Pedido {
  // An empty generalizacion or registro means it was not asked for, and the later steps test for
  // that instead of a flag. A registro of "-" is the standard output.
  std::string red, patrones, generalizacion, salida, algoritmo, registro;
  std::uint64_t iteraciones = 100;
  float error = 0.1f;
  // Empty means that the algorithm keeps its own value, which is different from asking for 0.
  std::optional<float> eta, alfa;
  // When present it decides the starting weights, and inicializar is then not looked at.
  std::optional<std::uint32_t> semilla;
  std::vector<std::pair<std::string, float>> parametros;  // --parametro, in order
  bool inicializar = false;
  bool silencioso = false;
  std::uint64_t paciencia = 0;  // 0: the run does not stop early
  bool guardarMejor = false;    // the network of the best generalization error is saved
};

// Each "NOMBRE=VALOR" of --parametro.
Fallo leeParametrosNombrados(const Argumentos& a, Pedido& p) {
  for (const std::string& texto : a.valores("parametro")) {
    // The first '=' splits the text, so a name cannot contain one: "eta=0.2" gives the name "eta"
    // and the value 0.2.
    const std::size_t igual = texto.find('=');
    double valor = 0;
    // The test for npos has to come before substr: npos + 1 wraps to 0, and a bare "5" would then
    // be read as a value without a name. An igual of 0 is an empty name.
    if (igual == 0 || igual == std::string::npos || !leeNumero(std::string_view(texto).substr(igual + 1), valor) ||
        !cabeEnFloat(valor))
      return falla(Salida::Uso, "--parametro espera NOMBRE=VALOR con un número: «" + texto + "»");
    p.parametros.emplace_back(texto.substr(0, igual), static_cast<float>(valor));
  }
  return bien();
}

// Fills the request and refuses bad combinations before the plug-in is loaded. It reads
// nombres()[0] and [1] unchecked, relying on leeLinea having asked for two names.
Fallo leePedido(const Argumentos& a, Pedido& p) {
  p.red = a.nombres()[0];
  p.patrones = a.nombres()[1];
  if (!a.tiene("salida"))
    return falla(Salida::Uso, "falta --salida: el archivo donde guardar la red entrenada");
  p.salida = *a.valor("salida");
  if (p.salida == "-") return falla(Salida::Uso, "la red entrenada se guarda en un archivo, no en la salida estándar");
  p.generalizacion = a.valor("generalizacion").value_or("");
  p.algoritmo = algoritmoPedido(a.valor("algoritmo"));
  if (Fallo f = leeParametrosNombrados(a, p); !f.ok()) return f;
  p.registro = a.valor("registro").value_or("");
  p.inicializar = a.tiene("inicializar");
  p.silencioso = a.tiene("silencioso");
  // The minimum of 1 keeps 0 out, so a run that is not interrupted makes at least one iteration.
  if (auto n = a.valor("iteraciones"))
    if (Fallo f = enteroDeOpcion("iteraciones", *n, 1, UINT32_MAX, p.iteraciones); !f.ok()) return f;
  // Leaves destino untouched when the option is absent, and narrows to float only after the range
  // has been checked on the double.
  auto real = [&](const char* opcion, const RangoReal& rango, std::optional<float>& destino) {
    if (auto v = a.valor(opcion)) {
      double d = 0;
      if (Fallo f = realDeOpcion(opcion, *v, d, rango); !f.ok()) return f;
      destino = static_cast<float>(d);
    }
    return bien();
  };
  // The limit goes through a local optional because Pedido holds a plain float: without --error
  // the default of 0.1 has to survive.
  std::optional<float> error;
  if (Fallo f = real("error", kRangoError, error); !f.ok()) return f;
  if (Fallo f = real("eta", kRangoEta, p.eta); !f.ok()) return f;
  if (Fallo f = real("alfa", kRangoAlfa, p.alfa); !f.ok()) return f;
  if (error) p.error = *error;
  if (auto s = a.valor("semilla")) {
    // Read into 64 bits so that the range is checked before the narrowing; a seed of 4294967296 is
    // refused instead of turning into 0.
    std::uint64_t semilla = 0;
    if (Fallo f = enteroDeOpcion("semilla", *s, 0, UINT32_MAX, semilla); !f.ok()) return f;
    p.semilla = static_cast<std::uint32_t>(semilla);
  }
  if (auto n = a.valor("paciencia"))
    if (Fallo f = enteroDeOpcion("paciencia", *n, 1, UINT32_MAX, p.paciencia); !f.ok()) return f;
  // Stopping early keeps the best network: saving the last one would throw away what
  // the patience waited for.
  p.guardarMejor = a.tiene("guardar-mejor") || p.paciencia > 0;
  // Tested after guardarMejor is settled, since patience switches it on. corre relies on this
  // rule: it reads the generalization error without a check whenever a best network is being kept.
  if (p.guardarMejor && p.generalizacion.empty())
    return falla(Salida::Uso, std::string(p.paciencia > 0 ? "--paciencia" : "--guardar-mejor") +
                                  " necesita un archivo de generalización (-g)");
  return salidasSinConflicto({{p.red, "la red"},
                              {p.patrones, "el archivo de patrones"},
                              {p.generalizacion, "--generalizacion"},
                              {p.algoritmo, "--algoritmo"}},
                             {{p.salida, "--salida"}, {p.registro, "--registro"}});
}

// Done before the plug-in is loaded, so that a missing input or an output that cannot be written
// is told before time is spent on training.
Fallo compruebaArchivos(const Pedido& p) {
  for (const std::string* ruta : {&p.red, &p.patrones, &p.generalizacion})
    if (!ruta->empty())
      if (Fallo f = entradaLegible(*ruta); !f.ok()) return f;
  if (Fallo f = salidaPosible(p.salida); !f.ok()) return f;
  // Neither an absent registro nor the standard output has a file to create.
  if (!p.registro.empty() && p.registro != "-")
    if (Fallo f = salidaPosible(p.registro); !f.ok()) return f;
  return bien();
}

// Besides loading the library, it checks that the optional entries needed by the given options
// exist. Later steps count on that: entrena calls inicializaPesoSemilla without testing the
// pointer. A new option that uses an optional entry needs its check here.
Fallo cargaAlgoritmo(const Pedido& p, LibreriaAlgoritmo& libreria) {
  switch (libreria.cargar(p.algoritmo)) {
    case LibreriaAlgoritmo::Cargada: break;
    case LibreriaAlgoritmo::NoSeCargo:
      return falla(Salida::Algoritmo,
                   "no se pudo cargar la biblioteca del algoritmo (los que hay: " +
                       nombresCortos(carpetaDeAlgoritmos()) + ")",
                   p.algoritmo);
    default:
      return falla(Salida::Algoritmo,
                   "no es un algoritmo de entrenamiento: le falta una de las siete entradas "
                   "(inicializaRed, inicializaPat, inicializaPeso, iteracion, errorGeneraliza, "
                   "salvar, parametros)",
                   p.algoritmo);
  }
  const EntradasAlgoritmo& e = libreria.entradas();
  auto falta = [&](const char* entrada, const char* para) {
    return falla(Salida::Algoritmo, std::string("el algoritmo no tiene la entrada opcional «") +
                                        entrada + "», que hace falta para " + para,
                 p.algoritmo);
  };
  if (!p.parametros.empty() && e.parametro == nullptr) return falta("parametro", "--parametro");
  // --eta and --alfa go through the named parameters when the pair entry is missing.
  if ((p.eta || p.alfa) && e.ponParametros == nullptr && e.parametro == nullptr)
    return falta("ponParametros", "--eta y --alfa");
  // ponParametros takes both values at once, so giving only one means reading the other back
  // first. With --eta 0.2 alone, the current alfa has to come from leeParametros. The named route
  // sets each value by itself and needs no such reading.
  if ((p.eta.has_value() != p.alfa.has_value()) && e.ponParametros != nullptr &&
      e.leeParametros == nullptr)
    return falta("leeParametros", "dar --eta sin --alfa o al revés");
  if (p.semilla && e.inicializaPesoSemilla == nullptr) return falta("inicializaPesoSemilla", "--semilla");
  return bien();
}

// The network: loaded by the plug-in; a refusal explained from the file itself.
Fallo cargaRed(const Pedido& p, const EntradasAlgoritmo& e, Consola& c) {
  // Called before the parameters, weights and patterns are touched, because those steps work on
  // the network that the plug-in now holds.
  const std::uint16_t codigo = e.inicializaRed(p.red.c_str());
  if (codigo == INICIALIZARED_CARGADA) {
    // The plug-in takes a network without inputs or outputs; there is nothing to train in it.
    RegistrosRed registros;
    // The plug-in has already accepted the network, so a failure of this second reading does not
    // stop the run; it only skips the checks below.
    if (!leeRed(p.red, registros).ok()) return bien();
    avisaCuentaQueMiente(c, kOrden, p.red, registros);
    std::size_t entradas = 0, salidas = 0;
    cuentaEntradasYSalidas(registros, entradas, salidas);
    const std::string motivo = sinEntradasOSalidas(entradas, salidas);
    if (!motivo.empty()) return falla(Salida::RedInvalida, motivo + ": no hay nada que entrenar", p.red);
    return bien();
  }
  if (codigo == INICIALIZARED_SIN_MEMORIA)
    return falla(Salida::ErrorInterno, "memoria insuficiente para la red", p.red);
  // The file read again, for the message: where it is wrong.
  RegistrosRed registros;
  // The program's own reader goes first: if it finds a fault in the file, that explains more than
  // the plug-in's code. The codes below are looked at only when the file reads well.
  if (Fallo lectura = leeRed(p.red, registros); !lectura.ok()) return lectura;
  if (codigo == INICIALIZARED_NO_MULTICAPA)
    return explicaSinCapas(p.red, registros, "el algoritmo");
  return falla(Salida::RedInvalida, "el algoritmo no acepta la red (código " +
                                        std::to_string(codigo) + ")", p.red);
}

// Loads one pattern file into the plug-in; entrena passes tipo 0 for the training file and 1 for
// the generalization file. It has to follow cargaRed, since a file may be refused for not matching
// the network.
Fallo cargaPatrones(const std::string& ruta, std::int16_t tipo, const Pedido& p,
                    const EntradasAlgoritmo& e) {
  // The file checked as verificar checks it first: a file the reader takes only in
  // part (cut at a NUL byte) is refused before the plug-in trains on that part.
  Patrones revisados;
  if (Fallo f = leePatrones(ruta, revisados); !f.ok()) return f;
  const std::uint16_t codigo = e.inicializaPat(ruta.c_str(), tipo);
  if (codigo == INICIALIZAPAT_CARGADO) return bien();
  if (codigo == INICIALIZAPAT_NO_CORRESPONDE) {
    // What the network holds, read from its file for the message.
    RegistrosRed registros;
    // The result is not examined because the refusal is already decided and the counts only feed
    // its message.
    leeRed(p.red, registros);
    std::size_t entradas = 0, salidas = 0;
    // Hidden neurons add to neither count. A network with 4 inputs and 3 outputs needs 7 values
    // per pattern, whatever lies between them.
    for (const Neurona& n : registros.red.Neuronas) {
      entradas += n.getTipo() == NeuEntrada;
      salidas += n.getTipo() == NeuSalida;
    }
    Patrones leidos;
    const std::string tam =
        leePatrones(ruta, leidos).ok() ? std::to_string(leidos.getTamPatrones()) : "otro número de";
    return falla(Salida::PatronesInvalidos,
                 "no corresponde a la red: tiene " + tam + " valores por patrón y la red necesita " +
                     std::to_string(entradas + salidas) + " (" + std::to_string(entradas) +
                     " entradas y " + std::to_string(salidas) + " objetivos)",
                 ruta);
  }
  Patrones leidos;
  Fallo f = leePatrones(ruta, leidos);
  // A fault seen by the program's own reader is returned ahead of the plug-in's code, which would
  // only give the user a number.
  if (f.codigo == Salida::ArchivoIlegible || f.codigo == Salida::PatronesInvalidos) return f;
  if (codigo == INICIALIZAPAT_SIN_MEMORIA)
    return falla(Salida::ErrorInterno, "memoria insuficiente", ruta);
  return falla(Salida::PatronesInvalidos,
               "el algoritmo no acepta los patrones (código " + std::to_string(codigo) + ")", ruta);
}

// Sets one named parameter of the loaded network; a refusal says what the algorithm has.
Fallo ponNombrado(const Pedido& p, const EntradasAlgoritmo& e, const std::string& nombre, float valor,
                  const char* opcion) {
  ParametroAlgoritmo info{};
  // The same entry has two uses: with a name it sets that parameter, and with a null name it
  // describes the one at the given index in info.
  switch (e.parametro(nombre.c_str(), 0, valor, &info)) {
    case PARAMETRO_HECHO: return bien();
    case PARAMETRO_NO_EXISTE: {
      std::string nombres;
      // Walks the indexes from 0 until one is not answered with PARAMETRO_HECHO, which is the only
      // sign of the end. The names are joined as in "eta, alfa".
      for (std::uint16_t i = 0; e.parametro(nullptr, i, 0, &info) == PARAMETRO_HECHO; ++i)
        nombres += (i ? ", " : "") + std::string(info.nombre);
      return falla(Salida::Uso, std::string(opcion) + ": el algoritmo no tiene el parámetro «" + nombre +
                                    "» (tiene: " + (nombres.empty() ? "ninguno" : nombres) + ")",
                   p.algoritmo);
    }
    case PARAMETRO_FUERA:
      // Looks for the refused parameter again by index, ignoring case, and stops with its
      // description in info, from which the message below takes the limits.
      for (std::uint16_t i = 0; e.parametro(nullptr, i, 0, &info) == PARAMETRO_HECHO; ++i)
        if (strcasecmp(info.nombre, nombre.c_str()) == 0) break;
      return falla(Salida::Uso, std::string(opcion) + ": «" + nombre + "» va de " + textoCorto(info.minimo) +
                                    " a " + textoCorto(info.maximo) + " (" + info.descripcion + ")",
                   p.algoritmo);
    default:
      return falla(Salida::Algoritmo, std::string("el algoritmo no aceptó ") + opcion, p.algoritmo);
  }
}

// The named parameters go first, in command-line order, so that a repeated name ends with its last
// value; --eta and --alfa are applied after them.
Fallo preparaParametros(const Pedido& p, const EntradasAlgoritmo& e) {
  for (const auto& [nombre, valor] : p.parametros)
    if (Fallo f = ponNombrado(p, e, nombre, valor, "--parametro"); !f.ok()) return f;
  if (!p.eta && !p.alfa) return bien();
  // Without the pair entry each value is set on its own, so the one that was not given is never
  // touched.
  if (e.ponParametros == nullptr) {
    if (p.eta)
      if (Fallo f = ponNombrado(p, e, "eta", *p.eta, "--eta"); !f.ok()) return f;
    if (p.alfa)
      if (Fallo f = ponNombrado(p, e, "alfa", *p.alfa, "--alfa"); !f.ok()) return f;
    return bien();
  }
  // These zeros are only starting values. Either both options were given and replace them, or
  // cargaAlgoritmo has made sure that leeParametros exists to fill in the missing one.
  float eta = 0, alfa = 0;
  if (e.leeParametros != nullptr) e.leeParametros(&eta, &alfa);
  if (e.ponParametros(p.eta.value_or(eta), p.alfa.value_or(alfa)) != 0)
    return falla(Salida::Algoritmo, "el algoritmo no aceptó --eta y --alfa", p.algoritmo);
  return bien();
}


// One run: the iterations, the registro lines, the progress line.
struct Corrida {
  // Iterations completed; 0 after the loop means that the interrupt came before the first one.
  std::uint64_t hechas = 0;
  // The measures of the last iteration, which need not be those of the network that is saved.
  float rms = 0, max = 0;
  std::optional<float> generalizacion;
  // Still Sigue after the loop when patience or an interrupt ended it; sinMejora tells the two
  // apart.
  MotivoParada motivo = MotivoParada::Sigue;
  bool sinMejora = false;  // stopped by the patience rule
  // Taken from the patience rule after the loop. That rule is fed only while a best network is
  // being kept.
  std::optional<murvo::MejorIteracion> mejor;
  double segundos = 0, porSegundo = 0;
  std::optional<std::uint64_t> registroCortado;  // the iteration the log's stream failed at
};

// The network's number of inputs, read from its file for a message; 0 when unknown.
std::size_t entradasDeLaRed(const std::string& ruta) {
  RegistrosRed registros;
  if (!leeRed(ruta, registros).ok()) return 0;
  std::size_t entradas = 0;
  for (const Neurona& n : registros.red.Neuronas) entradas += n.getTipo() == NeuEntrada;
  return entradas;
}

// Why a saturated start is likely and what to try, with the run's own numbers.
std::string avisoSaturacion(const Pedido& p, const EntradasAlgoritmo& e) {
  std::string texto = "la red está saturada: desde las primeras iteraciones todas las salidas de "
                      "todos los patrones quedaron en 0 o en 1 (error máximo 1 hasta la iteración " +
                      std::to_string(murvo::kIteracionesSaturacion) + ") y los pesos casi no cambian; la causa probable es "
                      "una tasa de aprendizaje demasiado alta para el número de entradas";
  float eta = 0, alfa = 0;
  const bool conEta = e.leeParametros != nullptr;
  if (conEta) e.leeParametros(&eta, &alfa);
  const std::size_t entradas = entradasDeLaRed(p.red);
  // The bracket opens with whichever number is known first: an eta of 0.5 and 784 inputs give
  // "(eta 0.5, 784 entradas)", while without eta the bracket starts at the inputs.
  if (conEta) texto += " (eta " + textoCorto(eta);
  if (entradas > 0) texto += std::string(conEta ? ", " : " (") + std::to_string(entradas) + " entradas";
  if (conEta || entradas > 0) texto += ")";
  texto += "; pruebe con una --eta menor";
  // Suggests a tenth of the current rate, so 0.5 leads to 0.05; an eta of 0 would give a useless
  // example and is left out.
  if (conEta && eta > 0) texto += " (por ejemplo --eta " + textoCorto(eta / 10) + ")";
  texto += " o con entradas escaladas a 0:1 (lormi importar --escala 0:1)";
  return texto;
}

// The best network so far goes into 'mejor' (when given) each time the
// generalization error improves.
Corrida corre(const Pedido& p, const EntradasAlgoritmo& e, Consola& c, std::ostream* registro,
              MejorRed* mejor) {
  Corrida r;
  ParadaTemprana regla(p.paciencia);
  LineaProgreso progreso(c.errores, c.terminal, p.iteraciones);
  murvo::VigiaSaturacion saturacion;
  const bool generaliza = !p.generalizacion.empty();
  if (registro != nullptr)
    *registro << "iteracion,error_medio,error_max,error_generalizacion\n";
  // The interrupt is looked at between iterations, so the current one always finishes and the
  // weights are never left half updated by it.
  while (r.motivo == MotivoParada::Sigue && !interrumpido) {
    e.iteracion(&r.rms, &r.max);
    ++r.hechas;
    // Measured right after the iteration, since the log line, the patience rule and the progress
    // line below all use this value.
    if (generaliza) r.generalizacion = e.errorGeneraliza();
    if (registro != nullptr) {
      *registro << r.hechas << ',' << textoCorto(r.rms) << ',' << textoCorto(r.max) << ','
                << (generaliza ? textoCorto(*r.generalizacion) : "") << '\n';
      // The standard output closed (a pager or «head» quit): the log ends, the run goes on.
      if (!*registro && registro == &c.salida) {
        // Remembered here and told by entrena once the run is over. Clearing the pointer stops
        // further writes; a registro in a file is not handled here, because its failure shows in
        // confirma.
        r.registroCortado = r.hechas;
        registro = nullptr;
      }
    }
    // Decided before the patience test, so that a limit reached in this same iteration is the
    // reason reported and not the lack of improvement.
    r.motivo = motivoParada(r.hechas, p.iteraciones, r.rms, r.max, p.error);
    if (saturacion.observa(r.max)) {
      progreso.termina();  // the warning stands on its own line
      avisa(c, kOrden, p.red, 0, avisoSaturacion(p, e));
    }
    // The copy has to be taken now, because the next iteration changes the weights inside the
    // plug-in. The generalization error is present here: leePedido allows a best network only with
    // a generalization file.
    if (mejor != nullptr && regla.registra(r.hechas, r.rms, r.max, *r.generalizacion)) mejor->guarda();
    if (r.motivo == MotivoParada::Sigue && regla.agotada(r.hechas)) {
      r.sinMejora = true;
      break;
    }
    progreso.muestra(r.hechas, r.rms, r.max, r.generalizacion);
  }
  // Closes the progress line before anything else is printed; it serves all the ways out of the
  // loop.
  progreso.termina();
  r.mejor = regla.mejor();
  r.segundos = progreso.segundos();
  r.porSegundo = progreso.velocidad(r.hechas);
  return r;
}

// sinMejora is tested first because a patience stop leaves the motive at Sigue, which the switch
// would report as an interrupt.
std::string porQue(const Corrida& r, const Pedido& p) {
  if (r.sinMejora)
    return "el error de generalización no mejoró en " + std::to_string(p.paciencia) + " iteraciones";
  switch (r.motivo) {
    case MotivoParada::LimiteError:
      return "el error máximo llegó al límite (" + textoCorto(r.max) + " <= " + textoCorto(p.error) + ")";
    case MotivoParada::LimiteIteraciones:
      return "se llegó al límite de " + std::to_string(p.iteraciones) + " iteraciones";
    case MotivoParada::Divergencia:
      return "la red divergió: un error dejó de ser un número finito";
    default: return "interrumpido";
  }
}

void resume(Consola& c, const Pedido& p, const Corrida& r, const EntradasAlgoritmo& e) {
  c.salida << "terminado en la iteración " << r.hechas << ": " << porQue(r, p) << "\n";
  c.salida << "error medio por patrón " << textoCorto(r.rms) << ", error máximo " << textoCorto(r.max);
  if (r.generalizacion) c.salida << ", error de generalización " << textoCorto(*r.generalizacion);
  c.salida << "\n";
  if (r.mejor)
    c.salida << "la red guardada es la de la iteración " << r.mejor->iteracion
             << ", la de menor error de generalización (" << textoCorto(r.mejor->generalizacion)
             << "; error medio por patrón " << textoCorto(r.mejor->errorRMS) << ", error máximo "
             << textoCorto(r.mejor->errorMAX) << ")\n";
  // The pair entry is preferred and the list of named parameters is the substitute; a plug-in with
  // neither gets no line. The values are read back from the plug-in and not from the request, so
  // defaults are shown too.
  if (e.leeParametros != nullptr) {
    float eta = 0, alfa = 0;
    e.leeParametros(&eta, &alfa);
    c.salida << "eta " << textoCorto(eta) << ", alfa " << textoCorto(alfa) << "\n";
  } else if (e.parametro != nullptr) {
    ParametroAlgoritmo info{};
    for (std::uint16_t i = 0; e.parametro(nullptr, i, 0, &info) == PARAMETRO_HECHO; ++i)
      c.salida << (i ? ", " : "") << info.nombre << " " << textoCorto(info.valor);
    c.salida << "\n";
  }
  char tiempo[96];
  std::snprintf(tiempo, sizeof tiempo, "%.3f s, %.0f iteraciones por segundo", r.segundos, r.porSegundo);
  c.salida << tiempo << "\n";
}

// The root mean square of the saved network's output errors on 'ruta', measured
// with the simulator's propagation; none when it cannot be measured.
std::optional<double> rmsDeLaGuardada(const Pedido& p, const std::string& ruta) {
  // Works on the file just written and not on the plug-in's memory, so the figure belongs to the
  // network the user will load later. It therefore has to run after guarda.
  std::unique_ptr<RedNeuSim> red;
  if (kelto::cargaRedSim(p.salida.c_str(), 1, red) != kelto::CargaOk) return std::nullopt;
  auto& bp = static_cast<RedNeuSimBP&>(*red);
  Patrones pat;
  // A pattern holds the inputs followed by the targets: 4 inputs and 3 outputs need 7 values. The
  // sum is made in size_t so that it is not limited by the width of the counts.
  if (!leePatrones(ruta, pat).ok() ||
      pat.getTamPatrones() != std::size_t{bp.getNumEntradas()} + bp.getNumSalidas())
    return std::nullopt;
  return mide(pat, bp.getNumEntradas(), salidasFeedForward(bp, pat)).rms;
}

// The measure the trainer shows is not a root mean square: the true one is said beside it.
void resumeRms(Consola& c, const Pedido& p) {
  // A device cannot be read back to measure the network.
  if (esDispositivo(p.salida)) return;
  const std::optional<double> entrenamiento = rmsDeLaGuardada(p, p.patrones);
  // The network is already saved by now, so a measure that cannot be taken only drops this line
  // and does not fail the command.
  if (!entrenamiento) return;
  c.salida << "RMS de las salidas de la red guardada: " << textoCorto(float(*entrenamiento))
           << " en el entrenamiento";
  if (!p.generalizacion.empty())
    if (auto g = rmsDeLaGuardada(p, p.generalizacion))
      c.salida << ", " << textoCorto(float(*g)) << " en la generalización";
  c.salida << "\n";
}

// Saves by one of two routes: the copy kept by MejorRed when a best iteration was recorded, or
// else the network as the plug-in holds it after the last iteration.
Fallo guarda(const Pedido& p, const EntradasAlgoritmo& e, const Corrida& r, MejorRed* mejor) {
  if (r.mejor && mejor != nullptr) {
    if (!mejor->escribe(p.salida))
      return falla(Salida::EscrituraFallida, "no se pudo guardar la mejor red", p.salida);
    return bien();
  }
  // Taken before salvar so that the file can be compared afterwards. Without it, a file left at
  // that path by an earlier run could pass for a successful save.
  const HuellaArchivo antes = HuellaArchivo::de(p.salida);
  e.salvar(p.salida.c_str());
  // A device (/dev/null, to time a run) keeps nothing to check.
  if (esDispositivo(p.salida)) return bien();
  if (!guardadoCompleto(antes, p.salida))
    return falla(Salida::EscrituraFallida, "el algoritmo no pudo guardar la red", p.salida);
  return bien();
}

// Carries the whole run and gives the exit status. The order matters: the network comes before the
// parameters and weights, and all of that before the first iteration.
int entrena(const Pedido& p, Consola& c) {
  if (Fallo f = compruebaArchivos(p); !f.ok()) return informa(c, kOrden, f);
  // Has to outlive the rest of the run, since e refers to its entries and MejorRed is built on
  // them; declared earlier, it is destroyed after both.
  LibreriaAlgoritmo libreria;
  if (Fallo f = cargaAlgoritmo(p, libreria); !f.ok()) return informa(c, kOrden, f);
  const EntradasAlgoritmo& e = libreria.entradas();
  if (Fallo f = cargaRed(p, e, c); !f.ok()) return informa(c, kOrden, f);
  if (Fallo f = preparaParametros(p, e); !f.ok()) return informa(c, kOrden, f);
  // A seed wins over --inicializar. With neither, the weights read from the file are kept and
  // training continues from them.
  if (p.semilla) e.inicializaPesoSemilla(*p.semilla);
  else if (p.inicializar) e.inicializaPeso();
  if (Fallo f = cargaPatrones(p.patrones, 0, p, e); !f.ok()) return informa(c, kOrden, f);
  if (!p.generalizacion.empty())
    if (Fallo f = cargaPatrones(p.generalizacion, 1, p, e); !f.ok()) return informa(c, kOrden, f);

  // The registro's file beside its target is never left behind: an interrupt
  // ends the run cleanly (the capture is set by ordenEntrenar).
  std::unique_ptr<SalidaDiferida> registro;
  if (!p.registro.empty() && p.registro != "-") {
    // The lines go to a file beside the target, and the registro appears under its own name only
    // when confirma succeeds.
    registro = std::make_unique<SalidaDiferida>(p.registro);
    if (!registro->abierta())
      return informa(c, kOrden, falla(Salida::EscrituraFallida, "no se puede crear el registro", p.registro));
  }
  // One of three: the deferred file, the standard output for "-", or null when no registro was
  // asked for, which corre takes as nothing to write.
  std::ostream* flujoRegistro = registro ? &registro->flujo() : p.registro == "-" ? &c.salida : nullptr;
  std::unique_ptr<MejorRed> mejor;
  if (p.guardarMejor) {
    // Created before training so that a temporary folder that cannot be made is told at once and
    // not at the first improvement.
    mejor = std::make_unique<MejorRed>(e);
    if (!mejor->lista())
      return informa(c, kOrden, falla(Salida::EscrituraFallida, "no se puede crear una carpeta temporal"));
  }
  const Corrida r = corre(p, e, c, flujoRegistro, mejor.get());
  // Interrupted while loading: not even the registro's header is put in place.
  if (interrumpido && r.hechas == 0)
    return informa(c, kOrden, falla(Salida::Interrumpido, "interrumpido antes de entrenar; no se guardó nada"));
  // Put in place before divergence is examined, so that the log of a diverged run is kept and can
  // be studied.
  if (registro && !registro->confirma())
    return informa(c, kOrden, falla(Salida::EscrituraFallida, "no se pudo escribir el registro", p.registro));
  if (r.registroCortado)
    avisa(c, kOrden, "", 0, "la salida estándar se cerró en la iteración " +
                                std::to_string(*r.registroCortado) +
                                ": el registro termina ahí y el entrenamiento sigue");
  // With the registro on the standard output, a summary would mix prose with the comma-separated
  // lines.
  if (!p.silencioso && p.registro != "-") resume(c, p, r, e);
  // Returns before guarda, so a file already at the output path is not replaced by a network with
  // broken weights.
  if (r.motivo == MotivoParada::Divergencia)
    return informa(c, kOrden, falla(Salida::Divergencia,
                                    "la red divergió en la iteración " + std::to_string(r.hechas) +
                                        "; no se guardó (pruebe con una --eta menor)",
                                    p.red));
  if (Fallo f = guarda(p, e, r, mejor.get()); !f.ok()) return informa(c, kOrden, f);
  if (!p.silencioso && p.registro != "-") {
    c.salida << "red guardada en " << p.salida << "\n";
    resumeRms(c, p);
  }
  // An interrupted run has saved its network by this point but still ends with its own status, so
  // that a script can tell it from a finished one.
  if (interrumpido)
    return informa(c, kOrden, falla(Salida::Interrumpido,
                                    "interrumpido en la iteración " + std::to_string(r.hechas) +
                                        (r.mejor ? "; la mejor red hasta ahí quedó guardada (la de la iteración " +
                                                       std::to_string(r.mejor->iteracion) + ")"
                                                 : std::string("; la red entrenada hasta ahí quedó guardada")),
                                    p.salida));
  return 0;
}

}  // namespace

int ordenEntrenar(const std::vector<std::string>& palabras, Consola& c) {
  // The help page, and the algorithms this lormi has at hand.
  if (pideAyuda(palabras)) {
    // Answered before leeLinea, which would ask for the two file names.
    c.salida << ayudaDe(kOrden) << ayudaAlgoritmos(carpetaDeAlgoritmos());
    return 0;
  }
  Argumentos a;
  // A result of 0 or more is an exit status that ends the command here; a negative one means the
  // line was read and the command goes on.
  if (int s = leeLinea(c, kOrden, palabras, kOpciones, {{"la red", "el archivo de patrones"}, 2}, a);
      s >= 0)
    return s;
  Pedido p;
  if (Fallo f = leePedido(a, p); !f.ok()) return informa(c, kOrden, f);
  // Set for the whole run, the standard output's last flush included: a pipe
  // closed under it fails the write instead of killing the program.
  CapturaInterrupcion captura;
  // The status is kept so that the flush below happens while captura is still alive.
  const int estado = entrena(p, c);
  c.salida.flush();
  return estado;
}

}  // namespace lormi
