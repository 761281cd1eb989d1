// The scroll bars of a window on screen: their thumbs follow the view whichever way
// it scrolls (arrows, pages, dragging, the wheel, the program), and the view follows
// them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QWheelEvent>

#include "tests/apoyo/PruebaQt.h"
#include "platform/Ventana.h"

namespace {

class VentanaGrande : public plat::Ventana {
 public:
  VentanaGrande() : Ventana(nullptr, "grande", plat::EstiloVentana().conBarras()) {}
};

// Where a bar draws its thumb, along the bar: 0 at the start.
int posicionPulgar(QScrollBar* barra) {
  QStyleOptionSlider opcion;
  opcion.initFrom(barra);
  opcion.orientation = barra->orientation();
  opcion.minimum = barra->minimum();
  opcion.maximum = barra->maximum();
  opcion.sliderPosition = barra->sliderPosition();
  opcion.sliderValue = barra->value();
  opcion.pageStep = barra->pageStep();
  opcion.singleStep = barra->singleStep();
  opcion.upsideDown = barra->invertedAppearance();
  const QRect r = barra->style()->subControlRect(QStyle::CC_ScrollBar, &opcion,
                                                 QStyle::SC_ScrollBarSlider, barra);
  return barra->orientation() == Qt::Vertical ? r.top() : r.left();
}

class BarrasDesplazamiento : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::aseguraAplicacionPrueba();
    v.crea();
    v.widget()->window()->show();
    v.ponTamanoCliente(200, 150);
    v.SetUnits(50, 50);
    v.SetRange(30, 30);
    const auto barras = v.widget()->window()->findChildren<QScrollBar*>();
    for (QScrollBar* b : barras) (b->orientation() == Qt::Vertical ? vertical : horizontal) = b;
    ASSERT_NE(vertical, nullptr);
    ASSERT_NE(horizontal, nullptr);
  }
  // The bars show the scroller's position, and the thumbs sit where that position is.
  void esperaBarrasEn(int x, int y) {
    EXPECT_EQ(v.scroller().XPos, x);
    EXPECT_EQ(v.scroller().YPos, y);
    EXPECT_EQ(horizontal->value(), x);
    EXPECT_EQ(vertical->value(), y);
  }
  void rueda(QPoint angulo, Qt::KeyboardModifiers teclas = Qt::NoModifier) {
    QWidget* lienzo = v.widget();
    QWheelEvent e(QPointF(10, 10), lienzo->mapToGlobal(QPointF(10, 10)), QPoint(), angulo,
                  Qt::NoButton, teclas, Qt::NoScrollPhase, false);
    QApplication::sendEvent(lienzo, &e);
  }

  VentanaGrande v;
  QScrollBar* vertical = nullptr;
  QScrollBar* horizontal = nullptr;
};

}  // namespace

TEST_F(BarrasDesplazamiento, AtTheTopLeftTheThumbsSitAtTheStart) {
  esperaBarrasEn(0, 0);
  EXPECT_EQ(vertical->maximum(), 27);  // 30 cells, 3 of them shown
  EXPECT_EQ(horizontal->maximum(), 26);
  const int arriba = posicionPulgar(vertical), izquierda = posicionPulgar(horizontal);
  v.ScrollTo(26, 27);
  EXPECT_GT(posicionPulgar(vertical), arriba);
  EXPECT_GT(posicionPulgar(horizontal), izquierda);
}

// The thumb must read as the thumb: darker than its track and than the white
// drawing beside it (the default look draws it lighter than the track, and users
// took the track for the thumb).
TEST_F(BarrasDesplazamiento, TheThumbIsDrawnDarkerThanItsTrack) {
  v.ScrollTo(0, 13);
  const QImage barra = vertical->grab().toImage();
  const int x = barra.width() / 2;
  const int pulgar = posicionPulgar(vertical);
  const int enPulgar = qGray(barra.pixel(x, pulgar + 10));
  const int enPista = qGray(barra.pixel(x, barra.height() - 25));
  EXPECT_LT(enPulgar + 30, enPista) << enPulgar << " " << enPista;
  EXPECT_LT(enPulgar + 30, 255);
}

TEST_F(BarrasDesplazamiento, EveryKindOfBarScrollMovesViewAndThumbTheSameWay) {
  vertical->triggerAction(QAbstractSlider::SliderSingleStepAdd);  // the down arrow
  esperaBarrasEn(0, 1);
  horizontal->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  esperaBarrasEn(1, 1);
  vertical->triggerAction(QAbstractSlider::SliderPageStepAdd);
  esperaBarrasEn(1, 4);
  vertical->triggerAction(QAbstractSlider::SliderSingleStepSub);
  esperaBarrasEn(1, 3);
  // Dragging the thumb: the view follows while the thumb moves.
  vertical->setSliderDown(true);
  vertical->setSliderPosition(20);
  esperaBarrasEn(1, 20);
  vertical->setSliderDown(false);
  esperaBarrasEn(1, 20);
  horizontal->triggerAction(QAbstractSlider::SliderToMaximum);
  esperaBarrasEn(26, 20);
}

TEST_F(BarrasDesplazamiento, TheWheelScrollsDownAndShiftWheelAcross) {
  // A notch scrolls about 60 pixels: one of these 50-pixel units.
  rueda(QPoint(0, -120));  // one notch towards the user
  esperaBarrasEn(0, 1);
  rueda(QPoint(0, 120));
  esperaBarrasEn(0, 0);
  rueda(QPoint(0, -120), Qt::ShiftModifier);
  esperaBarrasEn(1, 0);
  rueda(QPoint(-120, 0));  // a sideways wheel or touchpad
  esperaBarrasEn(2, 0);
  rueda(QPoint(0, 240));   // beyond the start: stays at it
  esperaBarrasEn(2, 0);
}
