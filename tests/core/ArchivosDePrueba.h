// File helpers for the core tests: whole-file reads and writes as bytes, and a
// scratch folder of its own for each test.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace prueba {

namespace fs = std::filesystem;

// The whole file as bytes; empty when it cannot be read.
inline std::string leeTodo(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

// Replaces the file with exactly these bytes.
inline void escribeTodo(const fs::path& p, const std::string& bytes) {
  std::ofstream f(p, std::ios::binary | std::ios::trunc);
  f << bytes;
}

// A fixture under tests/fixtures/core/.
inline fs::path fixture(const std::string& nombre) {
  return fs::path(RN_CORE_FIXTURES_DIR) / nombre;
}

// CR LF line ends for text written with "\n" in the tests.
inline std::string conCRLF(const std::string& texto) {
  std::string r;
  for (char c : texto) {
    if (c == '\n') r += '\r';
    r += c;
  }
  return r;
}

// A fresh folder per test; ctest runs tests as parallel processes, so the name
// carries the process and the test.
class CarpetaTemporal : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    Carpeta = fs::temp_directory_path() /
              ("rn_core_" + std::to_string(::getpid()) + "_" + info->test_suite_name() + "_" +
               info->name());
    fs::remove_all(Carpeta);
    fs::create_directories(Carpeta);
  }
  void TearDown() override {
    std::error_code ec;
    fs::permissions(Carpeta, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(Carpeta, ec);
  }
  // A path inside the folder.
  std::string ruta(const std::string& nombre) const { return (Carpeta / nombre).string(); }
  // The names in the folder, to see that no temporary file was left behind.
  std::size_t cuantosArchivos() const {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(Carpeta), {}));
  }

  fs::path Carpeta;
};

}  // namespace prueba
