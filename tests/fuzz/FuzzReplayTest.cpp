// Every committed seed and every input a fuzzing run found faulty, replayed
// through its target's check in the normal suite, so a fixed fault stays fixed.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/fuzz/ArchivoFuzz.h"
#include "tests/fuzz/Comprobaciones.h"

namespace fs = std::filesystem;

namespace {

// Runs every file under 'dir' through 'objetivo'; the number of files run.
int repite(const ObjetivoFuzz& objetivo, const fs::path& dir) {
  int archivos = 0;
  if (!fs::is_directory(dir)) return 0;
  for (const auto& e : fs::directory_iterator(dir)) {
    if (!e.is_regular_file() || e.path().filename().string().front() == '.') continue;
    ++archivos;
    EXPECT_EQ(objetivo.comprueba(prueba::leeArchivo(e.path().string())), "") << e.path();
  }
  return archivos;
}

class RepeticionFuzz : public ::testing::TestWithParam<ObjetivoFuzz> {};

TEST_P(RepeticionFuzz, SeedCorpusHoldsEveryProperty) {
  EXPECT_GT(repite(GetParam(), fs::path(RN_FUZZ_DIR) / "corpus" / GetParam().nombre), 0)
      << "the target has no seed corpus";
}

TEST_P(RepeticionFuzz, RegressionsStayFixed) {
  repite(GetParam(), fs::path(RN_REGRESIONES_DIR) / GetParam().nombre);
}

std::string nombreDe(const ::testing::TestParamInfo<ObjetivoFuzz>& info) {
  return info.param.nombre;
}

INSTANTIATE_TEST_SUITE_P(Objetivos, RepeticionFuzz, ::testing::ValuesIn(objetivosFuzz()), nombreDe);

}  // namespace
