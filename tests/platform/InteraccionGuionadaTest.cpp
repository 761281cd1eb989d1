/*
 * Drives a scripted interaction that answers message boxes, file dialogs, modal dialogs, key
 * states and timers in place of a user. From construction until destruction the object is what
 * plat::interaccion() returns, so the platform functions called in a test reach it without being
 * handed it. A test queues answers first, then makes the calls. Answers are taken in the order
 * queued, and the requests are recorded as well, so a test can check both what came back and what
 * was asked. Boxes and file dialogs with no answer left get a cautious default and are counted in
 * sinGuion.
 */
#include "tests/apoyo/InteraccionGuionada.h"

#include <gtest/gtest.h>

#include "platform/Ayuda.h"
#include "platform/Dialogo.h"
#include "platform/Teclado.h"
#include "platform/Ventana.h"

namespace {

using plat::Botones;
using plat::Icono;

TEST(InteraccionGuionada, AnswersBoxesInOrderAndRecordsThem) {
  plat::InteraccionGuionada guion;
  plat::Ventana dueno(nullptr, "principal");
  guion.respondeCaja(plat::IdReintentar);
  guion.respondeCaja(plat::IdCancelar);
  EXPECT_EQ(plat::MessageBox(&dueno, "No se pudo crear 'TIMER'", "Error...", Icono::Ninguno,
                             Botones::ReintentarCancelar),
            plat::IdReintentar);
  // This box offers only Ok, yet it returns IdCancelar: the queued answer is handed over as it
  // stands, not matched against the buttons.
  EXPECT_EQ(plat::MessageBox(nullptr, "entro", "ventana", Icono::Informacion, Botones::Ok),
            plat::IdCancelar);
  // Stops here on a wrong count, because the indexing below would read past the end of the vector.
  ASSERT_EQ(guion.cajas.size(), 2u);
  EXPECT_EQ(guion.cajas[0].texto, "No se pudo crear 'TIMER'");
  EXPECT_EQ(guion.cajas[0].titulo, "Error...");
  EXPECT_EQ(guion.cajas[0].botones, Botones::ReintentarCancelar);
  EXPECT_TRUE(guion.cajas[0].conDueno);
  EXPECT_EQ(guion.cajas[0].dueno, &dueno);
  EXPECT_EQ(guion.cajas[1].icono, Icono::Informacion);
  EXPECT_FALSE(guion.cajas[1].conDueno);
  EXPECT_EQ(guion.sinGuion, 0);
}

TEST(InteraccionGuionada, UnscriptedInteractionsGetTheCautiousAnswer) {
  plat::InteraccionGuionada guion;
  // The default depends on the buttons: No when there is no Cancel to choose, Cancel when there
  // is.
  EXPECT_EQ(plat::MessageBox(nullptr, "?", "", Icono::Pregunta, Botones::SiNo), plat::IdNo);
  EXPECT_EQ(plat::MessageBox(nullptr, "?", "", Icono::Pregunta, Botones::SiNoCancelar),
            plat::IdCancelar);
  std::string ruta = "*.RED";
  EXPECT_FALSE(plat::interaccion().dialogoArchivo({nullptr, plat::TipoArchivo::Abrir, "Cargar Red"}, ruta));
  EXPECT_EQ(ruta, "*.RED");
  // One counter serves both kinds of request: two boxes and one file dialog make 3.
  EXPECT_EQ(guion.sinGuion, 3);
}

TEST(InteraccionGuionada, FileDialogsEditThePathInPlace) {
  plat::InteraccionGuionada guion;
  // 5 + 200 + 8 = 213 characters, well past the 80 that the path must not be cut to.
  const std::string largo = "/tmp/" + std::string(200, 'x') + "/red.RED";
  guion.respondeArchivo(largo);
  // An empty optional scripts a cancelled dialog: the call returns false and the caller's path
  // stays as it was.
  guion.respondeArchivo(std::nullopt);
  std::string ruta = "*.RED";
  EXPECT_TRUE(plat::interaccion().dialogoArchivo({nullptr, plat::TipoArchivo::Guardar, "Guardar Red"}, ruta));
  EXPECT_EQ(ruta, largo);  // no truncation to 80 characters
  std::string otra = "*.PAT";
  EXPECT_FALSE(plat::interaccion().dialogoArchivo({nullptr, plat::TipoArchivo::Abrir, "Cargar Patrones"}, otra));
  EXPECT_EQ(otra, "*.PAT");
  ASSERT_EQ(guion.archivos.size(), 2u);
  EXPECT_EQ(guion.archivos[0].tipo, plat::TipoArchivo::Guardar);
  // The record holds the path as it was on entry; by now ruta itself has been overwritten with the
  // long one.
  EXPECT_EQ(guion.archivos[0].rutaInicial, "*.RED");
  EXPECT_TRUE(guion.archivos[0].aceptado);
  EXPECT_EQ(guion.archivos[1].titulo, "Cargar Patrones");
  EXPECT_FALSE(guion.archivos[1].aceptado);
}

// A dialog shaped like the limits dialog: reads its edits when OK is pressed.
class DialogoLimites : public plat::Dialogo {
 public:
  // The second value of each control is its number, which the script, the handlers and the checks
  // use to refer to it.
  DialogoLimites()
      : Dialogo(nullptr, plat::Plantilla{"OPCIONES", 0, "Límites...", 100, 80,
                                         {{plat::TipoControl::Edicion, 1902, 5, 5, 40, 12, ""},
                                          {plat::TipoControl::Casilla, 254, 5, 20, 40, 12, "&Fijar"},
                                          {plat::TipoControl::Lista, 255, 5, 35, 40, 30, ""},
                                          {plat::TipoControl::BotonDefecto, 1, 5, 60, 30, 14, "O&K"},
                                          {plat::TipoControl::Boton, 2, 40, 60, 30, 14, "&Cancel"},
                                          {plat::TipoControl::Boton, 998, 75, 60, 20, 14, "?"}}}) {}
  // Runs before the scripted edits are applied, so the record taken at opening shows these values
  // and the script then replaces them.
  void SetupWindow() override {
    SetDlgItemText(1902, "  100");
    for (const char* f : {"Logística", "Tangh", "Lineal"}) agregaALista(255, f);
    seleccionaEnLista(255, 0);
  }
  bool CanClose() override {
    // Reads at most 8 characters, so the typed "123456789" arrives as "12345678".
    leido = GetDlgItemText(1902, 8);
    return true;
  }
  void WMCommand(int id) override { comandos.push_back(id); }
  std::string leido;
  std::vector<int> comandos;
};

TEST(InteraccionGuionada, RunsDialogsWithScriptedTypingAndRecordsWhatTheyShowed) {
  plat::InteraccionGuionada guion;
  // The edits are applied to the open dialog first, and IdOk then closes it through CanClose,
  // which is how leido sees the typed text.
  guion.respondeDialogo(plat::RespuestaDialogo(plat::IdOk)
                            .conTexto(1902, "123456789")
                            .conMarca(254, true)
                            .conSeleccion(255, 2));
  guion.respondeDialogo(plat::RespuestaDialogo(plat::IdCancelar));
  DialogoLimites d;
  EXPECT_EQ(d.Execute(), plat::IdOk);
  EXPECT_EQ(d.leido, "12345678");
  EXPECT_TRUE(d.IsDlgButtonChecked(254));
  EXPECT_EQ(d.seleccionEnLista(255), 2);
  // Marking the box and choosing in the list each send their command, in script order; typing in
  // the edit and pressing OK add none here.
  EXPECT_EQ(d.comandos, (std::vector<int>{254, 255}));
  ASSERT_EQ(guion.dialogos.size(), 1u);
  EXPECT_EQ(guion.dialogos[0].plantilla, "OPCIONES");
  EXPECT_EQ(guion.dialogos[0].textosAlAbrir.at(1902), "  100");
  EXPECT_EQ(guion.dialogos[0].seleccionesAlAbrir.at(255), 0);
  EXPECT_EQ(guion.dialogos[0].codigo, plat::IdOk);

  DialogoLimites cancelado;
  EXPECT_EQ(cancelado.Execute(), plat::IdCancelar);
  EXPECT_EQ(cancelado.leido, "");  // CanClose never ran
}

TEST(InteraccionGuionada, AHelpPressLeavesTheDialogOpenSoTheRunEndsAsCancel) {
  plat::InteraccionGuionada guion;
  // The press reaches WMCommand but does not close the dialog. With no second answer queued, the
  // run then ends as a cancel.
  guion.respondeDialogo(plat::RespuestaDialogo(plat::IdAyuda));
  DialogoLimites d;
  EXPECT_EQ(d.Execute(), plat::IdCancelar);
  EXPECT_EQ(d.comandos, std::vector<int>{plat::IdAyuda});
}

TEST(InteraccionGuionada, KeysTimersHelpAndCursorAreScripted) {
  plat::InteraccionGuionada guion;
  EXPECT_FALSE(plat::GetKeyState(plat::Tecla::F1));
  guion.ponTecla(plat::Tecla::F1, true);
  EXPECT_TRUE(plat::GetKeyState(plat::Tecla::F1));

  plat::Ventana v(nullptr, "v");
  guion.respondeTemporizador(false);
  guion.respondeTemporizador(false);
  EXPECT_FALSE(v.SetTimer(0, 50));
  EXPECT_FALSE(v.SetTimer(0, 50));
  EXPECT_TRUE(v.SetTimer(0, 50));  // script exhausted: granted
  // Refused requests are recorded too, so three calls leave three entries.
  EXPECT_EQ(guion.temporizadores, (std::vector<int>{0, 0, 0}));

  plat::WinHelpContexto("Dunmira.HLP", 1994);
  plat::WinHelpContenido("Dunmira.HLP");
  // A request for the contents carries no topic number and is recorded with 0.
  EXPECT_EQ(guion.ayudas, (std::vector<plat::PedidoAyuda>{
                              {"Dunmira.HLP", plat::TipoAyuda::Contexto, 1994},
                              {"Dunmira.HLP", plat::TipoAyuda::Contenido, 0}}));

  guion.ponCursor({120, 60});
  EXPECT_EQ(plat::interaccion().posicionCursor(), (plat::Punto{120, 60}));
}

TEST(InteraccionGuionada, RestoresThePreviousInteractionWhenDestroyed) {
  // Addresses are compared, since what matters is which object is installed. The nested scopes
  // destroy the inner one first, and each hands back the one it found.
  plat::Interaccion* antes = &plat::interaccion();
  {
    plat::InteraccionGuionada externa;
    {
      plat::InteraccionGuionada interna;
      EXPECT_EQ(&plat::interaccion(), &interna);
    }
    EXPECT_EQ(&plat::interaccion(), &externa);
  }
  EXPECT_EQ(&plat::interaccion(), antes);
}

}  // namespace
