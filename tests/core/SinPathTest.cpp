// File names without their directory, as the trainer and the simulator show them.
#include <gtest/gtest.h>

#include "core/SinPath.h"

namespace {

TEST(SinPath, KeepsWhatFollowsTheLastSeparator) {
  struct Caso {
    const char* ruta;
    const char* nombre;
  };
  const Caso casos[] = {
      {"C:\\REDES\\XOR.RED", "XOR.RED"}, {"xor.RED", "xor.RED"},
      {"/home/ana/xor.RED", "xor.RED"},  {"redes\\", ""},
      {"", ""},                           {"a/b\\c.PAT", "c.PAT"},
      {" ", " "},  // the trainer's "no file"
  };
  for (const Caso& c : casos) EXPECT_EQ(sinPath(c.ruta), c.nombre) << c.ruta;
}

}  // namespace
