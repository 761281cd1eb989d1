/*
 * Builds the designer's two dialog layouts as plain data and registers them with the platform. A
 * caller passes a template name through conPlantillas, which has both layouts registered before it
 * hands the name back for use.
 */
#include "designer/ui/PlantillasVexdra.h"

#include "designer/model/ComandosVexdra.h"
#include "platform/Interaccion.h"

namespace vexdra {

plat::Plantilla plantillaNeurona() {
  using plat::TipoControl;
  // Each row gives type, id, x, y, width, height and text. The right edges line up: the "&Umbral"
  // group ends at 72 + 62 = 134 and the buttons at 98 + 36 = 134.
  return {"DIANEURONA", DLG_NEURONA, "NEURONA", 140, 123, {
      {TipoControl::Grupo, ID_GRUPO, 6, 4, 60, 50, "&Tipo"},
      {TipoControl::Radio, ID_ENTRADA, 12, 15, 48, 10, "Entrada"},
      {TipoControl::Radio, ID_OCULTA, 12, 27, 48, 10, "Oculta"},
      {TipoControl::Radio, ID_SALIDA, 12, 39, 48, 10, "Salida"},
      {TipoControl::Grupo, ID_GRUPO_UMBRAL, 72, 4, 62, 50, "&Umbral"},
      {TipoControl::Edicion, ID_VALOR, 78, 16, 50, 12, ""},
      {TipoControl::Casilla, ID_FIJAR, 78, 36, 50, 10, "&Fijar"},
      {TipoControl::Texto, 0, 6, 58, 80, 9, "Func. &Activación"},
      {TipoControl::Lista, ID_FUNCION, 6, 68, 80, 50, ""},
      {TipoControl::LineaVertical, ID_REGLA, 92, 60, 1, 58, ""},
      {TipoControl::BotonDefecto, plat::IdOk, 98, 62, 36, 14, "O&K"},
      {TipoControl::Boton, plat::IdCancelar, 98, 81, 36, 14, "&Cancel"},
      {TipoControl::Boton, plat::IdAyuda, 98, 100, 36, 14, "A&yuda"}}};
}

plat::Plantilla plantillaConexion() {
  using plat::TipoControl;
  return {"DIACONEXION", DLG_CONEXION, "CONEXION", 132, 90, {
      {TipoControl::Grupo, ID_GRUPO, 6, 6, 76, 34, "&Peso"},
      {TipoControl::Edicion, ID_VALOR, 12, 20, 64, 12, ""},
      {TipoControl::Casilla, ID_FIJAR, 12, 52, 60, 10, "&Fijar"},
      {TipoControl::LineaVertical, ID_REGLA_PESO, 88, 4, 1, 82, ""},
      {TipoControl::BotonDefecto, plat::IdOk, 94, 8, 32, 14, "O&K"},
      {TipoControl::Boton, plat::IdCancelar, 94, 30, 32, 14, "&Cancel"},
      {TipoControl::Boton, plat::IdAyuda, 94, 52, 32, 14, "&Ayuda"}}};
}

const std::string& conPlantillas(const std::string& nombre) {
  // The initializer of a local static runs on the first call only, so repeated calls do not
  // register again.
  static const bool registradas = [] {
    plat::registraPlantilla(plantillaNeurona());
    plat::registraPlantilla(plantillaConexion());
    return true;
  }();
  (void)registradas;
  // This is the argument itself: a name passed as a temporary is valid only until the calling
  // expression ends.
  return nombre;
}

}  // namespace vexdra
