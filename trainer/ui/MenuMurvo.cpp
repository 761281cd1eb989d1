/*
 * Builds the two menu bars as plain tables, which the window turns into menus. Each item carries a
 * command number, and the window binds its handlers to the same numbers, so an item added here
 * needs its handler there.
 */
#include "trainer/ui/MenuMurvo.h"

#include "trainer/ui/ComandosMurvo.h"

namespace murvo {

using plat::item;
using plat::popup;
using plat::separador;

// CM_CARGAR_RED must stay in this table and out of the stop menu: its presence is how the window
// tells the two bars apart.
plat::TablaMenu tablaMenuPrincipal() {
  return {
      popup("&Archivo", {item(CM_CARGAR_RED, "&Cargar Red"), item(CM_GUARDAR_RED, "&Guardar Red"),
                         item(CM_GUARDAR_COMO, "Gu&ardar Red Como..."),
                         item(CM_INICIALIZA, "&Inicializar Pesos"), separador(),
                         item(CM_CARGAR_PATRONES, "Cargar &Patrones"), separador(),
                         item(CM_TERMINAR, "&Terminar")}),
      popup("&Opciones", {item(CM_LIMITES, "&Fijar Límites"),
                          item(CM_ALGORITMO, "&Algoritmo de Entrenamiento"),
                          item(CM_PARAMETROS, "&Parámetros del Algoritmo"),
                          item(CM_GENERALIZA, "&Calcular Error de Generalización"),
                          separador(), item(CM_VISTA_VIVA, "&Vista en Vivo")}),
      item(CM_ENTRENAR, "&Entrenar"),
      plat::popupAyuda("A&yuda", {item(CM_CONTENIDO, "&Contenido..."), separador(),
                                  item(CM_ACERCA, "&Acerca de...")}),
  };
}

plat::TablaMenu tablaMenuParar() { return {item(CM_PARAR, "&Parar")}; }

}  // namespace murvo
