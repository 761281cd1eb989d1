// A GoogleTest fixture with a scratch folder of its own for each test.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "tests/apoyo/CarpetaTemporal.h"

namespace prueba {

// A test fixture with a scratch folder of its own.
class ConCarpetaTemporal : public ::testing::Test {
 protected:
  std::string ruta(const std::string& nombre) const { return carpeta.ruta(nombre); }
  std::size_t cuantosArchivos() const { return carpeta.cuantosArchivos(); }

  CarpetaTemporal carpeta;
};

}  // namespace prueba
