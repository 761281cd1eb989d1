#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "Vexdraco.h"

namespace {

std::string leeTodo(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

TEST(RedNeuDisco, EmptyNetworkWrittenByPluginIs54Bytes) {
  auto ruta = std::filesystem::temp_directory_path() / "rn_vacia.RED";
  {
    RedNeuDisco f(ruta.c_str(), RedNeuDisco::salida, 0, kCuentaPlugin);
    ASSERT_EQ(f.getAbierto(), 1);
    EXPECT_TRUE(f.terminar());
  }
  std::string esperado = "ZE_Lormi\r\n  0   0" + std::string(35, ' ') + "\r\n";
  EXPECT_EQ(leeTodo(ruta), esperado);
  std::filesystem::remove(ruta);
}

}  // namespace
