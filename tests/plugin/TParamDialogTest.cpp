/*
 * Checks how the dialog for eta and alpha shows, reads and lays out its two values, and how the
 * text conversions treat odd input. Each dialog test builds an Ejecucion, whose constructor queues
 * one scripted answer and runs the dialog to its end. The test body then only inspects the record,
 * the exit code and the values left behind. The template and conversion tests run no dialog.
 */
#include <gtest/gtest.h>

#include "tests/apoyo/InteraccionGuionada.h"
#include "plugin/motor/ParametrosTexto.h"
#include "plugin/gradel/TParamDialog.h"

namespace gradel {
namespace {

using plat::RespuestaDialogo;

// Runs the dialog on {eta, alpha} with one scripted answer; the record and the values.
struct Ejecucion {
  explicit Ejecucion(RespuestaDialogo respuesta, Estructura inicial = {2.0f, 0.9f})
      : datos(inicial) {
    // The answer has to be queued before Execute, which finds it already waiting.
    guion.respondeDialogo(std::move(respuesta));
    codigo = TParamDialog(nullptr, TParamDialog::kRecurso, &datos).Execute();
  }
  plat::InteraccionGuionada guion;
  Estructura datos;
  int codigo = 0;
};

TEST(TParamDialog, ShowsBothValuesWithFiveDecimals) {
  Ejecucion e(RespuestaDialogo(plat::IdCancelar));
  ASSERT_EQ(e.guion.dialogos.size(), 1u);
  const plat::DialogoRegistrado& d = e.guion.dialogos[0];
  EXPECT_EQ(d.numero, 2000);
  EXPECT_EQ(d.titulo, "Parametros BackPropagation");
  EXPECT_EQ(d.textosAlAbrir.at(1900), "2.00000");
  EXPECT_EQ(d.textosAlAbrir.at(1901), "0.90000");
}

TEST(TParamDialog, OkReadsEightCharactersOfEachEdit) {
  // The cut at eight characters shows in two rows: "0.123456789" is read as 0.123456 and
  // "123456789" as 12345678, which a float still holds exactly.
  struct Caso {
    const char* eta;
    const char* alpha;
    float etaLeida;
    float alphaLeida;
  } casos[] = {
      {"abc", "0.5", 0.0f, 0.5f},
      {"  1.25xyz", "0.123456789", 1.25f, 0.123456f},
      {"+3", "-0.75", 3.0f, -0.75f},
      {"", "123456789", 0.0f, 12345678.0f},
      // Beyond float range reads as no number, as "inf" does: never an infinity.
      {"1e39", "-1e39", 0.0f, 0.0f},
      {"3e38", "1e-50", 3e38f, 0.0f},
  };
  for (const Caso& c : casos) {
    Ejecucion e(RespuestaDialogo(plat::IdOk).conTexto(1900, c.eta).conTexto(1901, c.alpha));
    EXPECT_EQ(e.codigo, plat::IdOk);
    EXPECT_EQ(e.datos.eta, c.etaLeida) << c.eta;
    EXPECT_EQ(e.datos.alpha, c.alphaLeida) << c.alpha;
    EXPECT_EQ(e.guion.sinGuion, 0);
  }
}

TEST(TParamDialog, CancelLeavesTheValuesAndHelpOpensTheDialogsTopic) {
  // Cancel arrives with "7" in the first edit, so an unchanged 0.25 shows that the edited text was
  // dropped.
  Ejecucion e(RespuestaDialogo(plat::IdCancelar)
                  .conAlAbrir([](plat::Dialogo& d) { d.pulsa(plat::IdAyuda); })
                  .conTexto(1900, "7"),
              {0.25f, 0.5f});
  EXPECT_EQ(e.codigo, plat::IdCancelar);
  EXPECT_EQ(e.datos.eta, 0.25f);
  EXPECT_EQ(e.datos.alpha, 0.5f);
  ASSERT_EQ(e.guion.ayudas.size(), 1u);
  EXPECT_EQ(e.guion.ayudas[0], (plat::PedidoAyuda{"gradel.hlp", plat::TipoAyuda::Contexto, 2000}));
}

TEST(TParamDialog, TemplateHoldsThePositionsAndNumbers) {
  plat::Plantilla p = plantillaParametros();
  EXPECT_EQ(p.ancho, 142);
  EXPECT_EQ(p.alto, 114);
  struct Caso {
    int id, x, y, ancho, alto;
  } casos[] = {{1900, 51, 20, 40, 11}, {1901, 51, 45, 40, 11}, {1902, 31, 6, 80, 60},
               {1903, -3, 75, 144, 1}, {1, 10, 85, 32, 20},    {2, 55, 85, 32, 20},
               {998, 100, 85, 32, 20}};
  // The ids are looked up one by one, so the order of the controls in the template is not checked.
  for (const Caso& c : casos) {
    const plat::ControlPlantilla* control = p.control(c.id);
    ASSERT_NE(control, nullptr) << c.id;
    EXPECT_EQ(control->x, c.x) << c.id;
    EXPECT_EQ(control->y, c.y) << c.id;
    EXPECT_EQ(control->ancho, c.ancho) << c.id;
    EXPECT_EQ(control->alto, c.alto) << c.id;
  }
}

TEST(ParametrosTexto, FormsIgnoreTheLocale) {
  EXPECT_EQ(textoParametro(2.0f), "2.00000");
  EXPECT_EQ(textoParametro(0.9f), "0.90000");
  // Rounding to five decimals leaves zero, but the sign stays.
  EXPECT_EQ(textoParametro(-0.000004f), "-0.00000");
  // A comma ends the number, whatever the locale.
  EXPECT_EQ(leeParametro("1,5"), 1.0f);
  EXPECT_EQ(leeParametro("\t.5e1"), 5.0f);
  // A second sign leaves no number to read, hence 0.
  EXPECT_EQ(leeParametro("+-1"), 0.0f);
}

}  // namespace
}  // namespace gradel
