// The neuron and connection dialogs on their records.
#include <gtest/gtest.h>

#include "designer/model/ComandosVexdra.h"
#include "designer/ui/DIACONEX.h"
#include "designer/ui/DIANEURO.h"
#include "tests/apoyo/InteraccionGuionada.h"
#include "tests/apoyo/PruebaQt.h"

namespace vexdra {
namespace {

// Runs each dialog against a queued answer, then checks what it showed on opening and what it left
// in the Neurona or Conexion it was given by pointer. The answer has to be queued before Execute,
// which takes its marks, texts and selections and returns its closing button: IdOk unless the
// answer names IdCancelar. What the dialogs showed is gathered in guion.dialogos and the help
// requests in guion.ayudas, both in order of execution. The records outlive their dialogs, so a
// later dialog on the same record starts from what the earlier one stored.
TEST(TNeuronaDialogTest, OpensOnTheRecordsChoicesAndKeepsTheListUnsorted) {
  plat::InteraccionGuionada guion;
  Neurona n(3, -0.25, NeuOculta, FunLineal, {});
  guion.respondeDialogo(plat::RespuestaDialogo(plat::IdCancelar));
  EXPECT_EQ(TNeuronaDialog(nullptr, "DIANEURONA", &n).Execute(), plat::IdCancelar);
  ASSERT_EQ(guion.dialogos.size(), 1u);
  // A reference into guion.dialogos, so its checks all come before the next Execute, which records
  // another dialog.
  const plat::DialogoRegistrado& d = guion.dialogos[0];
  EXPECT_EQ(d.plantilla, "DIANEURONA");
  EXPECT_EQ(d.numero, 2);
  EXPECT_EQ(d.titulo, "NEURONA");
  EXPECT_TRUE(d.marcasAlAbrir.at(ID_OCULTA));
  EXPECT_FALSE(d.marcasAlAbrir.at(ID_ENTRADA));
  EXPECT_FALSE(d.marcasAlAbrir.at(ID_FIJAR));
  // The index is the activation's own number only while the list keeps its insertion order.
  // Sorted, the five "Función" entries would come first and "Lineal" would be at 5 instead of 2.
  EXPECT_EQ(d.seleccionesAlAbrir.at(ID_FUNCION), 2);
  EXPECT_EQ(d.textosAlAbrir.at(ID_VALOR), "-0.250000");

  std::vector<std::string> entradas;
  // The callback runs while the dialog is open, the moment at which its list can be read; the
  // entries are copied out to be compared afterwards.
  guion.respondeDialogo(plat::RespuestaDialogo(plat::IdCancelar).conAlAbrir([&](plat::Dialogo& dl) {
    entradas = dl.entradasLista(ID_FUNCION);
  }));
  TNeuronaDialog(nullptr, "DIANEURONA", &n).Execute();
  EXPECT_EQ(entradas, (std::vector<std::string>{"Logística", "Tangh", "Lineal", "Función 4",
                                                "Función 5", "Función 6", "Función 7", "Función 8"}));
  const plat::Plantilla p = plantillaNeurona();
  EXPECT_EQ(p.ancho, 140);
  EXPECT_EQ(p.alto, 123);
}

TEST(TNeuronaDialogTest, OkReadsElevenCharactersAndFijarSetsOnlyTheFlag) {
  plat::InteraccionGuionada guion;
  struct Caso {
    const char* texto;
    double umbral;
  };
  // Beyond double range reads as no number; beyond float range is a threshold still.
  for (Caso c : {Caso{"1e-3", 0.001}, Caso{"abc", 0.0}, Caso{"0.1234567890", 0.123456789},
                 Caso{"1e309", 0.0}, Caso{"-1e309", 0.0}, Caso{"1e39", 1e39}}) {
    // A new neuron for each text, with threshold 5.0, so that an expected 0.0 shows the dialog
    // wrote it.
    Neurona n(1, 5.0, NeuEntrada, FunLogistica, {});
    guion.respondeDialogo(plat::RespuestaDialogo().conTexto(ID_VALOR, c.texto));
    EXPECT_EQ(TNeuronaDialog(nullptr, "DIANEURONA", &n).Execute(), plat::IdOk);
    EXPECT_EQ(n.getUmbral(), c.umbral) << c.texto;
    EXPECT_EQ(n.getFijoUmbral(), 0);
  }
  Neurona n(1, 5.0, NeuEntrada, FunLogistica, {});
  // With ID_FIJAR marked the "7" is ignored: the threshold stays 5.0 and the flag alone becomes 1.
  guion.respondeDialogo(plat::RespuestaDialogo().conMarca(ID_FIJAR, true).conTexto(ID_VALOR, "7"));
  TNeuronaDialog(nullptr, "DIANEURONA", &n).Execute();
  EXPECT_EQ(n.getUmbral(), 5.0);
  EXPECT_EQ(n.getFijoUmbral(), 1);

  // Type and activation go into the record at once, even if the dialog is then cancelled.
  guion.respondeDialogo(plat::RespuestaDialogo(plat::IdCancelar)
                            .conMarca(ID_SALIDA, true)
                            .conSeleccion(ID_FUNCION, 1));
  TNeuronaDialog(nullptr, "DIANEURONA", &n).Execute();
  EXPECT_EQ(n.getTipo(), NeuSalida);
  EXPECT_EQ(n.getFuncActiva(), FunTangh);
  EXPECT_EQ(guion.sinGuion, 0);
}

TEST(TConexionDialogTest, OpensOnTheWeightAndOkReadsItUnlessFixed) {
  plat::InteraccionGuionada guion;
  Conexion c(1, 2, 0.5, 1);
  // The record opens fixed, but the mark as it stands at OK decides: once cleared, "-2" is read as
  // the weight and the flag goes to 0.
  guion.respondeDialogo(plat::RespuestaDialogo().conMarca(ID_FIJAR, false).conTexto(ID_VALOR, "-2"));
  EXPECT_EQ(TConexionDialog(nullptr, "DIACONEXION", &c).Execute(), plat::IdOk);
  const plat::DialogoRegistrado& d = guion.dialogos[0];
  EXPECT_EQ(d.plantilla, "DIACONEXION");
  EXPECT_EQ(d.numero, 1);
  EXPECT_EQ(d.titulo, "CONEXION");
  EXPECT_TRUE(d.marcasAlAbrir.at(ID_FIJAR));
  EXPECT_EQ(d.textosAlAbrir.at(ID_VALOR), "0.500000");
  EXPECT_EQ(c.getPeso(), -2.0);
  EXPECT_EQ(c.getFija(), 0);
  // Marked again, so the "9" is dropped and the weight stays at the -2 of the first run.
  guion.respondeDialogo(plat::RespuestaDialogo().conMarca(ID_FIJAR, true).conTexto(ID_VALOR, "9"));
  TConexionDialog(nullptr, "DIACONEXION", &c).Execute();
  EXPECT_EQ(c.getPeso(), -2.0);
  EXPECT_EQ(c.getFija(), 1);
  EXPECT_EQ(plantillaConexion().ancho, 132);
  EXPECT_EQ(plantillaConexion().alto, 90);
}

TEST(DialogosVexdraTest, TheHelpButtonsOpenTheirOwnFilesAtTheSameTopic) {
  plat::InteraccionGuionada guion;
  Neurona n;
  Conexion c;
  // Help is pressed while the dialog is open; the scripted answer then cancels it.
  guion.respondeDialogo(plat::RespuestaDialogo(plat::IdCancelar).conAlAbrir([](plat::Dialogo& d) {
    d.pulsa(plat::IdAyuda);
  }));
  TNeuronaDialog(nullptr, "DIANEURONA", &n).Execute();
  guion.respondeDialogo(plat::RespuestaDialogo(plat::IdCancelar).conAlAbrir([](plat::Dialogo& d) {
    d.pulsa(plat::IdAyuda);
  }));
  TConexionDialog(nullptr, "DIACONEXION", &c).Execute();
  ASSERT_EQ(guion.ayudas.size(), 2u);
  // Both dialogs ask for context 24350, so the file name is all that tells the two requests apart.
  EXPECT_EQ(guion.ayudas[0], (plat::PedidoAyuda{"PELTIRA.HLP", plat::TipoAyuda::Contexto, 24350}));
  EXPECT_EQ(guion.ayudas[1], (plat::PedidoAyuda{"VARUNDO.HLP", plat::TipoAyuda::Contexto, 24350}));
}

}  // namespace
}  // namespace vexdra
