#include "platform/DialogoQt.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "platform/Controles.h"
#include "tests/apoyo/PruebaQt.h"

namespace {

using plat::ControlPlantilla;
using plat::TipoControl;

// The plug-in's parameter dialog as its template gives it.
plat::Plantilla parametros(std::string titulo = "Parametros BackPropagation") {
  return {"", 2000, std::move(titulo), 142, 114,
          {{TipoControl::TextoCentrado, 0, 38, 10, 66, 9, "Rata Aprendizaje"},
           {TipoControl::Edicion, 1900, 51, 20, 40, 11, ""},
           {TipoControl::TextoCentrado, 0, 42, 35, 58, 7, "Momento"},
           {TipoControl::Edicion, 1901, 51, 45, 40, 11, ""},
           {TipoControl::Grupo, 1902, 31, 6, 80, 60, ""},
           {TipoControl::LineaHorizontal, 1903, -3, 75, 144, 1, ""},
           {TipoControl::BotonDefecto, 1, 10, 85, 32, 20, "O&K"},
           {TipoControl::Boton, 2, 55, 85, 32, 20, "&Cancel"},
           {TipoControl::Boton, 998, 100, 85, 32, 20, "&Ayuda"}}};
}

class DialogoParametros : public plat::Dialogo {
 public:
  explicit DialogoParametros(plat::Plantilla p = parametros()) : Dialogo(nullptr, std::move(p)) {}
  void SetupWindow() override {
    SetDlgItemText(1901, "0.90000");
    SetDlgItemText(1900, "2.00000");
  }
  bool CanClose() override {
    eta = GetDlgItemText(1900, 8);
    return true;
  }
  void WMCommand(int id) override { comandos.push_back(id); }
  std::string eta;
  std::vector<int> comandos;
};

// Finds a widget by its id written as the object name. The result is null both when the id is
// missing and when the widget is of another class, which the custom control test uses to tell the
// two kinds apart.
template <class W>
W* control(QDialog& d, int id) {
  return d.findChild<W*>(QString::number(id));
}

// Sends the key events straight to the widget, so it works on a dialog that has not been shown and
// has no focus. The key code is 0 and the edit goes by the text.
void teclea(QWidget* w, const QString& texto) {
  for (QChar c : texto) {
    QKeyEvent k(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QCoreApplication::sendEvent(w, &k);
  }
}

TEST(DialogoQt, PlacesNumberedControlsInDialogUnits) {
  plat::aseguraAplicacionPrueba();
  DialogoParametros d(parametros("Valores"));  // a title the template's width holds
  auto w = plat::realizaDialogo(d);
  EXPECT_EQ(w->windowTitle(), "Valores");
  EXPECT_EQ(w->size(), QSize(plat::dluAPixelesX(142), plat::dluAPixelesY(114)));
  for (int id : {1900, 1901, 1902, 1903, 1, 2, 998}) {
    const ControlPlantilla* c = d.plantilla().control(id);
    ASSERT_NE(c, nullptr);
    QWidget* cw = control<QWidget>(*w, id);
    ASSERT_NE(cw, nullptr) << id;
    EXPECT_EQ(cw->geometry(), QRect(plat::dluAPixelesX(c->x), plat::dluAPixelesY(c->y),
                                    plat::dluAPixelesX(c->ancho), plat::dluAPixelesY(c->alto)))
        << id;
  }
  // A horizontal dialog unit is a quarter of the average character width.
  EXPECT_GT(plat::dluAPixelesX(4), 3);
  EXPECT_LT(plat::dluAPixelesX(4), 15);
}

// A title longer than the template is wide widens the dialog (the title bar would
// cut it): the controls stay centred, the rules that cross it still do.
TEST(DialogoQt, ADialogIsWideEnoughForItsTitle) {
  plat::aseguraAplicacionPrueba();
  DialogoParametros d;
  auto w = plat::realizaDialogo(d);
  QFont negrita = QApplication::font();
  negrita.setBold(true);
  const int titulo = QFontMetrics(negrita).horizontalAdvance("Parametros BackPropagation");
  ASSERT_GT(titulo, plat::dluAPixelesX(142) / 2);
  EXPECT_GT(w->width(), titulo + 4 * QFontMetrics(negrita).height());
  EXPECT_GT(w->width(), plat::dluAPixelesX(142));
  EXPECT_EQ(w->height(), plat::dluAPixelesY(114));
  const QRect grupo = control<QWidget>(*w, 1902)->geometry();
  EXPECT_NEAR(grupo.center().x(), w->width() / 2, 3);
  const QRect linea = control<QWidget>(*w, 1903)->geometry();
  EXPECT_LE(linea.left(), 0);
  EXPECT_GE(linea.right(), w->width() - 10);
  const QRect ok = control<QWidget>(*w, 1)->geometry(), ayuda = control<QWidget>(*w, 998)->geometry();
  EXPECT_NEAR(ok.left(), w->width() - ayuda.right() - 1, 3) << "the buttons keep their margins";
}

TEST(DialogoQt, TransfersTextsInAndOut) {
  plat::aseguraAplicacionPrueba();
  DialogoParametros d;
  auto w = plat::realizaDialogo(d);
  auto* eta = control<QLineEdit>(*w, 1900);
  ASSERT_NE(eta, nullptr);
  EXPECT_EQ(eta->text().toStdString(), "2.00000");
  EXPECT_EQ(control<QLineEdit>(*w, 1901)->text(), "0.90000");
  // Selecting the old text first makes the typed text replace it.
  eta->selectAll();
  teclea(eta, "abc1234567");
  // Without a length the whole text comes back, unlike the read limited to 8 characters in
  // CanClose.
  EXPECT_EQ(d.GetDlgItemText(1900), "abc1234567");
  control<QPushButton>(*w, 998)->click();
  // A button other than OK or Cancel reports its id and leaves the dialog open.
  EXPECT_FALSE(d.cerrado());
  EXPECT_EQ(d.comandos, std::vector<int>{998});
  control<QPushButton>(*w, 1)->click();
  EXPECT_TRUE(d.cerrado());
  EXPECT_EQ(d.codigo(), plat::IdOk);
  EXPECT_EQ(d.eta, "abc12345");
  EXPECT_EQ(w->result(), plat::IdOk);
}

TEST(DialogoQt, CancelAndEscapeCloseWithoutCanClose) {
  plat::aseguraAplicacionPrueba();
  DialogoParametros d;
  auto w = plat::realizaDialogo(d);
  w->reject();  // Escape or the window's close button
  EXPECT_EQ(d.codigo(), plat::IdCancelar);
  // The field would hold "2.00000" had CanClose been called.
  EXPECT_EQ(d.eta, "");
}

// The neuron dialog's radio buttons, check box and list.
class DialogoNeurona : public plat::Dialogo {
 public:
  DialogoNeurona()
      : Dialogo(nullptr, plat::Plantilla{"DIANEURONA", 2, "NEURONA", 140, 123,
                                         {{TipoControl::Radio, 250, 10, 10, 40, 10, "Entrada"},
                                          {TipoControl::Radio, 251, 10, 22, 40, 10, "Oculta"},
                                          {TipoControl::Radio, 252, 10, 34, 40, 10, "Salida"},
                                          {TipoControl::Casilla, 254, 60, 10, 40, 10, "&Fijar"},
                                          {TipoControl::Lista, 255, 60, 30, 70, 50, ""},
                                          {TipoControl::Grupo, 256, 5, 5, 50, 45, "&Tipo"},
                                          {TipoControl::BotonDefecto, 1, 10, 95, 32, 20, "O&K"}}}) {}
  void SetupWindow() override {
    for (const char* f : {"Logística", "Tangh", "Lineal"}) agregaALista(255, f);
    // The entries have to be added before one is selected, because index 2 exists only once the
    // third is in the list.
    seleccionaEnLista(255, 2);
    CheckRadioButton(250, 252, 251);
  }
  void WMCommand(int id) override {
    // The radio ids are consecutive, so subtracting 250 gives the type: 250 is 0, 251 is 1 and 252
    // is 2.
    if (id >= 250 && id <= 252) tipo = id - 250;
    if (id == 255) funcion = seleccionEnLista(255);
  }
  int tipo = -1, funcion = -1;
};

TEST(DialogoQt, RadioRunsCheckBoxesAndListsMirrorTheDialog) {
  plat::aseguraAplicacionPrueba();
  DialogoNeurona d;
  auto w = plat::realizaDialogo(d);
  EXPECT_TRUE(control<QRadioButton>(*w, 251)->isChecked());
  EXPECT_EQ(control<QListWidget>(*w, 255)->count(), 3);
  EXPECT_EQ(control<QListWidget>(*w, 255)->currentRow(), 2);
  control<QRadioButton>(*w, 252)->click();
  EXPECT_EQ(d.tipo, 2);
  // The dialog object and the widgets are both asked, because either could keep the old mark while
  // the other changes.
  EXPECT_TRUE(d.IsDlgButtonChecked(252));
  EXPECT_FALSE(d.IsDlgButtonChecked(251));
  EXPECT_FALSE(control<QRadioButton>(*w, 251)->isChecked());
  control<QRadioButton>(*w, 252)->click();  // clicking a marked radio keeps it marked
  EXPECT_TRUE(control<QRadioButton>(*w, 252)->isChecked());
  control<QCheckBox>(*w, 254)->click();
  EXPECT_TRUE(d.IsDlgButtonChecked(254));
  // Row 0 differs from the starting row 2 and from the initial -1 of funcion, so a 0 there can
  // come only from this change.
  control<QListWidget>(*w, 255)->setCurrentRow(0);
  EXPECT_EQ(d.funcion, 0);
}

TEST(DialogoQt, CustomControlsComeFromTheLibraryWhenLoaded) {
  plat::aseguraAplicacionPrueba();
  {
    // This part needs the library to be unloaded, so it depends on the other tests having released
    // it.
    DialogoNeurona d;
    auto w = plat::realizaDialogo(d);
    EXPECT_NE(control<QGroupBox>(*w, 256), nullptr);  // plain control without the library
  }
  ASSERT_TRUE(plat::cargaControles());
  EXPECT_TRUE(plat::hayControles());
  {
    DialogoNeurona d;
    auto w = plat::realizaDialogo(d);
    QWidget* grupo = control<QWidget>(*w, 256);
    ASSERT_NE(grupo, nullptr);
    // The control exists under its id but is no QGroupBox, so it was made by the library.
    EXPECT_EQ(qobject_cast<QGroupBox*>(grupo), nullptr);
  }
  // The block above has already destroyed the dialog; its widgets must not outlive the library
  // that holds their code.
  plat::liberaControles();
  EXPECT_FALSE(plat::hayControles());
}

// A dialog with the given template whose edits start with the given texts.
class DialogoConCampos : public plat::Dialogo {
 public:
  DialogoConCampos(plat::Plantilla p, std::map<int, std::string> iniciales)
      : Dialogo(nullptr, std::move(p)), iniciales_(std::move(iniciales)) {}
  void SetupWindow() override {
    for (const auto& [id, texto] : iniciales_) SetDlgItemText(id, texto);
  }
  void WMCommand(int id) override { comandos.push_back(id); }
  std::vector<int> comandos;

 private:
  std::map<int, std::string> iniciales_;
};

// Shows the dialog as the modal run does and waits until it has the focus.
std::unique_ptr<QDialog> abierto(plat::Dialogo& d) {
  auto w = plat::realizaDialogo(d);
  w->show();
  w->activateWindow();
  // The focus widget is settled only once the window is active, and activation is asynchronous.
  // The check is EXPECT because a function that returns a value cannot use ASSERT.
  EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
  return w;
}

TEST(DialogoQt, TypingIntoTheFieldFocusedAtOpeningReplacesItsText) {
  plat::aseguraAplicacionPrueba();
  // campo is the field expected to have the focus at opening, the first edit of its template,
  // although labels may come before it.
  struct Caso {
    const char* nombre;
    plat::Plantilla plantilla;
    int campo;
    std::string inicial, tecleado;
  };
  const Caso casos[] = {
      {"limits", {"OPCIONES", 0, "Límites...", 142, 114,
                  {{TipoControl::TextoCentrado, 0, 31, 10, 80, 9, "Iteraciones Limite"},
                   {TipoControl::Edicion, 1902, 51, 20, 40, 11, ""},
                   {TipoControl::Edicion, 1903, 51, 46, 40, 11, ""},
                   {TipoControl::Grupo, 0, 25, 4, 92, 62, ""},
                   {TipoControl::BotonDefecto, 1, 10, 88, 32, 20, "OK"}}},
       1902, "  100", "1000"},
      {"neuron value", {"", 24400, "Salida de la neurona....", 150, 60,
                        {{TipoControl::Texto, 0, 10, 12, 30, 10, "Valor:"},
                         {TipoControl::Edicion, 24401, 45, 10, 95, 12, ""},
                         {TipoControl::BotonDefecto, 1, 25, 35, 45, 14, "OK"}}},
       24401, "0.0000000", "0.9"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    DialogoConCampos d(c.plantilla, {{c.campo, c.inicial}});
    auto w = abierto(d);
    ASSERT_EQ(w->focusWidget(), control<QWidget>(*w, c.campo));
    // The whole text is selected at opening, leading blanks included. This is what makes "  100"
    // become "1000" and not a mixture of old and new digits.
    EXPECT_EQ(control<QLineEdit>(*w, c.campo)->selectedText().toStdString(), c.inicial);
    QTest::keyClicks(w->focusWidget(), QString::fromStdString(c.tecleado));
    EXPECT_EQ(d.GetDlgItemText(c.campo), c.tecleado);
  }
}

TEST(DialogoQt, AltWithALetterPressesItsMnemonicAndOtherwiseLeavesTheTextAlone) {
  plat::aseguraAplicacionPrueba();
  DialogoConCampos d(parametros(), {{1900, "2.00000"}, {1901, "0.90000"}});
  auto w = abierto(d);
  auto* eta = control<QLineEdit>(*w, 1900);
  ASSERT_EQ(w->focusWidget(), eta);
  // This also drops the selection made at opening, so a stray letter would be appended and show up
  // in the comparison.
  eta->end(false);  // the cursor after the text, as after a click there
  QTest::keyClick(eta, Qt::Key_Y, Qt::AltModifier);  // no control's mnemonic
  EXPECT_EQ(eta->text().toStdString(), "2.00000");
  EXPECT_EQ(d.GetDlgItemText(1900), "2.00000");
  // A mnemonic presses its button as a click does (released a moment later).
  QTest::keyClick(eta, Qt::Key_A, Qt::AltModifier);  // "&Ayuda"
  // The press takes effect later, from the event loop, so the test waits up to two seconds instead
  // of checking at once.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !d.comandos.empty(); }, 2000));
  EXPECT_EQ(d.comandos, std::vector<int>{998});
  EXPECT_EQ(eta->text().toStdString(), "2.00000");
  QTest::keyClick(eta, Qt::Key_K, Qt::AltModifier);  // "O&K"
  EXPECT_TRUE(QTest::qWaitFor([&] { return d.cerrado(); }, 2000));
  EXPECT_EQ(d.codigo(), plat::IdOk);
}

}  // namespace

// The designer's neuron dialog in its template order: group frames and a label whose
// mnemonics lead to the control after them, a label and a button sharing "A".
plat::Plantilla neuronaConMnemonicos() {
  // The order of the controls carries meaning: a frame or label passes its mnemonic to what
  // follows it, so moving an entry changes where Alt and a letter lead.
  return {"DIANEURONA", 2, "NEURONA", 140, 123,
          {{TipoControl::Grupo, 256, 6, 4, 60, 50, "&Tipo"},
           {TipoControl::Radio, 250, 12, 15, 48, 10, "Entrada"},
           {TipoControl::Radio, 251, 12, 27, 48, 10, "Oculta"},
           {TipoControl::Radio, 252, 12, 39, 48, 10, "Salida"},
           {TipoControl::Grupo, 257, 72, 4, 62, 50, "&Umbral"},
           {TipoControl::Edicion, 253, 78, 16, 50, 12, ""},
           {TipoControl::Casilla, 254, 78, 36, 50, 10, "&Fijar"},
           {TipoControl::Texto, 0, 6, 58, 80, 9, "Func. &Activación"},
           {TipoControl::Lista, 255, 6, 68, 80, 50, ""},
           {TipoControl::BotonDefecto, 1, 98, 62, 36, 14, "O&K"},
           {TipoControl::Boton, 2, 98, 81, 36, 14, "&Cancel"},
           {TipoControl::Boton, 998, 98, 100, 36, 14, "&Ayuda"}}};
}

// Runs 'prueba' on the dialog built with the plain controls and with the library's.
void conYSinControles(const std::function<void()>& prueba) {
  for (bool conLibreria : {false, true}) {
    SCOPED_TRACE(conLibreria ? "custom controls" : "plain controls");
    if (conLibreria) {
      // A failed load leaves this function at once, so the custom pass is not run with plain
      // controls by mistake.
      ASSERT_TRUE(plat::cargaControles());
    }
    // The dialogs made in 'prueba' are local to it and gone when it returns, before the library is
    // released. A fatal check inside leaves only 'prueba', so the release still happens.
    prueba();
    if (conLibreria) plat::liberaControles();
  }
}

TEST(DialogoQt, AltWithTheMnemonicOfALabelOrFrameFocusesTheControlAfterIt) {
  plat::aseguraAplicacionPrueba();
  conYSinControles([] {
    DialogoConCampos d(neuronaConMnemonicos(), {{253, "0.500000"}});
    // The mark is set before any widget exists: the dialog object keeps it, and the radio built
    // afterwards shows it.
    d.CheckRadioButton(250, 252, 251);
    auto w = abierto(d);
    auto* umbral = control<QLineEdit>(*w, 253);
    // "&Umbral": the field inside the frame, its text selected, so typing replaces it.
    QTest::keyClick(w->focusWidget(), Qt::Key_U, Qt::AltModifier);
    ASSERT_EQ(w->focusWidget(), umbral);
    EXPECT_EQ(umbral->selectedText(), QStringLiteral("0.500000"));
    QTest::keyClicks(umbral, QStringLiteral("0.25"));
    EXPECT_EQ(d.GetDlgItemText(253), "0.25");
    // "&Tipo": the radio run after the frame, at its marked button, marks unchanged.
    QTest::keyClick(umbral, Qt::Key_T, Qt::AltModifier);
    // The focus goes to 251, the marked button, and not to 250, the first of the run. Landing on
    // 250 could also change the mark.
    EXPECT_EQ(w->focusWidget(), control<QWidget>(*w, 251));
    EXPECT_TRUE(d.IsDlgButtonChecked(251));
    // "Func. &Activación" and "&Ayuda" share their letter: each Alt+A moves the focus
    // to the next of them, and presses nothing.
    QTest::keyClick(w->focusWidget(), Qt::Key_A, Qt::AltModifier);
    EXPECT_EQ(w->focusWidget(), control<QWidget>(*w, 255));
    QTest::keyClick(w->focusWidget(), Qt::Key_A, Qt::AltModifier);
    EXPECT_EQ(w->focusWidget(), control<QWidget>(*w, 998));
    QTest::keyClick(w->focusWidget(), Qt::Key_A, Qt::AltModifier);
    // The third Alt+A wraps round: 255, then 998, then 255 again.
    EXPECT_EQ(w->focusWidget(), control<QWidget>(*w, 255));
    // Pending events are delivered first, so that a press queued by one of the keys has its chance
    // to appear in comandos.
    QCoreApplication::processEvents();
    EXPECT_TRUE(d.comandos.empty());
    EXPECT_FALSE(d.cerrado());
  });
}

bool oscuro(const QImage& imagen, int x, int y) { return qGray(imagen.pixel(x, y)) < 128; }

// The rows of 'imagen' that hold a horizontal stroke of at least 'largo' dark pixels.
std::set<int> filasConTrazo(const QImage& imagen, int largo) {
  // seguidos counts dark pixels in a row and returns to 0 at a light pixel and at the start of
  // each row. With largo 4, the pattern dark, dark, light, dark, dark does not count, though it
  // has four dark pixels.
  std::set<int> filas;
  for (int y = 0; y < imagen.height(); ++y)
    for (int x = 0, seguidos = 0; x < imagen.width(); ++x)
      if ((seguidos = oscuro(imagen, x, y) ? seguidos + 1 : 0) >= largo) filas.insert(y);
  return filas;
}

// The rightmost column with a dark pixel, or -1.
int ultimaColumnaOscura(const QImage& imagen) {
  // Goes from the right edge inwards, so the first dark pixel found is in the rightmost such
  // column.
  for (int x = imagen.width() - 1; x >= 0; --x)
    for (int y = 0; y < imagen.height(); ++y)
      if (oscuro(imagen, x, y)) return x;
  return -1;
}

TEST(DialogoQt, TheMnemonicOfALabelOrFrameIsDrawnAsAnUnderlinedLetter) {
  plat::aseguraAplicacionPrueba();
  conYSinControles([] {
    struct Caso {
      TipoControl tipo;
      const char* con;
      const char* sin;
    };
    for (const Caso& c : {Caso{TipoControl::Texto, "Func. &Activación", "Func. Activación"},
                          Caso{TipoControl::Grupo, "&Umbral", "Umbral"}}) {
      SCOPED_TRACE(c.con);
      // The same control with and without the mark, each before the field it names.
      auto dibujo = [&](const char* texto) {
        // The edit after the control gives the mnemonic something to lead to. Both versions use
        // the same size and position, so their images can be compared row by row.
        DialogoConCampos d({"", 1, "", 100, 40,
                            {{c.tipo, 7, 2, 2, 90, 30, texto},
                             {TipoControl::Edicion, 8, 10, 14, 40, 12, ""}}},
                           {});
        auto w = plat::realizaDialogo(d);
        return control<QWidget>(*w, 7)->grab().toImage();
      };
      const QImage con = dibujo(c.con), sin = dibujo(c.sin);
      // A line under a letter, in a row where the plain text has no stroke ...
      std::set<int> subrayado;
      // A length of 4 accepts a short line such as one under a single letter. For the plain text
      // the length is 1, so one dark pixel is enough to rule out a row; this keeps strokes of the
      // letters and of the frame from passing for an underline.
      for (int y : filasConTrazo(con, 4))
        if (!filasConTrazo(sin, 1).count(y)) subrayado.insert(y);
      EXPECT_FALSE(subrayado.empty());
      // ... and no "&" drawn: the text ends where the plain one does.
      EXPECT_LE(std::abs(ultimaColumnaOscura(con) - ultimaColumnaOscura(sin)), 1);
    }
  });
}
