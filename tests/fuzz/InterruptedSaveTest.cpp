// A save killed at any moment leaves the target holding one complete version:
// the old file or the new one, never a mix and never a blank count line.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <thread>

#include "tests/apoyo/CarpetaTemporal.h"
#include "tests/fuzz/Escritores.h"
#include "tests/fuzz/ProcesoHijo.h"

namespace fs = std::filesystem;
using Reloj = std::chrono::steady_clock;

namespace {

constexpr int kMuertes = 40;

class GuardadoInterrumpido : public ::testing::TestWithParam<Escritor> {};

// How long one save of the large document takes here.
Reloj::duration duracionDeUnGuardado(const Escritor& escritor, const fs::path& ruta) {
  auto inicio = Reloj::now();
  escritor.guarda(ruta.string(), 1);
  return Reloj::now() - inicio;
}

bool lineaDeCuentaEnBlanco(const std::string& contenido) {
  return contenido.size() >= 52 && contenido.compare(0, 8, "ZE_Lormi") == 0 &&
         contenido.find_first_not_of(' ', 10) >= 52;
}

TEST_P(GuardadoInterrumpido, LeavesTheOldOrTheNewFileWhole) {
  const Escritor& escritor = GetParam();
  const std::string versiones[2] = {contenidoEsperado(escritor, 0),
                                    contenidoEsperado(escritor, 1)};
  ASSERT_FALSE(versiones[0].empty());
  ASSERT_NE(versiones[0], versiones[1]);
  prueba::CarpetaTemporal dir;
  const fs::path destino = dir / "documento";
  const auto duracion = duracionDeUnGuardado(escritor, dir / "medida");
  fs::remove(dir / "medida");

  int muertasAMitad = 0;
  int vistas[2] = {0, 0};
  for (int i = 0; i < kMuertes; ++i) {
    ASSERT_TRUE(prueba::escribeArchivo(destino, versiones[0]));
    // The child alternates new and old, so any kill lands inside some save.
    pid_t hijo = lanzaProcesoHijo([&] {
      for (int v = 1;; v ^= 1) escritor.guarda(destino.string(), v);
    });
    ASSERT_GT(hijo, 0);
    // Kill points spread over the first three saves, so early, middle and late
    // moments of a save are all hit.
    std::this_thread::sleep_for(duracion * 3 * i / kMuertes);
    ::kill(hijo, SIGKILL);
    ::waitpid(hijo, nullptr, 0);

    const std::string quedo = prueba::leeArchivo(destino);
    SCOPED_TRACE("kill " + std::to_string(i));
    ASSERT_FALSE(lineaDeCuentaEnBlanco(quedo));
    ASSERT_TRUE(quedo == versiones[0] || quedo == versiones[1])
        << "the target holds " << quedo.size() << " bytes that are neither version";
    ++vistas[quedo == versiones[1] ? 1 : 0];
    // A killed save leaves its unfinished file beside the target; count and clear it.
    for (const auto& nombre : dir.entradas())
      if (nombre != "documento") {
        ++muertasAMitad;
        fs::remove(dir / nombre);
      }
  }
  EXPECT_GT(muertasAMitad, 0) << "no kill landed inside a save: the test proved nothing";
  RecordProperty("killed_mid_save", muertasAMitad);
  RecordProperty("old_kept", vistas[0]);
  RecordProperty("new_in_place", vistas[1]);
}

std::string nombreDe(const ::testing::TestParamInfo<Escritor>& info) {
  return info.param.nombre;
}

INSTANTIATE_TEST_SUITE_P(Escritores, GuardadoInterrumpido,
                         ::testing::ValuesIn(escritoresConGuardadoSeguro()), nombreDe);

}  // namespace
