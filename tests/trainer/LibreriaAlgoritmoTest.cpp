/*
 * Loads real shared libraries through LibreriaAlgoritmo and checks the result code together with
 * the table of entry pointers. One fake plug-in is complete and the other lacks errorGeneraliza. A
 * table is usable only after Cargada; the failed loads checked here leave its entries null.
 */
#include "anfitrion/LibreriaAlgoritmo.h"

#include <gtest/gtest.h>

#include "tests/trainer/ControlPluginFalso.h"

using namespace murvo;

TEST(LibreriaAlgoritmo, BindsAllSevenEntriesWhateverTheirCase) {
  // Opens the same library first and clears its record, so the calls made through the bound
  // pointers can be read back from 'falso'.
  ControlPluginFalso falso;
  ASSERT_TRUE(falso.listo());
  LibreriaAlgoritmo lib;
  ASSERT_EQ(lib.cargar(kPluginFalso), LibreriaAlgoritmo::Cargada);
  ASSERT_TRUE(lib.cargada());
  const EntradasAlgoritmo& e = lib.entradas();
  EXPECT_EQ(e.inicializaRed("a.RED"), 0);
  e.inicializaPeso();
  EXPECT_EQ(e.inicializaPat("a.PAT", 1), 0);
  float rms = 0, max = 0;
  e.iteracion(&rms, &max);
  EXPECT_FLOAT_EQ(rms, 0.5f);
  EXPECT_FLOAT_EQ(e.errorGeneraliza(), 0.25f);
  e.parametros(nullptr);
  EXPECT_EQ(falso->llamadas,
            (std::vector<std::string>{"inicializaRed a.RED", "inicializaPeso", "inicializaPat 1 a.PAT",
                                      "iteracion", "errorGeneraliza", "parametros"}));
}

TEST(LibreriaAlgoritmo, APluginWithoutTheOptionalEntriesLoadsWithThemLeftEmpty) {
  LibreriaAlgoritmo lib;
  ASSERT_EQ(lib.cargar(kPluginFalso), LibreriaAlgoritmo::Cargada);
  // Null marks an entry the plug-in does not offer, so a caller has to test it before the call.
  EXPECT_EQ(lib.entradas().ponParametros, nullptr);
  EXPECT_EQ(lib.entradas().leeParametros, nullptr);
  EXPECT_EQ(lib.entradas().inicializaPesoSemilla, nullptr);
}

TEST(LibreriaAlgoritmo, RefusesALibraryMissingOnlyErrorGeneraliza) {
  LibreriaAlgoritmo lib;
  EXPECT_EQ(lib.cargar(kPluginIncompleto), LibreriaAlgoritmo::FormatoErroneo);
  EXPECT_FALSE(lib.cargada());
  // This library does have iteracion, yet the table stays empty: one missing required entry
  // rejects them all.
  EXPECT_EQ(lib.entradas().iteracion, nullptr);
}

TEST(LibreriaAlgoritmo, AFileThatIsNoLibraryDoesNotLoad) {
  LibreriaAlgoritmo lib;
  EXPECT_EQ(lib.cargar(RN_FIXTURES_DIR "/no-existe.so"), LibreriaAlgoritmo::NoSeCargo);
  EXPECT_EQ(lib.cargar(RN_EXAMPLES_DIR "/xor.RED"), LibreriaAlgoritmo::NoSeCargo);
}

TEST(LibreriaAlgoritmo, AFailedLoadFreesThePreviousLibrary) {
  LibreriaAlgoritmo lib;
  ASSERT_EQ(lib.cargar(kPluginFalso), LibreriaAlgoritmo::Cargada);
  // The earlier plug-in is not kept as a fallback, so pointers copied from its table must not be
  // used after this call.
  EXPECT_EQ(lib.cargar(kPluginIncompleto), LibreriaAlgoritmo::FormatoErroneo);
  EXPECT_FALSE(lib.cargada());
  EXPECT_EQ(lib.entradas().inicializaRed, nullptr);
}

TEST(LibreriaAlgoritmo, ABareFileNameIsNotLookedUpInTheSystemFolders) {
  // "libc.so.6" exists in the system's folders but not in the working directory.
  LibreriaAlgoritmo lib;
  // dlopen searches the system folders for a name without a slash. Found there, libc would open
  // and give FormatoErroneo instead.
  EXPECT_EQ(lib.cargar("libc.so.6"), LibreriaAlgoritmo::NoSeCargo);
}
