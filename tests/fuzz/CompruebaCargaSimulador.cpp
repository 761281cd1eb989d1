#include <memory>
#include <vector>

#include "tests/fuzz/ArchivoFuzz.h"
#include "simulator/model/CargaSimulacion.h"
#include "tests/fuzz/Comprobaciones.h"
#include "core/VerificaRed.h"
#include "core/Vexdraco.h"

using namespace kelto;

namespace {

float valorDe(std::string_view datos, std::size_t i) {
  return datos.empty() ? 0.0f
                       : static_cast<float>(static_cast<unsigned char>(datos[i % datos.size()])) / 255.0f;
}

// Every cell names no neuron, or one that stands in that cell.
std::string compruebaGrilla(RedNeuSim& red) {
  Grilla grilla;
  colocaEnGrilla(red, grilla);
  for (std::int16_t x = -1; x <= kLadoGrilla; ++x)
    for (std::int16_t y = -1; y <= kLadoGrilla; ++y) {
      PosGrilla celda{x, y};
      std::uint16_t id = neuronaEnCelda(grilla, red, celda);
      if (id == 0) continue;
      if (id > red.numNeuronas()) return "a cell names a neuron the network lacks";
      PosGrilla p = red.consulta(id).getPOS();
      if (p.X != x || p.Y != y) return "a cell names a neuron placed elsewhere";
    }
  return {};
}

// Inputs first and outputs last, as a feed-forward network orders (a general one
// has neither counted). When an output feeds a hidden neuron, ordering pulls
// that output into the hidden range; the saved copy then orders differently and
// may be refused as not feed-forward when it is loaded again.
bool particionPorTipo(RedNeuSim& red) {
  const std::uint16_t n = red.numNeuronas();
  if (red.getNumEntradas() == 0 && red.getNumSalidas() == 0) return true;
  for (std::uint16_t id = 1; id <= n; ++id) {
    const std::uint16_t tipo = red.consulta(id).getTipo();
    const bool entrada = id <= red.getNumEntradas();
    const bool salida = id > n - red.getNumSalidas();
    if (entrada != (tipo == NeuEntrada) || salida != (tipo == NeuSalida)) return false;
  }
  return true;
}

std::string compruebaVariante(const std::string& ruta, int feedForw, bool bienFormada,
                              std::string_view datos) {
  std::unique_ptr<RedNeuSim> red;
  const int codigo = cargaRedSim(ruta.c_str(), feedForw, red);
  if (codigo < CargaOk || codigo > CargaArchivoErroneo) return "a load code outside 0 to 3";
  if ((codigo == CargaOk) != (red != nullptr)) return "loaded state and code disagree";
  if (bienFormada != (codigo != CargaArchivoErroneo)) return "load and well-formedness disagree";
  if (!feedForw && bienFormada && codigo != CargaOk) return "a general network refused";
  if (codigo != CargaOk) return {};
  if (std::string fallo = compruebaGrilla(*red); !fallo.empty()) return fallo;

  const std::uint16_t n = red->numNeuronas();
  for (std::uint16_t id = 1; id <= n; ++id) red->cambiaSalida(id, valorDe(datos, id));
  red->cambiaSalida(0, 1.0f);
  red->cambiaSalida(static_cast<std::uint16_t>(n + 1), 1.0f);
  std::vector<float> entradas(red->getNumEntradas() + 1u);
  for (std::size_t i = 0; i < entradas.size(); ++i) entradas[i] = valorDe(datos, i * 7);
  red->propaga(entradas.data());
  if (red->consultaSalida(0) != 0.0f || red->consultaSalida(static_cast<std::uint16_t>(n + 1)) != 0.0f)
    return "an identifier out of range has an output";

  // Written back as a network file, it loads again as the same shape; see
  // particionPorTipo for the networks that only have to be refused cleanly.
  const std::string copia = rutaFuzz("simulada.RED");
  if (!guardaRed(*red, copia.c_str(), kCuentaPlugin)) return "saving the simulated network failed";
  std::unique_ptr<RedNeuSim> otra;
  const int recarga = cargaRedSim(copia.c_str(), feedForw, otra);
  if (!particionPorTipo(*red)) {
    if (recarga == CargaOk || recarga == CargaNoFeedForward) return {};
    return "the saved network is refused as unreadable";
  }
  if (recarga != CargaOk) return "the saved network does not load";
  if (otra->numNeuronas() != n || otra->numConexiones() != red->numConexiones() ||
      otra->getNumEntradas() != red->getNumEntradas() ||
      otra->getNumSalidas() != red->getNumSalidas())
    return "the saved network loads with another shape";
  return {};
}

}  // namespace

std::string compruebaCargaSimulador(std::string_view datos) {
  const std::string ruta = rutaFuzz("entrada.RED");
  if (!prueba::escribeArchivo(ruta, datos)) return "cannot write the input file";
  const bool bienFormada = redBienFormada(ruta.c_str());
  for (int feedForw : {0, 1})
    if (std::string fallo = compruebaVariante(ruta, feedForw, bienFormada, datos); !fallo.empty())
      return (feedForw ? "RedNeuSimBP: " : "RedNeuSim: ") + fallo;
  return {};
}
