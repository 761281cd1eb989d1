/*
 * Builds the designer's whole menu bar as one nested table, returned by value, so each call makes
 * a fresh one. Every item pairs a command ID with its label, and nothing is carried out here: the
 * table only names the commands. Popups and items stand in the order in which they are listed.
 */
#include "designer/ui/MenuVexdra.h"

#include "designer/model/ComandosVexdra.h"

namespace vexdra {

// Labels repeat between popups: Borrar and Modificar Bloque de stand under both Neurona and
// Conexion, with different IDs. Code that handles a choice must therefore go by the ID and not by
// the text.
plat::TablaMenu tablaMenuVexdra() {
  using plat::item;
  using plat::popup;
  using plat::separador;
  // An ampersand in a label marks the letter that follows it as its keyboard mnemonic. Key
  // shortcuts are attached separately with conAtajos, here just for Deshacer and Rehacer, the
  // latter with two. Adicionar under Neurona is itself a popup and has no command of its own; its
  // three items carry one command for each neuron type.
  return {
      popup("&Archivo", {item(CM_NUEVO, "&Nueva"), item(CM_CARGAR, "&Cargar"),
                         item(CM_GUARDAR, "&Guardar"), item(CM_GUARDAR_COMO, "Guardar C&omo"),
                         item(CM_INCLUIR_RED, "&Incluir Red"), separador(),
                         item(CM_TERMINAR, "&Terminar")}),
      popup("&Edicion", {plat::conAtajos(item(CM_DESHACER, "&Deshacer"), {"Ctrl+Z"}),
                         plat::conAtajos(item(CM_REHACER, "&Rehacer"), {"Ctrl+Y", "Ctrl+Shift+Z"}),
                         separador(), item(CM_CORTAR, "Cor&tar"), item(CM_COPIAR, "&Copiar"),
                         item(CM_MOVER, "&Mover"), item(CM_PEGAR, "&Pegar"),
                         item(CM_SEL_BLOQUE, "Seleccionar &Bloque"), separador(),
                         item(CM_BLOQUE_ORIGEN, "Definir Bloque &Origen"),
                         item(CM_BLOQUE_DESTINO, "Definir Bloque &Destino"),
                         item(CM_COPIAR_PORTAPAPELES, "Copiar &al Porta Papeles")}),
      popup("&Neurona", {popup("&Adicionar", {item(CM_ADD_ENTRADA, "&Entrada"),
                                              item(CM_ADD_OCULTA, "&Oculta"),
                                              item(CM_ADD_SALIDA, "&Salida")}),
                         item(CM_DEL_NEURONA, "&Borrar"),
                         item(CM_GET_NEURONA, "&Consultar y Modificar"),
                         item(CM_PUT_NEURONA, "&Modificar Bloque de"),
                         item(CM_MERGE_NEURONA, "&Fusionar")}),
      popup("&Conexion", {item(CM_ADD_SINAPSIS, "&Adicionar"), item(CM_DEL_SINAPSIS, "&Borrar"),
                          item(CM_GET_SINAPSIS, "&Consultar y Modificar"),
                          item(CM_PUT_SINAPSIS, "&Modificar Bloque de"),
                          item(CM_MOSTRAR, "Mos&trar Conexiones", true)}),
      popup("&Ventana", {item(CM_CASCADA, "&Cascada"), item(CM_DISTRIBUIR, "&Distribuir"),
                         item(CM_ARREGLAR_ICONOS, "&Arreglar Iconos"),
                         item(CM_CERRAR_TODO, "C&errar Todo")}),
      plat::popupAyuda("A&yuda", {item(CM_AYUDA, "&Contenido"), separador(),
                                  item(CM_ACERCA, "&Acerca de...")}),
  };
}

}  // namespace vexdra
