// A scratch folder of files for one test, removed afterwards.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

class ArchivosDePrueba {
 public:
  ArchivosDePrueba()
      : Carpeta(std::filesystem::temp_directory_path() /
                ("gradel_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    std::filesystem::create_directories(Carpeta);
  }
  ~ArchivosDePrueba() { std::filesystem::remove_all(Carpeta); }
  ArchivosDePrueba(const ArchivosDePrueba&) = delete;
  ArchivosDePrueba& operator=(const ArchivosDePrueba&) = delete;

  // Writes 'texto' as the file 'nombre' and returns its path.
  std::string escribe(const std::string& nombre, const std::string& texto) const {
    std::ofstream(Carpeta / nombre, std::ios::binary) << texto;
    return ruta(nombre);
  }
  std::string ruta(const std::string& nombre) const { return (Carpeta / nombre).string(); }

 private:
  std::filesystem::path Carpeta;
};

// The whole content of a file.
inline std::string leeArchivo(const std::string& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}
