// A generated program, built with the documented compiler line, prints what the
// simulator computes for the same network and inputs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "simulator/model/GeneradorPrograma.h"
#include "tests/apoyo/RegistrosEnUso.h"
#include "tests/simulator/ProgramaCompilado.h"
#include "tests/simulator/RedesDePrueba.h"
#include "core/TextoNumeros.h"

using namespace kelto;

namespace {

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

  // Every way of not loading the network prints why and ends with a nonzero status: a
  // missing file, a file that is no network, a network that is not feed-forward, and
  // a file whose records stop short (a nan weight, a cut).
  struct Caso {
    std::string archivo;  // what xor.RED holds: an example's name, a text, or "" for no file
    std::string salida;
  };
  const std::string noAbre = "\nArchivo con formato erroneo o inexistente ...!!!\n";
  const std::string erroneo = "\n Archivo de Red Neuronal Erroneo....!!!\n";
  const std::string conNan =
      "ZE_Lormi\r\n  2   1\r\n1 0 0 0 0 0 0\r\n2 0 2 0 0 1 1\r\n1 2 nan 0\r\n";
  for (const Caso& c : {Caso{"", noAbre}, Caso{"ZE_Lormi\r\nbasura\r\n", noAbre},
                        Caso{"recurrente.RED", erroneo}, Caso{conNan, erroneo},
                        Caso{conNan.substr(0, conNan.size() - 8), erroneo}}) {
    std::filesystem::remove(carpeta.ruta("xor.RED"));
    if (c.archivo == "recurrente.RED")
      std::filesystem::copy_file(ejemplo(c.archivo.c_str()), carpeta.ruta("xor.RED"));
    else if (!c.archivo.empty())
      carpeta.escribe("xor.RED", c.archivo);
    EXPECT_EQ(ejecuta(carpeta, "./xor", "", EXIT_FAILURE), c.salida) << c.archivo;
  }
}

// A generated program, built with the documented line (no optimisation asked for),
// returns from each vector pass with the upper halves of the registers clear on each
// path: a line added to the program reports their state as it ends, after its
// propagations and its printing.
TEST(ProgramaGenerado, ItsVectorPassesLeaveTheUpperHalvesClear) {
  if (apoyo::mitadesAltasEnUso() < 0) GTEST_SKIP() << "the processor does not report the registers in use";
  prueba::CarpetaTemporal carpeta;
  std::filesystem::copy_file(ejemplo("codificador.RED"), carpeta.ruta("xor.RED"));
  {
    std::ofstream programa(carpeta.ruta("XOR.CPP"), std::ios::binary);
    escribePrograma(programa, carpeta.ruta("xor.RED"), 1);
    programa << "\n#include <cpuid.h>\n#include <cstdio>\n"
                "__attribute__((destructor)) static void informaRegistros() {\n"
                "  unsigned a, b, c, d, bajo, alto;\n"
                "  if (!__get_cpuid_count(0xD, 1, &a, &b, &c, &d) || (a & 4u) == 0) return;\n"
                "  asm volatile(\"xgetbv\" : \"=a\"(bajo), \"=d\"(alto) : \"c\"(1));\n"
                "  std::fprintf(stderr, \"[registros %u]\\n\", bajo & 0x44u);\n"
                "}\n";
  }
  ejecuta(carpeta, lineaCompilacion("XOR.CPP"), "");
  ASSERT_TRUE(std::filesystem::exists(carpeta.ruta("xor")));
  std::string entradas;
  for (int k = 0; k < 8; ++k) entradas += k == 3 ? "1\n" : "0\n";
  for (const char* camino : {"256", "512"}) {
    const std::string salida = ejecuta(carpeta, std::string("KELTO_VECTORES=") + camino + " ./xor", entradas);
    EXPECT_NE(salida.find("[registros 0]"), std::string::npos) << camino << " bits:\n" << salida;
  }
}

}  // namespace
