// The trainer's command numbers (also its help context numbers), caption and help file.
#pragma once

namespace murvo {

// The caption the window keeps for its whole life.
inline constexpr const char* kTituloMurvo = "ZE-LormiEntrenador";
// The trainer's help file.
inline constexpr const char* kAyudaMurvo = "Dunmira.HLP";

// Command numbers of the trainer's menus.
enum ComandoMurvo : int {
  CM_CARGAR_RED = 24330,
  CM_GUARDAR_RED = 24333,
  CM_GUARDAR_COMO = 24334,
  CM_INICIALIZA = 24405,
  CM_CARGAR_PATRONES = 1993,
  CM_TERMINAR = 24340,
  CM_LIMITES = 1997,
  CM_ALGORITMO = 1998,
  CM_PARAMETROS = 1999,
  CM_GENERALIZA = 2000,
  CM_ENTRENAR = 1994,
  CM_CONTENIDO = 2002,
  CM_ACERCA = 2001,
  CM_PARAR = 1995,
  CM_VISTA_VIVA = 2003,
};

}  // namespace murvo
