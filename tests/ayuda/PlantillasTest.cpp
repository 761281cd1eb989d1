// The dialogs of every program as a user meets them: each command button answers an
// Alt letter, no two controls of one dialog share a letter, and accepting is called
// one way, except in the two designer dialogs whose texts are fixed as "O&K".
#include <gtest/gtest.h>

#include <map>
#include <string>

#include <QKeySequence>
#include <QString>

#include "platform/AcercaDe.h"
#include "designer/ui/DIACONEX.h"
#include "designer/ui/DIANEURO.h"
#include "trainer/ui/TEntrenaDialog.h"
#include "plugin/gradel/TParamDialog.h"
#include "plugin/porlotes/DialogoRegla.h"
#include "plugin/porlotes/ReglaLotes.h"
#include "plugin/porlotes/ReglaRapida.h"
#include "plugin/porlotes/ReglaResiliente.h"
#include "simulator/ui/TValor.h"

namespace {

struct Dialogo {
  const char* nombre;
  plat::Plantilla plantilla;
  const char* aceptar;  // the OK button's text
};

bool esBoton(plat::TipoControl t) {
  return t == plat::TipoControl::Boton || t == plat::TipoControl::BotonDefecto;
}

}  // namespace

TEST(Plantillas, EveryButtonHasItsOwnAltLetterAndAcceptingIsCalledOneWay) {
  const Dialogo dialogos[] = {
      {"Límites", murvo::plantillaOpciones(), "&Aceptar"},
      {"Parametros BackPropagation", gradel::plantillaParametros(), "&Aceptar"},
      {"Parametros Resiliente", gradel::plantillaRegla({"Parametros Resiliente", 2001, ""}, gradel::ReglaResiliente{}),
       "&Aceptar"},
      {"Parametros Rapida", gradel::plantillaRegla({"Parametros Rapida", 2002, ""}, gradel::ReglaRapida{}), "&Aceptar"},
      {"Parametros Lotes", gradel::plantillaRegla({"Parametros Lotes", 2003, ""}, gradel::ReglaLotes{}), "&Aceptar"},
      {"Salida de la neurona", kelto::plantillaValor(), "&Aceptar"},
      {"Acerca de", plat::plantillaAcercaDe(plat::Programa::Murvo), "&Aceptar"},
      {"NEURONA", vexdra::plantillaNeurona(), "O&K"},
      {"CONEXION", vexdra::plantillaConexion(), "O&K"},
  };
  for (const Dialogo& d : dialogos) {
    std::map<QString, std::string> letras;
    for (const plat::ControlPlantilla& c : d.plantilla.controles) {
      const QKeySequence tecla = QKeySequence::mnemonic(QString::fromStdString(c.texto));
      if (esBoton(c.tipo)) {
        EXPECT_FALSE(tecla.isEmpty()) << d.nombre << ": " << c.texto;
      }
      if (c.id == plat::IdOk) {
        EXPECT_EQ(c.texto, d.aceptar) << d.nombre;
      }
      if (tecla.isEmpty()) continue;
      const QString letra = tecla.toString();
      EXPECT_EQ(letras.count(letra), 0u)
          << d.nombre << ": " << c.texto << " and " << letras[letra] << " share " << letra.toStdString();
      letras[letra] = c.texto;
    }
  }
}
