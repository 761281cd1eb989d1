// A generated program, built with the documented compiler line, prints what the
// simulator computes for the same network and inputs.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "CarpetaTemporal.h"
#include "GeneradorPrograma.h"
#include "RedesDePrueba.h"
#include "TextoNumeros.h"

namespace {

const std::string kRaiz = std::filesystem::path(RN_EXAMPLES_DIR).parent_path().string();

// The README's command, run from the network's folder, with the repository root
// spelt out instead of "..".
std::string lineaCompilacion(const std::string& programa) {
  std::string carpeta = kRaiz + "/simulator/programa";
  return "g++ -std=c++20 -I " + carpeta + " " + programa + " " + carpeta + "/Vexdraco.cpp " +
         carpeta + "/Kelto.cpp -o xor";
}

// Runs 'comando' in 'carpeta' with 'entrada' on standard input; its standard output.
std::string ejecuta(const prueba::CarpetaTemporal& carpeta, const std::string& comando,
                    const std::string& entrada) {
  std::string archivoEntrada = carpeta.escribe("entrada.txt", entrada);
  std::string orden = "cd '" + carpeta.ruta().string() + "' && " + comando + " < '" +
                      archivoEntrada + "' > salida.txt 2>&1";
  EXPECT_EQ(std::system(orden.c_str()), 0)
      << orden << "\n" << prueba::leeArchivo(carpeta.ruta("salida.txt"));
  return prueba::leeArchivo(carpeta.ruta("salida.txt"));
}

TEST(ProgramaGenerado, CompilesAndPrintsWhatKeltoComputesForXor) {
  prueba::CarpetaTemporal carpeta;
  std::filesystem::copy_file(ejemplo("xor.RED"), carpeta.ruta("xor.RED"));
  {
    std::ofstream programa(carpeta.ruta("XOR.CPP"), std::ios::binary);
    escribePrograma(programa, carpeta.ruta("xor.RED"), 1);
  }
  ejecuta(carpeta, lineaCompilacion("XOR.CPP"), "");
  ASSERT_TRUE(std::filesystem::exists(carpeta.ruta("xor")));

  std::unique_ptr<RedNeuSim> red;
  ASSERT_EQ(cargaRedSim(ejemplo("xor.RED").c_str(), 1, red), CargaOk);
  const float pares[][2] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
  for (const auto& par : pares) {
    red->cambiaSalida(1, par[0]);
    red->cambiaSalida(2, par[1]);
    red->propaga();
    std::string esperado = "\nValor Entrada 1:\nValor Entrada 2:Valor Salida 1 = " +
                           formatoGeneral(red->consultaSalida(5)) + "\n";
    EXPECT_EQ(ejecuta(carpeta, "./xor", formatoGeneral(par[0]) + "\n" + formatoGeneral(par[1]) + "\n"),
              esperado);
  }

  std::filesystem::remove(carpeta.ruta("xor.RED"));
  EXPECT_EQ(ejecuta(carpeta, "./xor", ""), "\nArchivo con formato erroneo o inexistente ...!!!\n");
}

}  // namespace
