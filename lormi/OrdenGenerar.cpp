// lormi generar: the stand-alone C++ program that simulates a network, the same
// bytes as the simulator writes for it.
#include <filesystem>
#include <sstream>

#include "Archivos.h"
#include "CargaRedes.h"
#include "GeneradorPrograma.h"
#include "MismoArchivo.h"
#include "Ordenes.h"

namespace lormi {

namespace {

constexpr const char* kOrden = "generar";
constexpr Opcion kOpciones[] = {
    {"salida", 'o', true},
    {"general", 0, false},
};

}  // namespace

int ordenGenerar(const std::vector<std::string>& palabras, Consola& c) {
  Argumentos a;
  if (int s = leeLinea(c, kOrden, palabras, kOpciones, {{"la red"}, 1}, a); s >= 0) return s;
  if (!a.tiene("salida"))
    return informa(c, kOrden, falla(Salida::Uso, "falta --salida: el archivo .CPP que escribir"));
  const std::string red = a.nombres()[0];
  if (Fallo f = salidasSinConflicto({{red, "la red"}}, {{*a.valor("salida"), "--salida"}}); !f.ok())
    return informa(c, kOrden, f);
  const bool feedForward = !a.tiene("general");
  // The simulator writes the program only for a network it has loaded.
  std::unique_ptr<RedNeuSim> simulada;
  if (Fallo f = cargaParaSimular(red, feedForward, simulada); !f.ok()) return informa(c, kOrden, f);
  std::size_t entradas = 0, salidas = 0;
  for (std::uint16_t id = 1; id <= simulada->numNeuronas(); ++id) {
    entradas += simulada->consulta(id).getTipo() == NeuEntrada;
    salidas += simulada->consulta(id).getTipo() == NeuSalida;
  }
  if (const std::string motivo = sinEntradasOSalidas(entradas, salidas); !motivo.empty())
    return informa(c, kOrden, falla(Salida::RedInvalida, motivo + ": el programa no haría nada", red));
  // The simulator writes the full path its open dialog returned.
  const std::string completa = std::filesystem::absolute(red).lexically_normal().string();
  std::ostringstream programa;
  kelto::escribePrograma(programa, completa, feedForward ? 1 : 0);
  if (Fallo f = escribeSalida(c, *a.valor("salida"), programa.str()); !f.ok())
    return informa(c, kOrden, f);
  return 0;
}

}  // namespace lormi
