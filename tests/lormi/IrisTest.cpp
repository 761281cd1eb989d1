// Iris end to end, as a shell user goes: import the shipped data scaled with a
// held-out quarter, create a 4-6-3 network, train it from a seed to an error,
// propagate the held-out set with its accuracy, and build the generated program,
// whose outputs must be the .SAL file's.
#include <gtest/gtest.h>

#include <sstream>

#include "tests/apoyo/CarpetaTemporal.h"
#include "tests/lormi/EjecucionLormi.h"

using prueba::CarpetaTemporal;
using prueba::leeArchivo;

namespace {

const std::string kRaiz = std::filesystem::path(RN_EXAMPLES_DIR).parent_path().string();

// The values of each line of a .SAL file, as written.
std::vector<std::vector<std::string>> valoresSal(const std::string& sal) {
  std::vector<std::vector<std::string>> lineas;
  std::istringstream s(sal);
  for (std::string linea; std::getline(s, linea);) {
    std::istringstream valores(linea);
    lineas.emplace_back();
    for (std::string v; valores >> v;) lineas.back().push_back(v);
  }
  return lineas;
}

// The input values of each pattern, as written in the pattern file.
std::vector<std::vector<std::string>> entradasPat(const std::string& pat, std::size_t entradas) {
  std::vector<std::vector<std::string>> filas;
  std::istringstream s(pat);
  for (std::string linea; std::getline(s, linea);) {
    std::istringstream valores(linea.substr(1, linea.find(')') - 1));
    filas.emplace_back();
    for (std::string v; filas.back().size() < entradas && valores >> v;) filas.back().push_back(v);
  }
  return filas;
}

TEST(IrisDeExtremoAExtremo, ImportCreateTrainPropagateAndTheGeneratedProgramAgree) {
  CarpetaTemporal c;
  std::filesystem::copy_file(std::string(RN_EXAMPLES_DIR) + "/iris.csv", c.ruta("iris.csv"));
  auto corre = [&](const std::vector<std::string>& argumentos) {
    const Ejecucion e = ejecutaLormi(c.ruta(), argumentos);
    EXPECT_EQ(e.codigo, 0) << argumentos[0] << ": " << e.errores;
    return e;
  };

  Ejecucion e = corre({"importar", "iris.csv", "--clase", "5", "--escala", "0:1", "--dividir",
                       "0.75", "-o", "ent.PAT", "-g", "gen.PAT"});
  EXPECT_NE(e.salida.find("ent.PAT: 113 patrones de 7 valores"), std::string::npos) << e.salida;
  EXPECT_NE(e.salida.find("gen.PAT: 37 patrones de 7 valores"), std::string::npos) << e.salida;
  corre({"crear", "4-6-3", "-o", "iris.RED", "-s", "7", "-q"});
  e = corre({"entrenar", "iris.RED", "ent.PAT", "-g", "gen.PAT", "-o", "entrenada.RED", "-n",
             "20000", "-e", "0.3", "--eta", "0.1", "--alfa", "0.9", "-s", "7"});
  EXPECT_NE(e.salida.find("el error máximo llegó al límite"), std::string::npos) << e.salida;

  e = corre({"propagar", "entrenada.RED", "gen.PAT", "-o", "gen.SAL"});
  const std::size_t aciertos = e.salida.find("aciertos: ");
  ASSERT_NE(aciertos, std::string::npos) << e.salida;
  EXPECT_NE(e.salida.find(" de 37 (", aciertos), std::string::npos) << e.salida;
  EXPECT_GE(std::stoi(e.salida.substr(aciertos + 10)), 34) << e.salida;  // above 90 % of them

  corre({"generar", "entrenada.RED", "-o", "IRIS.CPP"});
  const std::string programa = kRaiz + "/simulator/programa";
  const Ejecucion compilacion = ejecutaEn(
      c.ruta(), "/bin/sh",
      {"-c", "g++ -std=c++20 -w -I " + programa + " IRIS.CPP " + programa + "/Vexdraco.cpp " +
                 programa + "/Kelto.cpp -o iris"});
  ASSERT_EQ(compilacion.codigo, 0) << compilacion.errores;

  const auto sal = valoresSal(leeArchivo(c.ruta("gen.SAL")));
  const auto entradas = entradasPat(leeArchivo(c.ruta("gen.PAT")), 4);
  ASSERT_EQ(sal.size(), 37u);
  ASSERT_EQ(entradas.size(), 37u);
  for (std::size_t p = 0; p < entradas.size(); ++p) {
    std::string valores;
    for (const std::string& v : entradas[p]) valores += v + "\n";
    const Ejecucion corrida = ejecutaEn(c.ruta(), c.ruta("iris"), {}, valores);
    ASSERT_EQ(corrida.codigo, 0) << corrida.errores;
    std::vector<std::string> impresas;
    std::istringstream s(corrida.salida);
    // "Valor Salida k = v", after the input prompts.
    for (std::string linea; std::getline(s, linea);)
      if (std::size_t k = linea.find("Valor Salida "); k != std::string::npos)
        impresas.push_back(linea.substr(linea.find(" = ", k) + 3));
    EXPECT_EQ(impresas, sal[p]) << "pattern " << p + 1;
  }
}

}  // namespace
