// lormi verificar: checks network and pattern files with the programs' own checks
// and says what is wrong and where.
#include <algorithm>
#include <cctype>
#include <filesystem>

#include "Archivos.h"
#include "CargaRedes.h"
#include "DiagnosticoPatrones.h"
#include "Ordenes.h"

namespace lormi {

namespace {

constexpr const char* kOrden = "verificar";
// --red names the network that pattern files are compared with; --capas makes a network that is
// not layered count as a failure.
constexpr Opcion kOpciones[] = {
    {"red", 'r', true},
    {"capas", 0, false},
};

// Neuron counts by type of a well-formed network.
struct Forma {
  std::size_t entradas = 0, ocultas = 0, salidas = 0;
};

// Any type other than input or output is counted as hidden, so the three counts always add up to
// the number of neurons.
Forma formaDe(const RegistrosRed& r) {
  Forma f;
  for (const Neurona& n : r.red.Neuronas) {
    if (n.getTipo() == NeuEntrada) ++f.entradas;
    else if (n.getTipo() == NeuSalida) ++f.salidas;
    else ++f.ocultas;
  }
  return f;
}

// A file is taken for a network when its first line says so or its name ends in
// .RED; otherwise for a pattern file.
bool esRed(const std::string& ruta) {
  // Only the first bytes: the file is read whole, with its kind's bound, once its kind is known.
  std::string inicio = inicioDe(ruta, 8);
  // The lambda takes unsigned char because tolower is undefined for negative values, which a plain
  // char may hold for bytes above 127.
  std::transform(inicio.begin(), inicio.end(), inicio.begin(),
                 [](unsigned char c) { return std::tolower(c); });
  if (inicio == "ze_lormi") return true;
  // An opening parenthesis marks a pattern file and is tested before the name, so such a file is
  // read as patterns even when it is called x.red. The extension decides only when the first bytes
  // settle nothing, as with an empty start.
  if (!inicio.empty() && inicio[0] == '(') return false;
  std::string ext = std::filesystem::path(ruta).extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  return ext == ".red";
}

// Warnings are only shown; they do not change the file's result or the exit status.
void muestraAvisos(Consola& c, const std::string& ruta, const RegistrosRed& r) {
  for (const AvisoRed& aviso : r.avisos) avisa(c, kOrden, ruta, aviso.linea, aviso.texto);
}

// Separates a file that is wrong, which returns a failure, from a correct one that the trainer or
// the simulator would not take, which is only described unless 'exigeCapas' is set.
Fallo verificaRed(Consola& c, const std::string& ruta, bool exigeCapas) {
  RegistrosRed r;
  if (Fallo f = leeRed(ruta, r); !f.ok()) return f;
  muestraAvisos(c, ruta, r);
  if (r.cuentaQueMiente)
    return falla(Salida::RedInvalida, r.cuentaQueMiente->texto, ruta, r.cuentaQueMiente->linea);
  const Forma forma = formaDe(r);
  c.salida << ruta << ": red correcta: " << r.red.Neuronas.size() << " neuronas ("
           << forma.entradas << " de entrada, " << forma.ocultas << " ocultas, " << forma.salidas
           << " de salida), " << r.red.Conexiones.size() << " conexiones\n";
  // Both results are kept instead of returned at once, because their messages complete the trainer
  // and simulator lines below.
  const Fallo capas = compruebaEnCapas(ruta, r, "");
  const Fallo feedForward = compruebaFeedForward(ruta, r, "");
  // An internal error says nothing about the network, so it is returned before any verdict is
  // printed.
  if (capas.codigo == Salida::ErrorInterno) return capas;
  if (feedForward.codigo == Salida::ErrorInterno) return feedForward;
  if (const std::string motivo = sinEntradasOSalidas(forma.entradas, forma.salidas); !motivo.empty()) {
    // The programs load it, but there is nothing to train or propagate in it.
    c.salida << "  entrenador y simulador: la cargan, pero " << motivo
             << ": lormi no la entrena ni la propaga\n";
    return bien();
  }
  c.salida << "  entrenador: " << (capas.ok() ? "la acepta (red en capas)" : "no la acepta: " + capas.mensaje)
           << "\n";
  c.salida << "  simulador: "
           << (feedForward.ok() ? "la simula como red feed-forward o general"
                                : "solo como red general: " + feedForward.mensaje)
           << "\n";
  // The check runs again without the third argument, so the failure returned carries the
  // function's default wording instead of the fragment used above.
  if (exigeCapas && !capas.ok()) return compruebaEnCapas(ruta, r);
  return bien();
}

// 'forma' is null when no --red was given; then only the file itself is checked.
Fallo verificaPatrones(Consola& c, const std::string& ruta, const std::string& rutaRed,
                       const Forma* forma) {
  Patrones p;
  if (Fallo f = leePatrones(ruta, p); !f.ok()) return f;
  c.salida << ruta << ": patrones correctos: " << p.getNumPatrones() << " patrones de "
           << p.getTamPatrones() << " valores\n";
  if (forma == nullptr) return bien();
  const std::size_t necesarios = forma->entradas + forma->salidas;
  // The widths are tested in this order to tell two failures apart. For 2 inputs and 1 output, 1
  // column is too few even to propagate, 2 or 4 columns can be simulated but not used for
  // training, and 3 correspond.
  if (p.getTamPatrones() < forma->entradas)
    return falla(Salida::PatronesInvalidos,
                 "no tiene datos suficientes para la red " + rutaRed + ": " +
                     std::to_string(p.getTamPatrones()) + " valores por patrón y la red tiene " +
                     std::to_string(forma->entradas) + " entradas",
                 ruta);
  if (p.getTamPatrones() != necesarios) {
    // The simulator's view is printed as a note, yet the result is still a failure because the
    // targets do not match.
    c.salida << "  simulador: toma las " << forma->entradas << " primeras columnas como entradas\n";
    return falla(Salida::PatronesInvalidos,
                 "no corresponde a la red " + rutaRed + " para entrenar: " +
                     std::to_string(p.getTamPatrones()) + " valores por patrón y la red necesita " +
                     std::to_string(necesarios) + " (" + std::to_string(forma->entradas) +
                     " entradas + " + std::to_string(forma->salidas) + " salidas)",
                 ruta);
  }
  c.salida << "  corresponden a la red " << rutaRed << ": " << forma->entradas << " entradas y "
           << forma->salidas << " objetivos por patrón\n";
  return bien();
}

}  // namespace

// Checks every file named, even after one fails, and takes the exit status from the first failure.
int ordenVerificar(const std::vector<std::string>& palabras, Consola& c) {
  Argumentos a;
  // SIZE_MAX leaves the number of files without a practical limit; at least one is needed.
  if (int s = leeLinea(c, kOrden, palabras, kOpciones, {{"el archivo que verificar"}, SIZE_MAX}, a);
      s >= 0)
    return s;
  std::optional<Forma> forma;
  const std::string rutaRed = a.valor("red").value_or("");
  // The reference network is read once, and only its counts outlive this block. If it cannot be
  // read the command ends here, since no pattern file could be compared with it.
  if (!rutaRed.empty()) {
    RegistrosRed r;
    if (Fallo f = leeRed(rutaRed, r); !f.ok()) return informa(c, kOrden, f);
    forma = formaDe(r);
  }
  Fallo primero;
  for (const std::string& ruta : a.nombres()) {
    Fallo f = esRed(ruta) ? verificaRed(c, ruta, a.tiene("capas"))
                          : verificaPatrones(c, ruta, rutaRed, forma ? &*forma : nullptr);
    if (f.ok()) continue;
    informa(c, kOrden, f);
    // Later failures are reported but do not replace the first: if the second and third files
    // fail, the status is the second's.
    if (primero.ok()) primero = f;
  }
  return estado(primero);
}

}  // namespace lormi
