// The whole road: a network designed with the editing window's mouse handlers and
// dialogs, saved, trained on XOR through the plug-in's entry points to the error
// limit, then loaded into the simulator's model and run on the four patterns.
#include <algorithm>
#include <vector>

#include "tests/designer/VentanaVexdra.h"

#include "designer/model/ArchivoRedDis.h"
#include "anfitrion/BibliotecaDinamica.h"
#include "simulator/model/CargaSimulacion.h"
#include "anfitrion/contrato/GradelAPI.h"
#include "core/PATRONES.h"
#include "tests/designer/RegistroRed.h"

namespace vexdra {
namespace {

using Lineas = std::vector<std::string>;

class RedDisenada : public VentanaVexdra {
 protected:
  // Sets the threshold of the neuron in (x, y) through the neuron dialog.
  void umbral(TRNWindow& w, int x, int y, const char* valor) {
    w.ejecutaComando(CM_GET_NEURONA);
    guion.respondeDialogo(plat::RespuestaDialogo().conTexto(ID_VALOR, valor));
    clic(w, x, y);
  }
  // Connects (a) to (b) by a drag and sets its weight through the connection dialog.
  void conecta(TRNWindow& w, PosGrilla a, PosGrilla b, const char* peso) {
    w.ejecutaComando(CM_ADD_SINAPSIS);
    arrastra(w, a, b);
    w.ejecutaComando(CM_GET_SINAPSIS);
    guion.respondeDialogo(plat::RespuestaDialogo().conTexto(ID_VALOR, peso));
    arrastra(w, a, b);
  }
  static Lineas ordenadas(Lineas l) {
    std::sort(l.begin(), l.end());
    return l;
  }
};

TEST_F(RedDisenada, DesignedByMouseTrainedThroughThePluginAndRunInTheSimulator) {
  // ---- design: the XOR network of the examples, cell by cell ----
  TRNWindow& w = nueva();
  pon(w, 2, 3, CM_ADD_ENTRADA);
  pon(w, 2, 7, CM_ADD_ENTRADA);
  pon(w, 6, 3, CM_ADD_OCULTA);
  pon(w, 6, 7, CM_ADD_OCULTA);
  pon(w, 10, 5, CM_ADD_SALIDA);
  conecta(w, {2, 3}, {6, 3}, "0.2");
  conecta(w, {2, 3}, {6, 7}, "-0.3");
  conecta(w, {2, 7}, {6, 3}, "0.15");
  conecta(w, {2, 7}, {6, 7}, "0.25");
  conecta(w, {6, 3}, {10, 5}, "-0.2");
  conecta(w, {6, 7}, {10, 5}, "0.1");
  umbral(w, 6, 3, "0.1");
  umbral(w, 6, 7, "-0.1");
  umbral(w, 10, 5, "0.05");

  const std::string disenada = carpeta.ruta("xor_disenada.RED");
  guion.respondeCaja(plat::IdSi);
  guion.respondeArchivo(disenada);
  guion.respondeCaja(plat::IdSi);
  w.ejecutaComando(CM_GUARDAR);
  ASSERT_EQ(w.editor().Modif, 0);
  EXPECT_EQ(guion.sinGuion, 0);
  RedNeuDis leida, ejemplo;
  ASSERT_EQ(cargaRedDis(disenada.c_str(), leida), CargaRed::cargada);
  ASSERT_EQ(cargaRedDis((std::string(RN_EXAMPLES_DIR) + "/xor.RED").c_str(), ejemplo), CargaRed::cargada);
  EXPECT_EQ(registro(leida).Neuronas, registro(ejemplo).Neuronas);
  EXPECT_EQ(ordenadas(registro(leida).Conexiones), ordenadas(registro(ejemplo).Conexiones));

  // ---- training: the plug-in's entry points, bound as the trainer binds them ----
  auto gradel = plat::BibliotecaDinamica::carga(VEXDRA_GRADEL);
  ASSERT_NE(gradel, nullptr);
  auto inicializaRed = reinterpret_cast<FuncInicializaRed>(gradel->GetProcAddress("inicializaRed"));
  auto inicializaPat = reinterpret_cast<FuncInicializaPat>(gradel->GetProcAddress("inicializaPat"));
  auto iteracion = reinterpret_cast<FuncIteracion>(gradel->GetProcAddress("iteracion"));
  auto salvar = reinterpret_cast<FuncSalvar>(gradel->GetProcAddress("salvar"));
  ASSERT_TRUE(inicializaRed && inicializaPat && iteracion && salvar);
  const std::string patrones = std::string(RN_EXAMPLES_DIR) + "/xor.PAT";
  ASSERT_EQ(inicializaRed(disenada.c_str()), 0);
  ASSERT_EQ(inicializaPat(patrones.c_str(), 0), 0);
  const float limite = 0.1f;  // the trainer's error limit: the largest error of a pass
  float rms = 1.0f, maximo = 1.0f;
  int iteraciones = 0;
  while (maximo > limite && iteraciones < 5000) {
    iteracion(&rms, &maximo);
    ++iteraciones;
  }
  ASSERT_LE(maximo, limite) << "after " << iteraciones << " iterations";
  const std::string entrenada = carpeta.ruta("xor_entrenada.RED");
  salvar(entrenada.c_str());

  // ---- simulation: the trained file as a feed-forward network ----
  std::unique_ptr<RedNeuSim> sim;
  ASSERT_EQ(kelto::cargaRedSim(entrenada.c_str(), 1, sim), kelto::CargaOk);
  auto& red = static_cast<RedNeuSimBP&>(*sim);
  ASSERT_EQ(red.getNumEntradas(), 2);
  ASSERT_EQ(red.getNumSalidas(), 1);
  const float casos[4][3] = {{0, 0, 0}, {0, 1, 1}, {1, 0, 1}, {1, 1, 0}};
  for (const auto& c : casos) {
    float entradas[2] = {c[0], c[1]};
    red.propaga(entradas);
    float salida = 0.0f;
    red.salidas(&salida);
    EXPECT_NEAR(salida, c[2], limite + 1e-6f) << c[0] << " xor " << c[1];
  }
}

}  // namespace
}  // namespace vexdra
