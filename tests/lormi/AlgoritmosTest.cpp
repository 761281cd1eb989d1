// lormi entrenar with the algorithms beside it: short names, named parameters, the
// help that lists them.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/apoyo/CarpetaTemporal.h"
#include "tests/lormi/EjecucionLormi.h"

namespace {

using prueba::CarpetaTemporal;

const std::string kEjemplos = RN_EXAMPLES_DIR;

// A folder with the encoder network and its patterns.
struct CarpetaCodificador : CarpetaTemporal {
  // copy_file throws when an example is missing, so the test fails here and not later as a
  // puzzling exit code from lormi.
  CarpetaCodificador() {
    std::filesystem::copy_file(kEjemplos + "/codificador.RED", ruta("c.RED"));
    std::filesystem::copy_file(kEjemplos + "/codificador.PAT", ruta("c.PAT"));
  }
  // Trains with seed 3 and a limit of 2000 iterations. The result goes to s.RED inside this
  // folder, which is where the refusal test looks for it.
  Ejecucion entrena(std::vector<std::string> mas) const {
    std::vector<std::string> linea{"entrenar", "c.RED", "c.PAT", "-o", "s.RED", "-s", "3", "-n", "2000"};
    // The caller's options come last, after the fixed ones, so a test may give one of them again,
    // as EtaAndAlfaReachLotesByName does with -n.
    linea.insert(linea.end(), mas.begin(), mas.end());
    return ejecutaLormi(ruta(), linea);
  }
};

TEST(EntrenarAlgoritmos, ShortNamesTrainAndSayTheirParameters) {
  // 'parametros' is the text the run must print. For resiliente it shows eta+ 1.3, the value given
  // on the command line, and not the 1.2 that the help lists as its default.
  struct Caso {
    const char* nombre;
    const char* parametros;
  } casos[] = {
      {"resiliente", "eta+ 1.3, eta- 0.5, delta_min 0, delta_max 50, delta0 0.1"},
      {"RAPIDA", "mu 1.75, decaimiento -1e-04, eta 0.7"},
      {"lotes", "eta 2, alfa 0.9"},
  };
  for (const Caso& c : casos) {
    CarpetaCodificador carpeta;
    // All three cases first get eta+=1.3. It is accepted in one and must be refused in the other
    // two, which then train again without it.
    const Ejecucion e = carpeta.entrena({"-a", c.nombre, "-e", "0.2", "--parametro", "eta+=1.3"});
    if (std::string(c.nombre) != "resiliente") {
      // eta+ is Resiliente's alone: the others name what they have.
      EXPECT_EQ(e.codigo, 2) << c.nombre;
      EXPECT_NE(e.errores.find("no tiene el parámetro «eta+» (tiene: "), std::string::npos) << e.errores;
      const Ejecucion sin = carpeta.entrena({"-a", c.nombre, "-e", "0.2"});
      ASSERT_EQ(sin.codigo, 0) << sin.errores;
      EXPECT_NE(sin.salida.find(c.parametros), std::string::npos) << sin.salida;
      // Ending on the error limit of 0.2, and not on the 2000 iterations, is what shows that the
      // algorithm really learned.
      EXPECT_NE(sin.salida.find("el error máximo llegó al límite"), std::string::npos) << sin.salida;
      continue;
    }
    ASSERT_EQ(e.codigo, 0) << e.errores;
    EXPECT_NE(e.salida.find(c.parametros), std::string::npos) << e.salida;
    EXPECT_NE(e.salida.find("el error máximo llegó al límite"), std::string::npos) << e.salida;
  }
}

TEST(EntrenarAlgoritmos, BadParametersAndNamesAreRefusedBeforeTraining) {
  // Code 2 stands for a bad option or value, 8 for an algorithm that is not there. The alfa case,
  // 0.9995, lies just above the top of its range, 0.999.
  struct Caso {
    std::vector<std::string> opciones;
    int codigo;
    const char* mensaje;
  } casos[] = {
      {{"-a", "resiliente", "-p", "eta-=3"}, 2, "«eta-» va de 0 a 1 (Reduccion del paso)"},
      {{"-a", "resiliente", "-p", "eta-"}, 2, "--parametro espera NOMBRE=VALOR con un número: «eta-»"},
      {{"-a", "resiliente", "-p", "=3"}, 2, "--parametro espera NOMBRE=VALOR"},
      {{"-a", "lotes", "--alfa", "0.9995"}, 2, "«alfa» va de 0 a 0.999"},
      {{"-a", "nada"}, 8, "(los que hay: gradel, lotes, rapida, resiliente)"},
  };
  for (const Caso& c : casos) {
    CarpetaCodificador carpeta;
    const Ejecucion e = carpeta.entrena(c.opciones);
    EXPECT_EQ(e.codigo, c.codigo) << c.mensaje << "\n" << e.errores;
    EXPECT_NE(e.errores.find(c.mensaje), std::string::npos) << e.errores;
    // No output file may exist after a refusal.
    EXPECT_FALSE(std::filesystem::exists(carpeta.ruta("s.RED")));
  }
}

// --eta and --alfa reach a library without the pair entry through its named ones.
TEST(EntrenarAlgoritmos, EtaAndAlfaReachLotesByName) {
  CarpetaCodificador carpeta;
  // Three iterations are enough: only the printed parameters matter here, and running out of
  // iterations still ends with code 0.
  const Ejecucion e = carpeta.entrena({"-a", "lotes", "--eta", "1.5", "--alfa", "0.5", "-n", "3"});
  ASSERT_EQ(e.codigo, 0) << e.errores;
  EXPECT_NE(e.salida.find("eta 1.5, alfa 0.5"), std::string::npos) << e.salida;
}

// evaluar's runs set --eta by name too, and refuse it where the algorithm has none.
TEST(EntrenarAlgoritmos, EvaluarSetsEtaByNameOrRefusesIt) {
  CarpetaCodificador carpeta;
  // The line ends in a bare -a, so each copy below is completed by pushing just the algorithm's
  // name.
  const std::vector<std::string> linea{"evaluar", "4-2-4", "c.PAT", "--pliegues", "2", "-n", "20", "-e", "0",
                                       "--eta", "0.5", "-a"};
  std::vector<std::string> lotes = linea, resiliente = linea;
  lotes.push_back("lotes");
  resiliente.push_back("resiliente");
  const Ejecucion bien = ejecutaLormi(carpeta.ruta(), lotes);
  EXPECT_EQ(bien.codigo, 0) << bien.errores;
  const Ejecucion mal = ejecutaLormi(carpeta.ruta(), resiliente);
  EXPECT_EQ(mal.codigo, 8) << mal.errores;
  EXPECT_NE(mal.errores.find("el algoritmo no aceptó --eta y --alfa"), std::string::npos) << mal.errores;
}

TEST(EntrenarAlgoritmos, HelpListsTheAlgorithmsWithTheirParameters) {
  CarpetaTemporal c;
  const Ejecucion e = ejecutaLormi(c.ruta(), {"entrenar", "--ayuda"});
  ASSERT_EQ(e.codigo, 0);
  // The texts hold line breaks and indentation, so the layout is checked with the values: each
  // parameter must stand under its own algorithm's name.
  for (const char* texto : {"  gradel\n      eta=2  Rata Aprendizaje\n      alfa=0.9  Momento\n",
                            "  resiliente\n      eta+=1.2  Aumento del paso, de 1 a 10\n",
                            "      delta0=0.1  Primer paso, de 0 a 1000\n", "  rapida\n      mu=1.75",
                            "  lotes\n      eta=2  Rata Aprendizaje, de 0 a 100\n"})
    EXPECT_NE(e.salida.find(texto), std::string::npos) << texto << "\n" << e.salida;
}

}  // namespace
