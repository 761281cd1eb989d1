// A view window's kinds, its menu's command numbers and its map dialog's numbers.
#pragma once

namespace vistas {

// Which view a window shows.
enum class TipoVista { Pesos, Respuesta };

// The command numbers of a view window's menu.
enum ComandoVista : int {
  CM_VISTA_COPIAR = 24601,
  CM_VISTA_GUARDAR = 24602,
  CM_VISTA_CERRAR = 24603,
  CM_VISTA_PESOS = 24604,
  CM_VISTA_RESPUESTA = 24605,
  CM_VISTA_MAPA = 24606,
  CM_VISTA_PATRONES = 24607,
};

// The map dialog's number and its fields.
inline constexpr int DLG_MAPA = 24610;
inline constexpr int ID_MAPA_X = 4101, ID_MAPA_Y = 4102, ID_MAPA_NEURONA = 4103,
                     ID_MAPA_FIJAS = 4104;

}  // namespace vistas
