// The training plug-ins as lormi runs them, in a process without the windowing
// layer: training never maps Qt, and a plug-in whose dialog library is not beside
// it says so instead of opening a dialog.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "anfitrion/LibreriaAlgoritmo.h"
#include "tests/apoyo/CarpetaTemporal.h"

namespace {

namespace fs = std::filesystem;

const std::string kXorRed = std::string(RN_EXAMPLES_DIR) + "/xor.RED";
const std::string kXorPat = std::string(RN_EXAMPLES_DIR) + "/xor.PAT";
const char* const kBibliotecas[] = {"libGradel.so", "libResiliente.so", "libRapida.so", "libLotes.so"};

// The lines of this process's memory map that name a windowing library.
std::string bibliotecasDeVentanas() {
  std::ifstream mapa("/proc/self/maps");
  std::string linea, halladas;
  while (std::getline(mapa, linea))
    if (linea.find("libQt6") != std::string::npos || linea.find("libplatform") != std::string::npos ||
        linea.find("libDialogosAlgoritmos") != std::string::npos)
      halladas += linea + "\n";
  return halladas;
}

// Loads the library at 'ruta' and trains xor a few iterations and saves it, as
// "lormi entrenar" does.
void entrena(const std::string& ruta, const fs::path& salida) {
  murvo::LibreriaAlgoritmo libreria;
  ASSERT_EQ(libreria.cargar(ruta), murvo::LibreriaAlgoritmo::Cargada);
  const murvo::EntradasAlgoritmo& e = libreria.entradas();
  ASSERT_EQ(e.inicializaRed(kXorRed.c_str()), 0);
  ASSERT_EQ(e.inicializaPat(kXorPat.c_str(), 0), 0);
  e.inicializaPesoSemilla(7);
  float rms = 0, max = 0;
  for (int i = 0; i < 20; ++i) e.iteracion(&rms, &max);
  e.salvar(salida.c_str());
  EXPECT_TRUE(fs::is_regular_file(salida));
}

TEST(AlgoritmosSinVentanas, TrainingMapsNoWindowingLibrary) {
  ASSERT_EQ(bibliotecasDeVentanas(), "") << "the test itself must start without them";
  prueba::CarpetaTemporal carpeta;
  for (const char* b : kBibliotecas) {
    SCOPED_TRACE(b);
    entrena(std::string(RN_ALGORITMOS_DIR) + "/" + b, carpeta / "xor.RED");
    EXPECT_EQ(bibliotecasDeVentanas(), "");
  }
}

// A copy of each plug-in in a folder of its own, without the dialog library: the
// dialogs are looked for beside the plug-in's own file, whatever else is installed.
TEST(AlgoritmosSinVentanas, DialogLibraryMissingBesideThePlugInIsReported) {
  prueba::CarpetaTemporal carpeta;
  for (const char* b : kBibliotecas) {
    SCOPED_TRACE(b);
    const fs::path copia = carpeta / b;
    fs::copy_file(fs::path(RN_ALGORITMOS_DIR) / b, copia);
    murvo::LibreriaAlgoritmo libreria;
    ASSERT_EQ(libreria.cargar(copia.string()), murvo::LibreriaAlgoritmo::Cargada);
    ASSERT_EQ(libreria.entradas().inicializaRed(kXorRed.c_str()), 0);
    testing::internal::CaptureStderr();
    const std::uint16_t codigo = libreria.entradas().parametros(nullptr);
    const std::string dicho = testing::internal::GetCapturedStderr();
    EXPECT_EQ(codigo, 0xFFFF);
    EXPECT_NE(dicho.find("No se puede abrir el diálogo del algoritmo: falta su biblioteca de diálogos " +
                         (fs::canonical(carpeta.ruta()) / "libDialogosAlgoritmos.so.1").string()),
              std::string::npos)
        << dicho;
    EXPECT_EQ(bibliotecasDeVentanas(), "");
  }
}

// The search path is no way in: with the folder that holds the real dialog library
// on LD_LIBRARY_PATH, the copies above still find none beside them. This program runs
// the test above again as a new process, since the loader reads the variable at start.
TEST(AlgoritmosSinVentanas, TheLibrarySearchPathDoesNotLendADialogLibrary) {
  const pid_t hijo = ::fork();
  ASSERT_NE(hijo, -1);
  if (hijo == 0) {
    ::setenv("LD_LIBRARY_PATH", RN_ALGORITMOS_DIR, 1);
    ::execl("/proc/self/exe", "/proc/self/exe",
            "--gtest_filter=AlgoritmosSinVentanas.DialogLibraryMissingBesideThePlugInIsReported",
            static_cast<char*>(nullptr));
    ::_exit(127);
  }
  int estado = 0;
  ASSERT_EQ(::waitpid(hijo, &estado, 0), hijo);
  ASSERT_TRUE(WIFEXITED(estado));
  EXPECT_EQ(WEXITSTATUS(estado), 0);
}

}  // namespace
