// A network trained by the plug-in gives the same outputs, to the last bit, in the
// plug-in, in the simulator, in the .SAL file and in the generated program, and
// its outputs stand in the order of its network file in all of them.
#include <gtest/gtest.h>

#include <bit>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "simulator/model/GeneradorPrograma.h"
#include "plugin/motor/ModuloGradel.h"
#include "tests/simulator/ProgramaCompilado.h"
#include "tests/simulator/RedesDePrueba.h"
#include "simulator/model/SalidaPatrones.h"
#include "core/TextoNumeros.h"
#include "core/Vexdraco.h"

using namespace kelto;
using gradel::ModuloGradel;
using gradel::RedNeuEntBP;
using gradel::RedOk;

namespace {

constexpr std::uint16_t kEntradas = 40, kOcultas = 40, kSalidas = 3, kPatrones = 6;

Neurona neuronaEnCelda(std::uint16_t id, std::uint16_t tipo, double umbral) {
  return neurona(id, tipo, umbral, FunLogistica, static_cast<std::int16_t>(id % 30),
                 static_cast<std::int16_t>(id / 30));
}

// 40 inputs, 40 hidden neurons and 3 outputs, each layer fed by the whole layer
// before it: 40 inputs per neuron. Fixed pseudo-random weights, the connections
// listed by source, so that loading has to group them by destination.
RedEnMemoria redEnCapas() {
  std::mt19937 azar(20240611);
  std::uniform_real_distribution<double> peso(-0.3, 0.3);
  RedEnMemoria red;
  std::uint16_t id = 0;
  for (int k = 0; k < kEntradas; ++k) red.add(neuronaEnCelda(++id, NeuEntrada, 0.0));
  for (int k = 0; k < kOcultas; ++k) red.add(neuronaEnCelda(++id, NeuOculta, peso(azar)));
  for (int k = 0; k < kSalidas; ++k) red.add(neuronaEnCelda(++id, NeuSalida, peso(azar)));
  for (std::uint16_t a = 1; a <= kEntradas; ++a)
    for (std::uint16_t b = kEntradas + 1; b <= kEntradas + kOcultas; ++b)
      red.add(conexion(a, b, peso(azar)));
  for (std::uint16_t a = kEntradas + 1; a <= kEntradas + kOcultas; ++a)
    for (std::uint16_t b = kEntradas + kOcultas + 1; b <= id; ++b) red.add(conexion(a, b, peso(azar)));
  return red;
}

// Inputs in quarters, which every reader takes exactly from their text, then targets.
std::vector<std::vector<float>> filas() {
  std::vector<std::vector<float>> f(kPatrones);
  for (int p = 0; p < kPatrones; ++p) {
    for (int k = 0; k < kEntradas; ++k) f[p].push_back(float((k * 7 + p * 3) % 5) / 4.0f);
    for (int k = 0; k < kSalidas; ++k) f[p].push_back((p + k) % 2 ? 0.9f : 0.1f);
  }
  return f;
}

std::string textoPatrones(const std::vector<std::vector<float>>& f) {
  std::string texto;
  for (const auto& fila : f) {
    texto += "(";
    for (float v : fila) texto += " " + formatoGeneral(v);
    texto += " )\r\n";
  }
  return texto;
}

// What the cout of the generated program prints for 'entradas' and 'salidas'.
std::string dialogoPrograma(const std::vector<float>& salidas) {
  std::ostringstream s;
  for (int i = 1; i <= kEntradas; ++i) s << "\nValor Entrada " << i << ":";
  for (std::size_t k = 0; k < salidas.size(); ++k)
    s << "Valor Salida " << k + 1 << " = " << salidas[k] << "\n";
  return s.str();
}

TEST(MismasSalidas, TrainedNetworkGivesTheSameFloatsEverywhere) {
  prueba::CarpetaTemporal carpeta;
  const std::string inicial = carpeta.ruta("inicial.RED");
  RedEnMemoria capas = redEnCapas();
  ASSERT_TRUE(guardaRed(capas, inicial.c_str(), kCuentaDisenador));
  const auto patrones = filas();
  const std::string rutaPat = carpeta.escribe("capas.PAT", textoPatrones(patrones));

  // Trained and saved as the trainer has the plug-in do it.
  const std::string entrenada = carpeta.ruta("capas.RED");
  {
    ModuloGradel entrenador;
    ASSERT_EQ(entrenador.inicializaRed(inicial.c_str()), RedOk);
    entrenador.putParametros({0.5f, 0.5f});
    ASSERT_EQ(entrenador.inicializaPat(rutaPat.c_str(), 0), PatOk);
    float rms = 0.0f, maximo = 0.0f;
    for (int it = 0; it < 5; ++it) entrenador.iteracion(rms, maximo);
    entrenador.salvar(entrenada.c_str());
  }

  ModuloGradel plugin;
  ASSERT_EQ(plugin.inicializaRed(entrenada.c_str()), RedOk);
  RedNeuEntBP& redPlugin = *plugin.red();
  std::unique_ptr<RedNeuSim> simulada;
  ASSERT_EQ(cargaRedSim(entrenada.c_str(), 1, simulada), CargaOk);
  auto& kelto = static_cast<RedNeuSimBP&>(*simulada);
  ASSERT_EQ(kelto.getNumSalidas(), kSalidas);

  std::vector<std::vector<float>> esperadas;
  std::string salEsperado;
  for (const auto& fila : patrones) {
    redPlugin.propaga(fila.data());
    std::vector<float> delPlugin;
    for (std::uint16_t k = 0; k < kSalidas; ++k)
      delPlugin.push_back(redPlugin.neurona(redPlugin.numNeuronas() - kSalidas + k).salida);
    std::vector<float> entradas = fila, deKelto(kSalidas);
    kelto.propaga(entradas.data());
    kelto.salidas(deKelto.data());
    for (std::uint16_t k = 0; k < kSalidas; ++k) {
      // Far from saturation, so that equal floats mean equal sums.
      EXPECT_TRUE(delPlugin[k] > 0.01f && delPlugin[k] < 0.99f) << delPlugin[k];
      EXPECT_EQ(std::bit_cast<std::uint32_t>(deKelto[k]), std::bit_cast<std::uint32_t>(delPlugin[k]))
          << "output " << k + 1 << ": " << deKelto[k] << " in Kelto, " << delPlugin[k] << " trained";
      salEsperado += " " + formatoGeneral(delPlugin[k]) + " ";
    }
    salEsperado += "\r\n";
    esperadas.push_back(delPlugin);
  }

  Patrones pat;
  ASSERT_EQ(pat.readFrom(rutaPat.c_str()), PatOk);
  EXPECT_EQ(propagaPatrones(kelto, pat), salEsperado);

  {
    std::ofstream programa(carpeta.ruta("CAPAS.CPP"), std::ios::binary);
    escribePrograma(programa, entrenada, 1);
  }
  ejecuta(carpeta, lineaCompilacion("CAPAS.CPP"), "");
  // The program chooses its registers as the simulator does; each path is forced.
  for (const char* vectores : {"", "KELTO_VECTORES=0 ", "KELTO_VECTORES=256 ", "KELTO_VECTORES=512 "})
    for (std::size_t p = 0; p < patrones.size(); ++p) {
      std::string entrada;
      for (int k = 0; k < kEntradas; ++k) entrada += formatoGeneral(patrones[p][k]) + "\n";
      EXPECT_EQ(ejecuta(carpeta, std::string(vectores) + "./xor", entrada), dialogoPrograma(esperadas[p]))
          << vectores << "pattern " << p;
    }
}

// -1 + 10 x 0.1 is 0 when the product rounds to a double before it is added, as the
// simulator adds; fused into one multiply-add it would print 5.55112e-17. Fifteen
// outputs fill groups of 8, 4, 2 and 1 lanes, on every path of the program.
TEST(MismasSalidas, TheGeneratedProgramRoundsEachProductOnEveryPath) {
  prueba::CarpetaTemporal carpeta;
  const std::string ruta = carpeta.ruta("diez.RED");
  RedEnMemoria red;
  red.add(neurona(1, NeuEntrada, 0.0, FunLineal, 0, 0));
  red.add(neurona(2, NeuEntrada, 0.0, FunLineal, 1, 0));
  for (std::uint16_t id = 3; id < 18; ++id) {
    red.add(neurona(id, NeuSalida, 0.0, FunLineal, static_cast<std::int16_t>(id), 2));
    red.add(conexion(1, id, -1.0));
    red.add(conexion(2, id, 0.1));
  }
  ASSERT_TRUE(guardaRed(red, ruta.c_str(), kCuentaDisenador));
  {
    std::ofstream programa(carpeta.ruta("DIEZ.CPP"), std::ios::binary);
    escribePrograma(programa, ruta, 1);
  }
  std::string esperado = "\nValor Entrada 1:\nValor Entrada 2:";
  for (int k = 1; k <= 15; ++k) esperado += "Valor Salida " + std::to_string(k) + " = 0\n";
  // Built as documented, and optimised, where the compiler would fuse what it may.
  for (const char* opciones : {"", " -O2"}) {
    ejecuta(carpeta, lineaCompilacion("DIEZ.CPP") + opciones, "");
    for (const char* vectores : {"KELTO_VECTORES=0 ", "KELTO_VECTORES=256 ", "KELTO_VECTORES=512 "})
      EXPECT_EQ(ejecuta(carpeta, std::string(vectores) + "./xor", "1\n10\n"), esperado)
          << vectores << opciones;
  }
}

// The file lists three outputs and then the input that feeds them: moving the
// input to the front must not change which output each target column trains,
// nor the order of the .SAL columns.
TEST(MismasSalidas, OutputsKeepTheFileOrderInTrainingAndInSimulation) {
  prueba::CarpetaTemporal carpeta;
  const std::string ruta = carpeta.ruta("tres.RED");
  RedEnMemoria red = registros({neurona(1, NeuSalida, 0.1, FunLineal, 1, 0),
                                neurona(2, NeuSalida, 0.2, FunLineal, 2, 0),
                                neurona(3, NeuSalida, 0.3, FunLineal, 3, 0),
                                neurona(4, NeuEntrada, 0.0, FunLineal, 4, 0)},
                               {conexion(4, 1, 1.0), conexion(4, 2, 2.0), conexion(4, 3, 3.0)});
  ASSERT_TRUE(guardaRed(red, ruta.c_str(), kCuentaDisenador));
  // The outputs of this input in file order: a pattern that needs no learning.
  const std::string rutaPat = carpeta.escribe("tres.PAT", "( 1 1.1 2.2 3.3 )\r\n");

  ModuloGradel plugin;
  ASSERT_EQ(plugin.inicializaRed(ruta.c_str()), RedOk);
  RedNeuEntBP& entrenada = *plugin.red();
  ASSERT_EQ(entrenada.getNumEntradas(), 1);
  for (std::uint16_t k = 0; k < 3; ++k)
    EXPECT_EQ(entrenada.neurona(1 + k).getPOS().X, k + 1) << "target column " << k + 1;
  ASSERT_EQ(plugin.inicializaPat(rutaPat.c_str(), 0), PatOk);
  float rms = -1.0f, maximo = -1.0f;
  plugin.iteracion(rms, maximo);
  EXPECT_EQ(maximo, 0.0f) << "each target column met the output it belongs to";
  const std::string guardada = carpeta.ruta("guardada.RED");
  plugin.salvar(guardada.c_str());

  Patrones pat;
  ASSERT_EQ(pat.readFrom(rutaPat.c_str()), PatOk);
  for (const std::string& archivo : {ruta, guardada}) {
    std::unique_ptr<RedNeuSim> simulada;
    ASSERT_EQ(cargaRedSim(archivo.c_str(), 1, simulada), CargaOk) << archivo;
    EXPECT_EQ(propagaPatrones(static_cast<RedNeuSimBP&>(*simulada), pat), " 1.1  2.2  3.3 \r\n")
        << archivo;
  }
}

}  // namespace
