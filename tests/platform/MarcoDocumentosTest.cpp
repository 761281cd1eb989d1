// Document windows on screen: their default size in the frame's area.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMdiSubWindow>
#include <QWidget>

#include "tests/apoyo/PruebaQt.h"
#include "platform/VentanaMarco.h"

namespace {

QMdiSubWindow* subVentana(plat::Ventana& v) {
  for (QWidget* w = v.widget(); w; w = w->parentWidget())
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w)) return sub;
  return nullptr;
}

TEST(MarcoDocumentos, AnUnsizedDocumentWindowOpensAtTwoThirdsOfTheArea) {
  plat::aseguraAplicacionPrueba();
  plat::VentanaMarco m("marco");
  m.crea();
  m.widget()->window()->show();
  m.ponTamanoCliente(900, 600);
  QCoreApplication::processEvents();
  auto& libre = m.creaHijaMDI(
      std::make_unique<plat::Ventana>(&m, "libre", plat::EstiloVentana().conBarras()));
  auto& fija = m.creaHijaMDI(
      std::make_unique<plat::Ventana>(&m, "fija", plat::EstiloVentana().tamano(300, 200)));
  ASSERT_NE(subVentana(libre), nullptr);
  EXPECT_EQ(subVentana(libre)->size(), QSize(600, 400));
  EXPECT_EQ(subVentana(fija)->size(), QSize(300, 200));
}

}  // namespace
