#include <gtest/gtest.h>

#include "plugin/porlotes/DialogoRegla.h"
#include "plugin/porlotes/ReglaResiliente.h"
#include "tests/apoyo/InteraccionGuionada.h"

namespace gradel {
namespace {

using plat::RespuestaDialogo;

// The title also heads the refusal boxes, and the last field is the book that Help asks for.
const DescripcionAlgoritmo kDescripcion{"Parametros Resiliente", 2001, "resiliente.hlp"};

// Runs the dialog on the rule's values with one scripted answer.
struct Ejecucion {
  explicit Ejecucion(RespuestaDialogo respuesta) {
    for (const ParametroRegla& p : regla.parametros()) valores.push_back(p.valor);
    // The answer must be queued before Execute, which consumes it while the constructor is still
    // running.
    guion.respondeDialogo(std::move(respuesta));
    codigo = DialogoRegla(nullptr, kDescripcion, regla, &valores).Execute();
  }
  plat::InteraccionGuionada guion;
  ReglaResiliente regla;
  std::vector<float> valores;
  int codigo = 0;
};

TEST(DialogoRegla, ShowsEveryParameterUnderItsLabel) {
  Ejecucion e(RespuestaDialogo(plat::IdCancelar));
  ASSERT_EQ(e.guion.dialogos.size(), 1u);
  const plat::DialogoRegistrado& d = e.guion.dialogos[0];
  EXPECT_EQ(d.numero, 2001);
  EXPECT_EQ(d.titulo, "Parametros Resiliente");
  EXPECT_EQ(d.textosAlAbrir.at(1900), "1.20000");
  EXPECT_EQ(d.textosAlAbrir.at(1901), "0.50000");
  EXPECT_EQ(d.textosAlAbrir.at(1904), "0.10000");
  const plat::Plantilla p = plantillaRegla(kDescripcion, e.regla);
  ASSERT_NE(p.control(1904), nullptr);
  // y grows downwards: the last edit must end above the OK button, and the button within the
  // template's height.
  EXPECT_LT(p.control(1904)->y + p.control(1904)->alto, p.control(plat::IdOk)->y);
  EXPECT_LE(p.control(plat::IdOk)->y + p.control(plat::IdOk)->alto, p.alto);
}

TEST(DialogoRegla, OkTakesValuesWithinLimitsAndRefusesTheOthers) {
  struct Caso {
    const char* campo;
    const char* texto;
    bool aceptado;
    const char* mensaje;
  } casos[] = {
      {"1900", "1.5", true, ""},
      {"1901", "abc", true, ""},  // no number reads 0, within [0, 1]
      {"1901", "1.5", false, "Reduccion del paso debe estar entre 0.00000 y 1.00000"},
      {"1902", "60", false, "El paso minimo no puede superar al paso maximo"},
  };
  for (const Caso& c : casos) {
    Ejecucion e(RespuestaDialogo(plat::IdOk).conTexto(std::stoi(c.campo), c.texto));
    EXPECT_EQ(e.codigo, c.aceptado ? plat::IdOk : plat::IdCancelar) << c.texto;
    if (c.aceptado) {
      EXPECT_TRUE(e.guion.cajas.empty());
      // Edit ids count from 1900, so "1901" is valores[1]. std::stof throws on "abc", hence the
      // "0" in its place.
      EXPECT_EQ(e.valores[std::stoi(c.campo) - 1900], std::stof(c.texto[0] == 'a' ? "0" : c.texto));
    } else {
      ASSERT_EQ(e.guion.cajas.size(), 1u);
      EXPECT_EQ(e.guion.cajas[0].texto, c.mensaje);
      EXPECT_EQ(e.guion.cajas[0].titulo, "Parametros Resiliente");
      EXPECT_EQ(e.valores[1], 0.5f);  // nothing taken
    }
  }
}

TEST(DialogoRegla, HelpOpensTheAlgorithmsBook) {
  // The Help press happens while the dialog opens; the scripted Cancel then closes it.
  Ejecucion e(RespuestaDialogo(plat::IdCancelar).conAlAbrir([](plat::Dialogo& d) { d.pulsa(plat::IdAyuda); }));
  ASSERT_EQ(e.guion.ayudas.size(), 1u);
  EXPECT_EQ(e.guion.ayudas[0], (plat::PedidoAyuda{"resiliente.hlp", plat::TipoAyuda::Contenido, 0}));
}

}  // namespace
}  // namespace gradel
