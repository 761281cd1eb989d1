// The well-formedness check every loader runs on a network file.
#include <gtest/gtest.h>

#include "tests/core/ArchivosDePrueba.h"
#include "core/VerificaRed.h"

namespace {

TEST(RedBienFormada, AcceptsOnlyFilesThatKeepTheStoredInvariants) {
  struct Caso {
    const char* fixture;
    bool bienFormada;
  };
  const Caso casos[] = {
      {"tres_dos.RED", true},
      {"tres_dos_lf.RED", true},
      {"tres_dos_disenador.RED", true},
      {"cinco_siete_plugin.RED", true},
      {"ids_desordenados.RED", false},  // IDs 1, 3, 2
      {"conexion_fuera.RED", false},    // a connection to neuron 4 of 3
      {"conexion_cero.RED", false},     // a connection from neuron 0
      {"celda_fuera.RED", false},       // column 30
      {"celda_negativa.RED", false},    // row -1
      {"corta.RED", false},             // one connection fewer than announced
      {"sin_cuentas.RED", false},       // count line of blanks only
      {"no_existe.RED", false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.fixture);
    EXPECT_EQ(redBienFormada(prueba::fixture(c.fixture).c_str()), c.bienFormada);
  }
}

TEST(VerificadorRed, ChecksEachRecordAgainstTheAnnouncedCount) {
  VerificadorRed v(2);
  v.add(Neurona(1, 0, NeuEntrada, 0, PosGrilla{0, 0}));
  v.add(Neurona(2, 0, NeuSalida, 0, PosGrilla{29, 29}));
  v.add(Conexion(1, 2, 0.5, 0));
  v.add(Conexion(2, 2, 0.5, 0));  // a self loop is a well-formed connection
  EXPECT_TRUE(v.correcta());
  EXPECT_EQ(v.numNeuronas(), 2);
  EXPECT_EQ(v.numConexiones(), 2);
  v.add(Neurona(3, 0, NeuOculta, 0, PosGrilla{1, 1}));  // one more than announced
  EXPECT_FALSE(v.correcta());

  VerificadorRed w(2);
  w.add(Neurona(1, 0, NeuEntrada, 0, PosGrilla{0, 0}));
  w.add(Neurona(2, 0, NeuSalida, 0, PosGrilla{0, 1}));
  w.add(Conexion(1, 3, 0.5, 0));
  EXPECT_FALSE(w.correcta());
}

}  // namespace
