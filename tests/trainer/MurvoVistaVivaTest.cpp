// The live view with the real plug-in: it draws the network the trainer holds after
// the iteration, at its own pace, and only when the plug-in can hand it over.
#include <cmath>
#include <filesystem>

#include "core/RedEnMemoria.h"
#include "tests/trainer/VentanaPrueba.h"
#include "core/Vexdraco.h"

using namespace murvo;

namespace {

const std::string kGradel = RN_ALGORITMOS_DIR "/libGradel.so";
const std::string kEjemplos = RN_EXAMPLES_DIR;

using VistaViva = VentanaPrueba;

RedEnMemoria leeRed(const std::string& ruta) {
  RedEnMemoria r;
  RedNeuDisco archivo(ruta.c_str(), RedNeuDisco::entrada, 0);
  archivo.copiar(r);
  return r;
}

// The trainer's network as the plug-in saves it now.
RedEnMemoria redDelEntrenador(MurvorenaWindow& w, const std::string& nombre) {
  const std::string ruta = rutaTemporal(nombre);
  EXPECT_TRUE(w.Salvar(ruta));
  RedEnMemoria r = leeRed(ruta);
  std::filesystem::remove(ruta);
  return r;
}

void mismosPesos(const RedEnMemoria& vista, const RedEnMemoria& archivo) {
  ASSERT_EQ(vista.Conexiones.size(), archivo.Conexiones.size());
  ASSERT_EQ(vista.Neuronas.size(), archivo.Neuronas.size());
  // The file holds 6 significant digits.
  for (std::size_t k = 0; k < vista.Conexiones.size(); ++k) {
    const double p = vista.Conexiones[k].getPeso();
    EXPECT_NEAR(p, archivo.Conexiones[k].getPeso(), 1e-5 * std::fabs(p) + 1e-9) << k;
  }
  for (std::size_t i = 0; i < vista.Neuronas.size(); ++i) {
    const double u = vista.Neuronas[i].getUmbral();
    EXPECT_NEAR(u, archivo.Neuronas[i].getUmbral(), 1e-5 * std::fabs(u) + 1e-9) << i;
  }
}

}  // namespace

TEST_F(VistaViva, DrawsTheWeightsTheTrainerHasAfterTheIteration) {
  if (!std::filesystem::exists(kGradel)) GTEST_SKIP() << "the plug-in is not built: " << kGradel;
  eligeAlgoritmo(kGradel);
  w->ejecutaComando(CM_VISTA_VIVA);
  ASSERT_NE(w->VistaViva, nullptr);
  EXPECT_EQ(w->VistaViva->aviso(), "No hay red cargada.");

  cargaRed(kEjemplos + "/xor.RED", plat::IdNo);
  cargaPatrones(kEjemplos + "/xor.PAT");
  const RedEnMemoria antes = w->VistaViva->red();
  mismosPesos(antes, redDelEntrenador(*w, "cargada.RED"));
  EXPECT_EQ(w->VistaViva->aviso(), "");

  // The first iteration of the run redraws at once, from the weights it left.
  w->ejecutaComando(CM_ENTRENAR);
  const int dibujos = w->VistaViva->dibujos();
  tictac(1);
  EXPECT_EQ(w->VistaViva->dibujos(), dibujos + 1);
  mismosPesos(w->VistaViva->red(), redDelEntrenador(*w, "tras-una.RED"));
  EXPECT_NE(w->VistaViva->red().Conexiones[0].getPeso(), antes.Conexiones[0].getPeso());

  // The next ticks come sooner than the view's pace: no redraw.
  tictac(3);
  EXPECT_EQ(w->VistaViva->dibujos(), dibujos + 1);

  // The response map shows the same network, and the run's end redraws it.
  w->VistaViva->ejecutaComando(vistas::CM_VISTA_RESPUESTA);
  EXPECT_EQ(w->VistaViva->tipo(), vistas::TipoVista::Respuesta);
  EXPECT_EQ(w->VistaViva->aviso(), "");
  w->ejecutaComando(CM_PARAR);
  guion.respondeDialogo(plat::RespuestaDialogo().conTexto(1902, "1"));
  w->ejecutaComando(CM_LIMITES);
  entrena();
  mismosPesos(w->VistaViva->red(), redDelEntrenador(*w, "al-final.RED"));
  EXPECT_EQ(guion.sinGuion, 0);
}

TEST_F(VistaViva, APlugInThatCannotHandItsWeightsOverGivesNoLiveView) {
  eligeAlgoritmo();  // the fake plug-in, with the seven entries alone
  guion.respondeCaja(plat::IdOk);
  w->ejecutaComando(CM_VISTA_VIVA);
  EXPECT_EQ(w->VistaViva, nullptr);
  ASSERT_EQ(guion.cajas.size(), 1u);
  EXPECT_EQ(guion.cajas[0].texto,
            "El algoritmo de entrenamiento no entrega sus pesos: no hay vista en vivo.");
}

TEST_F(VistaViva, AnOpenViewSaysSoWhenTheNextPlugInCannotHandItsWeightsOver) {
  if (!std::filesystem::exists(kGradel)) GTEST_SKIP() << "the plug-in is not built: " << kGradel;
  eligeAlgoritmo(kGradel);
  w->ejecutaComando(CM_VISTA_VIVA);
  eligeAlgoritmo();
  EXPECT_EQ(w->VistaViva->aviso(), "No hay red cargada.");
  cargaRed();
  ASSERT_EQ(w->estado().HayRed, 1);
  EXPECT_EQ(w->VistaViva->aviso(),
            "El algoritmo de entrenamiento no entrega sus pesos: no hay vista en vivo.");
}

TEST(RitmoVista, RedrawsAtOnceThenAtMostOncePerPeriod) {
  RitmoVista ritmo(std::chrono::milliseconds(250));
  const RitmoVista::Reloj::time_point t0{};
  using std::chrono::milliseconds;
  EXPECT_TRUE(ritmo.toca(t0 + milliseconds(1000)));
  EXPECT_FALSE(ritmo.toca(t0 + milliseconds(1050)));
  EXPECT_FALSE(ritmo.toca(t0 + milliseconds(1249)));
  EXPECT_TRUE(ritmo.toca(t0 + milliseconds(1250)));
  ritmo.reinicia();
  EXPECT_TRUE(ritmo.toca(t0 + milliseconds(1260)));
}
