// The real-desktop tests start their X server and window manager before the Qt
// application, which then runs on it.
#include <gtest/gtest.h>

#include <QApplication>

#include "tests/platform/x11/EscritorioX11.h"

namespace prueba {

EscritorioX11& escritorio() {
  static EscritorioX11 e;
  return e;
}

}  // namespace prueba

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (!prueba::escritorio().listo()) return RUN_ALL_TESTS();  // every test skips, saying why
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
