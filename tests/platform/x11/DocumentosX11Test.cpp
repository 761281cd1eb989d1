// Document windows on a real X server: title-bar clicks after a drag that confined the
// pointer, and the focus of a dialog opened by a press.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QGuiApplication>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QAbstractButton>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOptionTitleBar>
#include <QTest>
#include <QWindow>

#include <memory>
#include <optional>

#include "platform/Cursor.h"
#include "platform/Dialogo.h"
#include "platform/Interaccion.h"
#include "tests/platform/x11/EscritorioX11.h"
#include "tests/apoyo/PruebaQt.h"
#include "platform/VentanaMarco.h"

namespace {

using prueba::clicEn;
using prueba::esperaHasta;
using prueba::xdotool;

#define REQUIERE_ESCRITORIO()                                                             \
  if (!prueba::escritorio().listo())                                                      \
  GTEST_SKIP() << "sin escritorio X: " << prueba::escritorio().razon()

// A document window that confines the pointer to its client area while the left button
// is held, as the designer's drags do, and refuses to close, counting the requests.
class Documento : public plat::Ventana {
 public:
  Documento(plat::Ventana* marco, std::string titulo) : Ventana(marco, std::move(titulo)) {}
  void WMLButtonDown(plat::Punto) override {
    ++pulsaciones;
    plat::ClipCursor(clienteEnPantalla());
    if (alPulsar) alPulsar();
  }
  void WMLButtonUp(plat::Punto) override {
    ++sueltas;
    plat::ClipCursor(std::nullopt);
  }
  bool CanClose() override {
    ++preguntas;
    // As a modified network asks whether to save: the user clicks Cancel.
    plat::alMostrarseModal([](QWidget* caja) {
      auto* box = qobject_cast<QMessageBox*>(caja);
      if (!box || !QTest::qWaitForWindowExposed(box->windowHandle(), prueba::kEsperaEscritorio)) return;
      QAbstractButton* cancelar = box->button(QMessageBox::Cancel);
      clicEn(cancelar->mapToGlobal(cancelar->rect().center()));
      if (!esperaHasta([box] { return !box->isVisible(); }, 3000)) box->reject();
    });
    return plat::MessageBox(this, "Guardar?", titulo(), plat::Icono::Pregunta,
                            plat::Botones::SiNoCancelar) == plat::IdSi;
  }
  plat::Rect clienteEnPantalla() {
    const plat::Rect c = GetClientRect();
    const plat::Punto a = ClientToScreen({c.left, c.top});
    const plat::Punto b = ClientToScreen({c.right, c.bottom});
    return plat::Rect{a.x, a.y, b.x, b.y};
  }
  QPoint centro() { return widget()->mapToGlobal(widget()->rect().center()); }
  int pulsaciones = 0, sueltas = 0, preguntas = 0;
  std::function<void()> alPulsar;
};

QMdiSubWindow* subVentana(plat::Ventana& v) {
  for (QWidget* w = v.widget(); w; w = w->parentWidget())
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w)) return sub;
  return nullptr;
}

// The middle of a document window's close button, on the screen.
QPoint botonCerrar(QMdiSubWindow& sub) {
  QStyleOptionTitleBar o;
  o.initFrom(&sub);
  o.subControls = QStyle::SC_All;
  o.titleBarFlags = sub.windowFlags();
  o.titleBarState = sub.windowState();
  o.text = sub.windowTitle();
  const int borde = 4;  // the frame a sub-window draws around its title bar
  const int alto = sub.style()->pixelMetric(QStyle::PM_TitleBarHeight, &o, &sub);
  o.rect = QRect(borde, borde, sub.width() - 2 * borde, alto - borde);
  const QRect r = sub.style()->subControlRect(QStyle::CC_TitleBar, &o, QStyle::SC_TitleBarCloseButton, &sub);
  return sub.mapToGlobal(r.center());
}

class DocumentosX11 : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!prueba::escritorio().listo()) return;
    marco = std::make_unique<plat::VentanaMarco>("Marco");
    marco->crea();
    QWidget* principal = marco->widget()->window();
    principal->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(principal, prueba::kEsperaEscritorio));
  }
  void TearDown() override {
    plat::ClipCursor(std::nullopt);
    if (marco) {
      for (plat::Ventana* h : marco->hijasMDI()) static_cast<Documento*>(h)->alPulsar = nullptr;
      marco.reset();
    }
  }
  Documento& documento(const char* titulo) {
    return static_cast<Documento&>(marco->creaHijaMDI(std::make_unique<Documento>(marco.get(), titulo)));
  }
  // Pointer at 'p' on the screen, as the server has it.
  static bool punteroEn(QPoint p) { return QCursor::pos() == p; }

  std::unique_ptr<plat::VentanaMarco> marco;
};

TEST_F(DocumentosX11, AfterADragEveryClickOnATitleBarButtonIsAnswered) {
  REQUIERE_ESCRITORIO();
  Documento& a = documento("a");
  Documento& b = documento("b");
  marco->TileChildren();
  QApplication::processEvents();

  // A drag in 'a' that tries to leave its client area: the pointer stays inside it.
  const QPoint inicio = a.centro();
  ASSERT_TRUE(xdotool({"mousemove", QString::number(inicio.x()), QString::number(inicio.y()),
                       "mousedown", "1"}));
  ASSERT_TRUE(esperaHasta([&] { return a.pulsaciones == 1; }));
  const plat::Rect confinado = a.clienteEnPantalla();
  ASSERT_TRUE(xdotool({"mousemove", QString::number(confinado.right + 200),
                       QString::number(confinado.bottom + 200)}));
  const QPoint esquina(confinado.right - 1, confinado.bottom - 1);
  EXPECT_TRUE(esperaHasta([&] { return punteroEn(esquina); })) << "pointer at " << QCursor::pos().x()
                                                                << "," << QCursor::pos().y();
  ASSERT_TRUE(xdotool({"mouseup", "1"}));
  ASSERT_TRUE(esperaHasta([&] { return a.sueltas == 1; }));

  // The confinement left the document area's windows as they were: none became native.
  for (QWidget* w : marco->widget()->window()->findChildren<QWidget*>())
    EXPECT_FALSE(w->testAttribute(Qt::WA_NativeWindow)) << w->metaObject()->className();

  // Each close button answers each click (the window asks, and stays). The windows
  // take turns, so that no two clicks in one place make a double click.
  for (Documento* d : {&a, &b}) {
    for (int vez = 1; vez <= 2; ++vez) {
      ASSERT_TRUE(clicEn(botonCerrar(*subVentana(*d))));
      EXPECT_TRUE(esperaHasta([&] { return d->preguntas == vez; }))
          << d->titulo() << " click " << vez << " asked " << d->preguntas << " times";
    }
  }
  EXPECT_EQ(marco->hijasMDI().size(), 2u);
}

plat::Plantilla plantillaPrueba() {
  using plat::TipoControl;
  return {"PRUEBAFOCO", 0, "Foco", 120, 60, {
      {TipoControl::Edicion, 100, 10, 10, 100, 12, ""},
      {TipoControl::BotonDefecto, plat::IdOk, 10, 34, 40, 16, "O&K"},
      {TipoControl::Boton, plat::IdCancelar, 60, 34, 40, 16, "&Cancel"}}};
}

// Opens the dialog from the press handler and remembers what the user typed.
class DialogoPrueba : public plat::Dialogo {
 public:
  explicit DialogoPrueba(const plat::Ventana* padre) : Dialogo(padre, plantillaPrueba()) {}
  bool CanClose() override {
    texto = GetDlgItemText(100, 20);
    return true;
  }
  std::string texto;
};

TEST_F(DocumentosX11, ADialogOpenedByAPressKeepsTheFocusAgainstTheSecondClick) {
  REQUIERE_ESCRITORIO();
  Documento& d = documento("d");
  QApplication::processEvents();
  const QPoint p = d.widget()->mapToGlobal(QPoint(20, 20));  // not under the dialog
  std::optional<int> resultado;
  std::string escrito;
  d.alPulsar = [&] {
    if (d.pulsaciones != 1) return;
    plat::ClipCursor(std::nullopt);  // as the designer does before its dialog
    DialogoPrueba dialogo(&d);
    resultado = dialogo.Execute();
    escrito = dialogo.texto;
  };
  bool marcoActivado = false;
  QWindow* ventanaMarco = marco->widget()->window()->windowHandle();
  bool conDialogo = false;
  QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, marco->widget(), [&](QWindow* w) {
    if (conDialogo && w == ventanaMarco) marcoActivado = true;
  });
  auto dialogoConFoco = [] {
    QWidget* modal = QApplication::activeModalWidget();
    return modal && QGuiApplication::focusWindow() == modal->windowHandle();
  };
  // Everything after the first press runs inside the dialog's own loop.
  plat::alMostrarseModal([&](QWidget*) {
    EXPECT_TRUE(esperaHasta(dialogoConFoco)) << "the dialog opened without the focus";
    conDialogo = true;
    // The second click of a double click lands on the window that opened the dialog.
    xdotool({"mousemove", QString::number(p.x()), QString::number(p.y()), "click", "1"});
    esperaHasta([&] { return marcoActivado; }, 2000);
    EXPECT_TRUE(esperaHasta(dialogoConFoco)) << "the focus stayed on the blocked window";
    xdotool({"type", "abc"});
    xdotool({"key", "Return"});
    // A dialog that never took the keys is closed here, so the test ends.
    QWidget* modal = QApplication::activeModalWidget();
    if (!esperaHasta([&] { return QApplication::activeModalWidget() != modal; }, 3000))
      if (auto* d = qobject_cast<QDialog*>(modal)) d->reject();
  });
  ASSERT_TRUE(clicEn(p));
  ASSERT_TRUE(esperaHasta([&] { return resultado.has_value(); }, 10000));
  EXPECT_EQ(*resultado, plat::IdOk);
  EXPECT_EQ(escrito, "abc");
}

}  // namespace
