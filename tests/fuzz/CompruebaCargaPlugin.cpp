#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <system_error>

#include "tests/fuzz/ArchivoFuzz.h"
#include "tests/fuzz/Comprobaciones.h"
#include "plugin/motor/ModuloGradel.h"
#include "core/RedEnMemoria.h"

using gradel::ModuloGradel;
using gradel::RedNeuEntBP;
using gradel::RedFormatoIncompatible;
using gradel::RedNoMulticapa;
using gradel::RedOk;

namespace {

// Two rows that fit the network, their values taken from the input's bytes.
std::string patronesQueEncajan(std::uint32_t tam, std::string_view datos) {
  std::ostringstream s;
  for (std::uint32_t fila = 0; fila < 2; ++fila) {
    s << '(';
    for (std::uint32_t k = 0; k < tam; ++k) {
      unsigned char b = datos.empty() ? 0 : static_cast<unsigned char>(datos[(fila * tam + k) % datos.size()]);
      s << ' ' << (b & 1);
    }
    s << " )\r\n";
  }
  return s.str();
}

// Inputs first and outputs last, as a layered network orders.
bool particionPorTipo(RedNeuEntBP& red) {
  const std::uint16_t n = red.numNeuronas();
  for (std::uint16_t p = 0; p < n; ++p) {
    const std::uint16_t tipo = red.neurona(p).getTipo();
    const bool entrada = p < red.getNumEntradas();
    const bool salida = p >= n - red.getNumSalidas();
    if (entrada != (tipo == NeuEntrada) || salida != (tipo == NeuSalida)) return false;
  }
  return true;
}

// True when every threshold and weight of 'red' is a finite number.
bool todoFinito(RedNeu& red) {
  RedEnMemoria registros;
  red.copiar(registros);
  return std::all_of(registros.Neuronas.begin(), registros.Neuronas.end(),
                     [](const Neurona& n) { return std::isfinite(n.getUmbral()); }) &&
         std::all_of(registros.Conexiones.begin(), registros.Conexiones.end(),
                     [](const Conexion& c) { return std::isfinite(c.getPeso()); });
}

}  // namespace

// The host keeps its pattern sets when it loads another network and may train
// before loading them again: a set made for the XOR network must never be read
// past its rows by whatever network comes next, nor the other way round.
std::string compruebaCambioDeRed(const std::string& ruta) {
  ModuloGradel modulo;
  float rms = 0.0f, maximo = 0.0f;
  if (modulo.inicializaRed(RN_REFERENCIAS_DIR "/xor.RED") != RedOk ||
      modulo.inicializaPat(RN_REFERENCIAS_DIR "/xor.PAT", 0) != PatOk ||
      modulo.inicializaPat(RN_REFERENCIAS_DIR "/xor.PAT", 1) != PatOk)
    return "the XOR example does not load";
  modulo.inicializaRed(ruta.c_str());
  modulo.iteracion(rms, maximo);
  modulo.errorGeneraliza();
  modulo.inicializaRed(RN_REFERENCIAS_DIR "/xor.RED");
  modulo.iteracion(rms, maximo);
  modulo.errorGeneraliza();
  return {};
}

std::string compruebaCargaPlugin(std::string_view datos) {
  const std::string ruta = rutaFuzz("entrada.RED");
  if (!prueba::escribeArchivo(ruta, datos)) return "cannot write the input file";
  if (std::string fallo = compruebaCambioDeRed(ruta); !fallo.empty()) return fallo;
  ModuloGradel modulo;
  const std::uint16_t codigo = modulo.inicializaRed(ruta.c_str());
  if (codigo > RedFormatoIncompatible) return "inicializaRed answered a code outside 0 to 3";
  if ((codigo == RedOk) != (modulo.red() != nullptr)) return "loaded state and code disagree";
  if (codigo != RedOk) return {};
  RedNeuEntBP& red = *modulo.red();
  const std::uint32_t tam = std::uint32_t{red.getNumEntradas()} + red.getNumSalidas();
  if (tam > red.numNeuronas()) return "more inputs and outputs than neurons";

  // One training step on a small set, as the trainer's first tick runs it.
  if (tam > 0 && 2 * tam <= kMaxValoresPatrones) {
    const std::string rutaPat = rutaFuzz("entrena.PAT");
    if (!prueba::escribeArchivo(rutaPat, patronesQueEncajan(tam, datos)))
      return "cannot write patterns";
    if (modulo.inicializaPat(rutaPat.c_str(), 0) != PatOk) return "a fitting set was refused";
    if (modulo.inicializaPat(rutaPat.c_str(), 1) != PatOk) return "a fitting set was refused";
    float rms = -1.0f, maximo = -1.0f;
    modulo.iteracion(rms, maximo);
    modulo.errorGeneraliza();
  }

  // What the plug-in saves, it loads again as the same shape of network. When an
  // output feeds a hidden neuron, ordering pulls that output into the hidden
  // range; the saved copy then orders differently on its reload and may be
  // refused there as not layered, which is all that can be asked of it.
  const std::string copia = rutaFuzz("entrenada.RED");
  std::error_code ec;
  std::filesystem::remove(copia, ec);
  modulo.salvar(copia.c_str());
  // A network that diverged in training is not saved: no reader would take its file.
  if (!todoFinito(red))
    return std::filesystem::exists(copia) ? "a network holding a nan or an infinity was saved" : "";
  ModuloGradel otro;
  const std::uint16_t recarga = otro.inicializaRed(copia.c_str());
  if (!particionPorTipo(red)) {
    if (recarga == RedOk || recarga == RedNoMulticapa) return {};
    return "the saved network is refused as unreadable";
  }
  if (recarga != RedOk) return "the saved network does not load";
  RedNeuEntBP& recargada = *otro.red();
  if (recargada.numNeuronas() != red.numNeuronas() ||
      recargada.numConexiones() != red.numConexiones() ||
      recargada.getNumEntradas() != red.getNumEntradas() ||
      recargada.getNumSalidas() != red.getNumSalidas())
    return "the saved network loads with another shape";
  return {};
}
