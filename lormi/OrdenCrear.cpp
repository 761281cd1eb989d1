// lormi crear: a layered network file from a shape such as 4-6-3.
#include <cstdio>
#include <random>

#include "lormi/Archivos.h"
#include "lormi/Ordenes.h"
#include "lormi/RangosEntrenamiento.h"
#include "lormi/RedEnCapas.h"
#include "core/Vexdraco.h"

namespace lormi {

namespace {

constexpr const char* kOrden = "crear";
constexpr Opcion kOpciones[] = {
    {"salida", 'o', true},
    {"activacion", 'a', true},
    {"semilla", 's', true},
    {"amplitud", 0, true},
    {"silencioso", 'q', false},
};

// Fills 'forma' from the command line and stops at the first fault. Success also means that
// --salida was given and is not "-", which ordenCrear relies on when it reads that value without
// testing it.
Fallo leeOpciones(const Argumentos& a, FormaRed& forma, bool& semillaDada) {
  if (Fallo f = leeForma(a.nombres()[0], forma.capas); !f.ok()) return f;
  // One activation fewer than there are layers, as the input layer has none: 4-6-3 takes two.
  if (Fallo f = leeActivaciones(a.valor("activacion").value_or("logistica"),
                                forma.capas.size() - 1, forma.activaciones);
      !f.ok())
    return f;
  semillaDada = a.tiene("semilla");
  std::uint64_t semilla = 0;
  if (semillaDada) {
    // The upper bound keeps the narrowing to 32 bits below from changing the seed the user gave.
    if (Fallo f = enteroDeOpcion("semilla", *a.valor("semilla"), 0, UINT32_MAX, semilla); !f.ok())
      return f;
  } else {
    semilla = std::random_device{}();
  }
  forma.semilla = static_cast<std::uint32_t>(semilla);
  // Without --amplitud each neuron's range follows from its number of inputs: with 4 of them,
  // weights lie between -0.5 and 0.5.
  forma.porEntradas = !a.tiene("amplitud");
  if (auto amplitud = a.valor("amplitud")) {
    if (Fallo f = realDeOpcion("amplitud", *amplitud, forma.amplitud, kRangoAmplitud); !f.ok())
      return f;
  }
  if (!a.tiene("salida")) return falla(Salida::Uso, "falta --salida: el archivo de red que crear");
  if (*a.valor("salida") == "-")
    return falla(Salida::Uso, "una red se escribe en un archivo, no en la salida estándar");
  return bien();
}

// How the weights were drawn, said in the summary.
std::string reglaDePesos(const FormaRed& forma) {
  if (forma.porEntradas) return "pesos entre ±1/√n, n las entradas de cada neurona";
  char texto[64];
  std::snprintf(texto, sizeof texto, "pesos entre ±%g", forma.amplitud);
  return texto;
}

}  // namespace

int ordenCrear(const std::vector<std::string>& palabras, Consola& c) {
  Argumentos a;
  // leeLinea gives -1 when the command should go on; zero or more is a finished exit status, 0
  // after showing the help.
  if (int s = leeLinea(c, kOrden, palabras, kOpciones, {{"la forma de la red, como 4-6-3"}, 1}, a);
      s >= 0)
    return s;
  FormaRed forma;
  bool semillaDada = false;
  if (Fallo f = leeOpciones(a, forma, semillaDada); !f.ok()) return informa(c, kOrden, f);
  const std::string salida = *a.valor("salida");
  RedEnMemoria red;
  if (Fallo f = construyeRedEnCapas(forma, red); !f.ok()) return informa(c, kOrden, f);
  // The network is built in memory and the target checked before anything is written, so a bad
  // shape or an impossible path is reported without starting the save.
  if (Fallo f = salidaPosible(salida); !f.ok()) return informa(c, kOrden, f);
  // The designer's count layout: this is a designed network, not a trained one.
  if (!guardaRed(red, salida.c_str(), kCuentaDisenador))
    return informa(c, kOrden, falla(Salida::EscrituraFallida,
                                    "no se puede escribir: la escritura no se completó", salida));
  // The seed is printed even when it was drawn at random, so that --semilla can repeat the same
  // network. --silencioso drops only this summary; failures have already returned through informa.
  if (!a.tiene("silencioso"))
    c.salida << salida << ": red " << a.nombres()[0] << " con " << red.Neuronas.size()
             << " neuronas y " << red.Conexiones.size() << " conexiones (semilla "
             << forma.semilla << (semillaDada ? "" : ", elegida al azar") << "; "
             << reglaDePesos(forma) << ")\n";
  return 0;
}

}  // namespace lormi
