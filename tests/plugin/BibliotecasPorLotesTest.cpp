// The three batch libraries, loaded by path and bound the way the trainer and lormi
// bind a plug-in: the seven entries, the seeded weights and the named parameters.
#include <gtest/gtest.h>

#include <string>

#include "anfitrion/LibreriaAlgoritmo.h"
#include "anfitrion/contrato/ParametrosNombrados.h"
#include "tests/apoyo/CarpetaTemporal.h"
#include "tests/plugin/EntradasGradel.h"

namespace {

const std::string kXorRed = std::string(RN_EXAMPLES_DIR) + "/xor.RED";
const std::string kXorPat = std::string(RN_EXAMPLES_DIR) + "/xor.PAT";

struct Algoritmo {
  const char* biblioteca;
  std::vector<std::string> parametros;
};

const Algoritmo kAlgoritmos[] = {
    {"libResiliente.so", {"eta+", "eta-", "delta_min", "delta_max", "delta0"}},
    {"libRapida.so", {"mu", "decaimiento", "eta"}},
    {"libLotes.so", {"eta", "alfa"}},
    {"libGradel.so", {"eta", "alfa"}},
};

std::string ruta(const char* biblioteca) { return std::string(RN_ALGORITMOS_DIR) + "/" + biblioteca; }

TEST(BibliotecasPorLotes, LoadAsPluginsAndLearnXor) {
  for (const Algoritmo& a : kAlgoritmos) {
    SCOPED_TRACE(a.biblioteca);
    murvo::LibreriaAlgoritmo libreria;
    ASSERT_EQ(libreria.cargar(ruta(a.biblioteca)), murvo::LibreriaAlgoritmo::Cargada);
    const murvo::EntradasAlgoritmo& e = libreria.entradas();
    ASSERT_NE(e.inicializaPesoSemilla, nullptr);
    EXPECT_EQ(e.inicializaRed("/no/existe.RED"), 3);
    EXPECT_EQ(e.errorGeneraliza(), 0.5f);
    ASSERT_EQ(e.inicializaRed(kXorRed.c_str()), 0);
    ASSERT_EQ(e.inicializaPat(kXorPat.c_str(), 0), 0);
    ASSERT_EQ(e.inicializaPat(kXorPat.c_str(), 1), 0);
    e.inicializaPesoSemilla(3);
    float rms = 0, max = 0, primero = 0;
    for (int i = 0; i < 3000; ++i) {
      e.iteracion(&rms, &max);
      if (i == 0) primero = rms;
    }
    EXPECT_LT(rms, primero);
    // The generalization set is the training set: measured alike on the same weights.
    const float generaliza = e.errorGeneraliza();
    EXPECT_GT(generaliza, 0.0f);
    EXPECT_LT(generaliza, primero);
  }
}

// Listing and setting by name, letter case aside; limits refused; values a new
// network's own, back to the defaults on the next load.
TEST(BibliotecasPorLotes, NamedParametersListSetAndRefuse) {
  for (const Algoritmo& a : kAlgoritmos) {
    SCOPED_TRACE(a.biblioteca);
    auto biblioteca = plat::BibliotecaDinamica::carga(ruta(a.biblioteca));
    ASSERT_TRUE(biblioteca);
    auto parametro = entrada<FuncParametro>(*biblioteca, "parametro");
    auto inicializaRed = entrada<FuncInicializaRed>(*biblioteca, "inicializaRed");
    ASSERT_NE(parametro, nullptr);
    ParametroAlgoritmo info{};
    std::vector<std::string> nombres;
    for (std::uint16_t i = 0; parametro(nullptr, i, 0, &info) == PARAMETRO_HECHO; ++i)
      nombres.push_back(info.nombre);
    EXPECT_EQ(nombres, a.parametros);
    const std::string primero = a.parametros[0];
    EXPECT_EQ(parametro(primero.c_str(), 0, 1.1f, nullptr), PARAMETRO_SIN_RED);
    ASSERT_EQ(inicializaRed(kXorRed.c_str()), 0);
    ASSERT_EQ(parametro(nullptr, 0, 0, &info), PARAMETRO_HECHO);
    const float inicial = info.valor;
    EXPECT_EQ(parametro("no-existe", 0, 1.0f, nullptr), PARAMETRO_NO_EXISTE);
    EXPECT_EQ(parametro(nullptr, 99, 0, &info), PARAMETRO_NO_EXISTE);
    std::string mayusculas = primero;
    for (char& c : mayusculas) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    ASSERT_EQ(parametro(mayusculas.c_str(), 0, 1.1f, &info), PARAMETRO_HECHO);
    EXPECT_EQ(info.valor, 1.1f);
    if (info.maximo < 1e30f) {
      EXPECT_EQ(parametro(primero.c_str(), 0, info.maximo * 2 + 1, nullptr), PARAMETRO_FUERA);
    }
    ASSERT_EQ(inicializaRed(kXorRed.c_str()), 0);
    ASSERT_EQ(parametro(nullptr, 0, 0, &info), PARAMETRO_HECHO);
    EXPECT_EQ(info.valor, inicial);
  }
}

// A set that fits the network's inputs only is refused as Gradel refuses it.
TEST(BibliotecasPorLotes, PatternsThatDoNotFitAreRefused) {
  prueba::CarpetaTemporal carpeta;
  const std::string pat = carpeta.escribe("solo.PAT", "(0 0)\n(1 1)\n");
  for (const char* b : {"libResiliente.so", "libRapida.so", "libLotes.so"}) {
    murvo::LibreriaAlgoritmo libreria;
    ASSERT_EQ(libreria.cargar(ruta(b)), murvo::LibreriaAlgoritmo::Cargada);
    ASSERT_EQ(libreria.entradas().inicializaRed(kXorRed.c_str()), 0);
    EXPECT_EQ(libreria.entradas().inicializaPat(pat.c_str(), 0), 5) << b;
    float rms = -1, max = -1;
    libreria.entradas().iteracion(&rms, &max);  // nothing to train: left alone
    EXPECT_EQ(rms, -1.0f);
  }
}

}  // namespace
