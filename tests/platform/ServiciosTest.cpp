// Help look-up, single instance, cursor confinement and Spanish standard texts.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <QAbstractButton>
#include <QDir>
#include <QMessageBox>

#include "platform/AyudaQt.h"
#include "platform/Cursor.h"
#include "platform/InstanciaUnica.h"
#include "tests/apoyo/InteraccionGuionada.h"
#include "platform/InteraccionQt.h"
#include "tests/apoyo/PruebaQt.h"

namespace {

namespace fs = std::filesystem;

// A context request names its topic number; a contents request says "índice" and leaves its 0 out
// of the text.
TEST(AyudaAusente, SaysWhichFileAndTopicWereAskedFor) {
  EXPECT_EQ(plat::textoAyudaAusente({"Dunmira.HLP", plat::TipoAyuda::Contexto, 1994}),
            "No se encontró la ayuda: archivo \"Dunmira.HLP\", tema 1994.");
  EXPECT_EQ(plat::textoAyudaAusente({"TASVEL.HLP", plat::TipoAyuda::Contenido, 0}),
            "No se encontró la ayuda: archivo \"TASVEL.HLP\", índice.");
}

TEST(InstanciaUnica, ASecondCopyIsRefusedUntilTheFirstEnds) {
  // The process number keeps test runs going on at the same time from competing for one name.
  const std::string nombre = "prueba-instancia-" + std::to_string(getpid());
  {
    // The inner block sets the lifetime: both objects are gone at its closing brace, before
    // otraVez tries the same name.
    plat::InstanciaUnica primera(nombre);
    ASSERT_TRUE(primera.esPrimera());
    plat::InstanciaUnica segunda(nombre);
    EXPECT_FALSE(segunda.esPrimera());
  }
  plat::InstanciaUnica otraVez(nombre);
  EXPECT_TRUE(otraVez.esPrimera());
}

TEST(InstanciaUnica, ACrashedCopyLeavesNoLockBehind) {
  const std::string nombre = "prueba-caida-" + std::to_string(getpid());
  // The child reports through this pipe, so the parent tests the lock only after the child has
  // tried to take it.
  int tubo[2];
  ASSERT_EQ(pipe(tubo), 0);
  const pid_t hijo = fork();
  ASSERT_GE(hijo, 0);
  if (hijo == 0) {
    plat::InstanciaUnica candado(nombre);
    const char listo = candado.esPrimera() ? 's' : 'n';
    if (write(tubo[1], &listo, 1) != 1) _exit(2);
    pause();  // killed while holding the lock
    _exit(0);
  }
  char listo = 0;
  ASSERT_EQ(read(tubo[0], &listo, 1), 1);
  EXPECT_EQ(listo, 's');
  // The temporary dies at the end of this statement and so cannot hold the name during the last
  // check.
  EXPECT_FALSE(plat::InstanciaUnica(nombre).esPrimera());
  kill(hijo, SIGKILL);
  // Waiting until the child has really ended keeps the last check from racing with a process that
  // is still dying.
  waitpid(hijo, nullptr, 0);
  close(tubo[0]);
  close(tubo[1]);
  EXPECT_TRUE(plat::InstanciaUnica(nombre).esPrimera());
}

TEST(Cursor, ConfinementClampsPositionsReadThroughTheLayer) {
  plat::InteraccionGuionada guion;
  guion.ponCursor({500, 20});
  plat::ClipCursor(plat::Rect{100, 50, 300, 250});
  EXPECT_EQ(plat::GetClipCursor(), (plat::Rect{100, 50, 300, 250}));
  // The right and bottom edges are exclusive: x = 500 becomes 300 - 1 = 299, and y = 20 rises to
  // the top edge, 50.
  EXPECT_EQ(guion.posicionCursor(), (plat::Punto{299, 50}));  // moved back inside
  guion.ponCursor({50, 400});
  EXPECT_EQ(plat::GetCursorPos(), (plat::Punto{100, 249}));
  plat::ClipCursor(std::nullopt);
  // With the confinement lifted the scripted position reads back unchanged: (50, 400) had been
  // clamped to (100, 249) for the reader only.
  EXPECT_EQ(plat::GetCursorPos(), (plat::Punto{50, 400}));
}

TEST(Cursor, SetCursorReturnsTheOneItReplaces) {
  plat::aseguraAplicacionPrueba();
  const plat::Cursor antes = plat::SetCursor(plat::cursorEspera());
  EXPECT_EQ(plat::cursorActual(), plat::cursorEspera());
  // Puts the earlier cursor back, as the current cursor is shared state that outlives this test.
  EXPECT_EQ(plat::SetCursor(antes), plat::cursorEspera());
  EXPECT_EQ(plat::cursorActual(), antes);
}

}  // namespace

namespace {

TEST(Traducciones, StandardButtonsSpeakSpanish) {
  plat::aseguraAplicacionPrueba();
  QMessageBox caja(QMessageBox::Question, "Cargar Red", "Inicializar pesos?",
                   QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  // The ampersand marking the keyboard shortcut is removed, so the comparison does not depend on
  // which letter carries it.
  EXPECT_EQ(caja.button(QMessageBox::Yes)->text().remove('&'), QString::fromUtf8("Sí"));
  EXPECT_EQ(caja.button(QMessageBox::No)->text().remove('&'), "No");
  EXPECT_EQ(caja.button(QMessageBox::Cancel)->text().remove('&'), "Cancelar");
}

}  // namespace
