/*
 * Drives the simulator window through scripted dialogs and checks its two picture views, the
 * weight diagram and the response map. The fixture in VentanaKelto.h owns the window 'w', the
 * script 'guion' and a scratch folder. A test queues its answers on the script, then runs the
 * command that uses them, and reads the result from the views the window holds and the boxes the
 * script recorded. The last test needs no window: it calls the map dialog's field check directly.
 */
#include <gtest/gtest.h>

#include <QImage>

#include <fstream>
#include <iterator>

#include "simulator/vistas/ui/DialogoMapa.h"
#include "simulator/vistas/model/GeometriaPesos.h"
#include "tests/simulator/VentanaKelto.h"

using kelto::CM_DIAGRAMA_PESOS;
using kelto::CM_MAPA_RESPUESTA;
using vistas::TipoVista;

namespace {

// A file that cannot be opened gives an empty string, because the stream's iterator is then at its
// end from the start. The refused .bmp save below relies on this.
std::string leeArchivo(const std::string& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), {}};
}

}  // namespace

using KeltoVistas = VentanaKelto;

TEST_F(KeltoVistas, TheViewsNeedANetworkAndFollowEveryNetworkLoaded) {
  EXPECT_FALSE(habilitado(CM_DIAGRAMA_PESOS));
  EXPECT_FALSE(habilitado(CM_MAPA_RESPUESTA));
  // Run although its menu item is disabled: the command itself must create no view.
  w->ejecutaComando(CM_DIAGRAMA_PESOS);
  EXPECT_EQ(w->VistaPesos, nullptr);

  carga(RN_EXAMPLES_DIR "/xor_entrenada.RED");
  EXPECT_TRUE(habilitado(CM_DIAGRAMA_PESOS));
  w->ejecutaComando(CM_DIAGRAMA_PESOS);
  w->ejecutaComando(CM_MAPA_RESPUESTA);
  ASSERT_NE(w->VistaPesos, nullptr);
  ASSERT_NE(w->VistaRespuesta, nullptr);
  EXPECT_EQ(w->VistaPesos->tipo(), TipoVista::Pesos);
  EXPECT_EQ(w->VistaPesos->aviso(), "");
  EXPECT_EQ(w->VistaRespuesta->aviso(), "");
  EXPECT_EQ(w->VistaPesos->red().Conexiones.size(), 6u);

  // A reload redraws both from the new network.
  carga(RN_EXAMPLES_DIR "/codificador.RED");
  // Exactly two: one drawing when the view opened and one for this load.
  EXPECT_EQ(w->VistaPesos->dibujos(), 2);
  EXPECT_EQ(w->VistaRespuesta->dibujos(), 2);
  EXPECT_EQ(w->VistaPesos->red().Neuronas.size(), w->simulacion().RedNeuronal->numNeuronas());
  EXPECT_EQ(w->VistaRespuesta->aviso(), "");

  // A general network has no response map, and the window says so.
  carga(RN_EXAMPLES_DIR "/recurrente.RED", plat::IdNo);
  EXPECT_EQ(w->VistaRespuesta->aviso(), "El mapa de respuesta necesita una red FeedForward.");
  EXPECT_EQ(w->VistaPesos->aviso(), "");
  EXPECT_EQ(guion.sinGuion, 0);
}

TEST_F(KeltoVistas, AClosedViewOpensAgainAndTheMainWindowClosesItsViews) {
  carga(RN_EXAMPLES_DIR "/xor_entrenada.RED");
  w->ejecutaComando(CM_DIAGRAMA_PESOS);
  // Closing leaves the pointer set. The view object stays and reports its state through
  // destruida(), so a non-null pointer does not mean an open view.
  w->VistaPesos->ejecutaComando(vistas::CM_VISTA_CERRAR);
  EXPECT_TRUE(w->VistaPesos->destruida());
  w->ejecutaComando(CM_DIAGRAMA_PESOS);
  EXPECT_FALSE(w->VistaPesos->destruida());
  w->ejecutaComando(CM_MAPA_RESPUESTA);
  w->WMDestroy();
  EXPECT_TRUE(w->VistaPesos->destruida());
  EXPECT_TRUE(w->VistaRespuesta->destruida());
}

TEST_F(KeltoVistas, ThePictureGoesToTheClipboardAndToPngAndSvgFiles) {
  carga(RN_EXAMPLES_DIR "/xor_entrenada.RED");
  w->ejecutaComando(CM_DIAGRAMA_PESOS);
  vistas::VentanaVista& v = *w->VistaPesos;
  v.ejecutaComando(vistas::CM_VISTA_COPIAR);
  ASSERT_EQ(guion.portapapeles.size(), 1u);
  EXPECT_EQ(guion.portapapeles[0].width(), v.lamina().ancho);

  // The upper-case ending checks that .SVG is taken like .svg.
  const std::string png = carpeta.ruta("pesos.png"), svg = carpeta.ruta("pesos.SVG");
  guion.respondeArchivo(png);
  v.ejecutaComando(vistas::CM_VISTA_GUARDAR);
  // A PNG file starts with the byte 0x89 and then the letters PNG, hence the offset of 1. On an
  // empty file substr(1, 3) throws, which fails the test too.
  EXPECT_EQ(leeArchivo(png).substr(1, 3), "PNG");
  guion.respondeArchivo(svg);
  v.ejecutaComando(vistas::CM_VISTA_GUARDAR);
  EXPECT_NE(leeArchivo(svg).find("<svg"), std::string::npos);

  // Another ending is refused with its message, and nothing is written.
  const std::string otro = carpeta.ruta("pesos.bmp");
  guion.respondeArchivo(otro);
  guion.respondeCaja(plat::IdOk);
  v.ejecutaComando(vistas::CM_VISTA_GUARDAR);
  ASSERT_EQ(guion.cajas.size(), 2u);  // the load's question, then this
  EXPECT_EQ(guion.cajas[1].texto, "Termine el nombre en .png o en .svg.");
  EXPECT_TRUE(leeArchivo(otro).empty());
}

TEST_F(KeltoVistas, TheWindowShowsTheWeightUnderThePointer) {
  carga(RN_EXAMPLES_DIR "/xor_entrenada.RED");
  w->ejecutaComando(CM_DIAGRAMA_PESOS);
  vistas::VentanaVista& v = *w->VistaPesos;
  // Size and paint come first: the pixel checked below is read from the surface that UpdateWindow
  // brings up to date.
  v.ponTamanoCliente(600, 400);
  v.UpdateWindow();
  // The picture is on the window: a red square where the first weight (+20) lies.
  const vistas::DiagramaPesos d = vistas::diagramaDe(v.red());
  const vistas::GeometriaPesos g = vistas::geometriaDe(d);
  const plat::Rect celda = vistas::celdaDe(g, 0, 0, 0);
  const plat::Punto medio{(celda.left + celda.right) / 2, (celda.top + celda.bottom) / 2};
  EXPECT_EQ(QColor(v.superficie().pixel(medio.x, medio.y)), QColor(255, 0, 0));
  v.WMMouseMove(medio, medio, false);
  EXPECT_EQ(v.textoPuntero(), "Conexión 1 (2,3) → 3 (6,3): peso 20");
}

TEST_F(KeltoVistas, TheMapDialogChoosesTheInputsTheOutputAndTheHeldValues) {
  carga(RN_EXAMPLES_DIR "/codificador.RED");
  w->ejecutaComando(CM_MAPA_RESPUESTA);
  vistas::VentanaVista& v = *w->VistaRespuesta;
  const std::size_t n = v.red().Neuronas.size();
  // A bad field keeps the dialog open with its message; the good answer then closes it.
  guion.respondeDialogo(plat::RespuestaDialogo(plat::IdOk)
                            .conTexto(vistas::ID_MAPA_X, "2")
                            .conTexto(vistas::ID_MAPA_Y, "2"));
  guion.respondeCaja(plat::IdOk);
  v.ejecutaComando(vistas::CM_VISTA_MAPA);
  ASSERT_EQ(guion.cajas.size(), 2u);
  EXPECT_EQ(guion.cajas[1].texto, "Elija dos entradas distintas.");
  EXPECT_EQ(v.eleccion().y, 1u);

  // The fields count from 1 and the choice from 0, so "3" and "1" become x = 2 and y = 0. The
  // output field takes a neuron number: n, the last neuron, becomes position 3 among the outputs.
  // The held values need one number per input, four here.
  guion.respondeDialogo(plat::RespuestaDialogo(plat::IdOk)
                            .conTexto(vistas::ID_MAPA_X, "3")
                            .conTexto(vistas::ID_MAPA_Y, "1")
                            .conTexto(vistas::ID_MAPA_NEURONA, std::to_string(n))
                            .conTexto(vistas::ID_MAPA_FIJAS, "0, 0, 0, 1"));
  v.ejecutaComando(vistas::CM_VISTA_MAPA);
  EXPECT_EQ(v.eleccion().x, 2u);
  EXPECT_EQ(v.eleccion().y, 0u);
  EXPECT_EQ(v.eleccion().salida, std::optional<std::size_t>(3));
  EXPECT_EQ(v.eleccion().fijas, (std::vector<float>{0, 0, 0, 1}));
}

TEST(DialogoMapa, FieldsAreCheckedBeforeTheyAreTaken) {
  struct Caso {
    const char *x, *y, *neurona, *fijas, *error;
  };
  // An empty error means the fields were accepted. With 3 inputs and output neurons 5 to 6, neuron
  // "4" is refused and "6" taken, while an empty neuron or an empty list of held values is
  // allowed. Spaces around the commas of that list do no harm.
  const Caso casos[] = {
      {"1", "2", "", "", ""},
      {"0", "2", "", "", "Las entradas van de 1 a 3."},
      {"1", "4", "", "", "Las entradas van de 1 a 3."},
      {"1", "x", "", "", "Las entradas van de 1 a 3."},
      {"2", "2", "", "", "Elija dos entradas distintas."},
      {"1", "2", "4", "", "Las neuronas de salida van de 5 a 6."},
      {"1", "2", "6", "", ""},
      {"1", "2", "", "1,2", "Dé un valor fijo para cada una de las 3 entradas."},
      {"1", "2", "", "1,a,2", "Los valores fijos son números separados por comas."},
      {"1", "2", "", "1, 2 ,0.5", ""},
  };
  for (const Caso& c : casos) {
    // Fresh for each case, so that nothing an accepted case stored reaches the next. The limits
    // are set before the call because the ranges come from them.
    vistas::DatosMapa d;
    d.numEntradas = 3;
    d.primeraSalida = 5;
    d.ultimaSalida = 6;
    EXPECT_EQ(vistas::leeDatosMapa(c.x, c.y, c.neurona, c.fijas, d), c.error)
        << c.x << " " << c.y << " " << c.neurona << " " << c.fijas;
  }
}
