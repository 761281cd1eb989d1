/*
 * Builds the simulator's menu bar as a table that ties each caption to a command number;
 * TKeltoWindow registers a handler for each number in registraComandos, and grays or checks items
 * in cambiaMenu and in the zoom commands.
 */
#include "simulator/ui/MenuKelto.h"

#include "simulator/ui/ComandosKelto.h"

namespace kelto {

plat::TablaMenu tablaMenuKelto() {
  using plat::item;
  using plat::separador;
  // A number added here needs its own enComando call in the window too, or choosing the item
  // reaches no handler.
  return {
      plat::popup("&Archivo", {item(CM_CARGAR_RED, "&Cargar Red"), separador(),
                               item(CM_TERMINAR, "&Terminar")}),
      plat::popup("&Opciones",
                  {item(CM_GENERAR, "&Generar programa en C++"),
                   item(CM_PROPAGAR_PATRONES, "&Propagar Archivo de Patrones"), separador(),
                   item(CM_MOSTRAR_CONEXIONES, "&Mostrar Conexiones", true)}),
      plat::popup("&Ver", {item(CM_ACERCAR, "&Acercar"), item(CM_ALEJAR, "A&lejar"), separador(),
                           item(CM_DIAGRAMA_PESOS, "Diagrama de &Pesos"),
                           item(CM_MAPA_RESPUESTA, "Mapa de &Respuesta")}),
      item(CM_PROPAGAR, "&Propagar"),
      plat::popupAyuda("A&yuda", {item(CM_CONTENIDO, "&Contenido"), separador(),
                                  item(CM_ACERCA, "&Acerca de...")}),
  };
}

}  // namespace kelto
