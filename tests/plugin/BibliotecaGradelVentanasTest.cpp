// The library's parameter dialog and message box on real (offscreen) widgets, over a
// host window, driven the way a user would answer them.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "tests/plugin/EntradasGradel.h"
#include "tests/apoyo/InteraccionGuionada.h"
#include "tests/apoyo/PruebaQt.h"

namespace {

const std::string kXorRed = std::string(RN_EXAMPLES_DIR) + "/xor.RED";

// Runs 'respuesta' on the modal window as soon as it is open.
void alAbrirse(std::function<void(QWidget&)> respuesta) {
  auto* reloj = new QTimer;
  QObject::connect(reloj, &QTimer::timeout, [reloj, respuesta] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr) return;
    reloj->stop();
    reloj->deleteLater();
    respuesta(*modal);
  });
  reloj->start(10);
}

QLineEdit& edicion(QWidget& dialogo, const char* numero) {
  return *dialogo.findChild<QLineEdit*>(numero);
}

// Replaces the edit's text as typing does (setText would not count as an edit).
void teclea(QWidget& dialogo, const char* numero, const char* texto) {
  QLineEdit& e = edicion(dialogo, numero);
  e.selectAll();
  e.insert(texto);
}

class BibliotecaGradelVentanas : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::aseguraAplicacionPrueba();
    ASSERT_TRUE(e.completas());
    ASSERT_NE(e.ventana, nullptr);
    ASSERT_EQ(e.inicializaRed(kXorRed.c_str()), 0);
    ventanaPrincipal = std::make_unique<QWidget>();
    ventanaPrincipal->show();
  }
  EntradasGradel e;
  std::unique_ptr<QWidget> ventanaPrincipal;  // the host's main window
};

TEST_F(BibliotecaGradelVentanas, ParameterDialogOverTheHostWindow) {
  QWidget& principal = *ventanaPrincipal;
  std::string eta, alpha, titulo;
  bool sobrePrincipal = false;
  alAbrirse([&](QWidget& d) {
    titulo = d.windowTitle().toStdString();
    sobrePrincipal = d.parentWidget() == &principal;
    eta = edicion(d, "1900").text().toStdString();
    alpha = edicion(d, "1901").text().toStdString();
    teclea(d, "1900", "0.5");
    teclea(d, "1901", "abc");
    d.findChild<QAbstractButton*>("1")->click();
  });
  EXPECT_EQ(e.parametros(&principal), 1);
  EXPECT_EQ(titulo, "Parametros BackPropagation");
  EXPECT_TRUE(sobrePrincipal);
  EXPECT_EQ(eta, "2.00000");
  EXPECT_EQ(alpha, "0.90000");

  // The accepted values hold for the loaded network; Cancel changes nothing.
  alAbrirse([&](QWidget& d) {
    eta = edicion(d, "1900").text().toStdString();
    alpha = edicion(d, "1901").text().toStdString();
    teclea(d, "1900", "9");
    d.findChild<QAbstractButton*>("2")->click();
  });
  EXPECT_EQ(e.parametros(&principal), 2);
  EXPECT_EQ(eta, "0.50000");
  EXPECT_EQ(alpha, "0.00000");

  // Loading the network again puts both back to their start values.
  ASSERT_EQ(e.inicializaRed(kXorRed.c_str()), 0);
  alAbrirse([&](QWidget& d) {
    eta = edicion(d, "1900").text().toStdString();
    d.findChild<QAbstractButton*>("2")->click();
  });
  EXPECT_EQ(e.parametros(&principal), 2);
  EXPECT_EQ(eta, "2.00000");
}

TEST_F(BibliotecaGradelVentanas, VentanaShowsTheEntroBox) {
  std::string texto, titulo;
  QMessageBox::Icon icono = QMessageBox::NoIcon;
  alAbrirse([&](QWidget& w) {
    auto& caja = dynamic_cast<QMessageBox&>(w);
    texto = caja.text().toStdString();
    titulo = caja.windowTitle().toStdString();
    icono = caja.icon();
    caja.accept();
  });
  e.ventana();
  EXPECT_EQ(texto, "entro");
  EXPECT_EQ(titulo, "ventana");
  EXPECT_EQ(icono, QMessageBox::Information);
}

// The library shares the platform layer with its host, so a host test's scripted
// double answers the plug-in's dialog and box too.
TEST_F(BibliotecaGradelVentanas, HostsScriptedInteractionAnswersTheDialogAndTheBox) {
  plat::InteraccionGuionada guion;
  guion.respondeDialogo(plat::RespuestaDialogo(plat::IdOk).conTexto(1900, "0.25"));
  EXPECT_EQ(e.parametros(ventanaPrincipal.get()), 1);
  guion.respondeDialogo(plat::RespuestaDialogo(plat::IdCancelar));
  EXPECT_EQ(e.parametros(ventanaPrincipal.get()), 2);
  ASSERT_EQ(guion.dialogos.size(), 2u);
  EXPECT_EQ(guion.dialogos[0].numero, 2000);
  EXPECT_EQ(guion.dialogos[1].textosAlAbrir.at(1900), "0.25000");
  EXPECT_EQ(guion.dialogos[1].textosAlAbrir.at(1901), "0.90000");

  guion.respondeCaja(plat::IdOk);
  e.ventana();
  ASSERT_EQ(guion.cajas.size(), 1u);
  EXPECT_EQ(guion.cajas[0].texto, "entro");
  EXPECT_EQ(guion.cajas[0].titulo, "ventana");
  EXPECT_EQ(guion.cajas[0].icono, plat::Icono::Informacion);
  EXPECT_FALSE(guion.cajas[0].conDueno);
  EXPECT_EQ(guion.sinGuion, 0);
}

}  // namespace
