/*
 * Builds the about box as data: the program chooses number, caption and picture, while size and
 * layout are common to all.
 */
#include "platform/AcercaDe.h"

#include "resources/Recursos.h"

namespace plat {

Plantilla plantillaAcercaDe(Programa programa) {
  Plantilla p;
  // Two programs share this picture; the third replaces it in the switch.
  std::string imagen = "1101";
  switch (programa) {
    case Programa::Murvo: p.numero = 25003; p.titulo = "ZE_LormiEntrenador"; break;
    case Programa::Kelto: p.numero = 24402; p.titulo = "ZE_LormiSimulador"; break;
    case Programa::Vexdra:
      p.numero = 24415;
      p.titulo = "ZE_LormiEditor";
      imagen = "VEXDRA1101";
      break;
  }
  p.ancho = 255;
  p.alto = 263;
  p.controles = {
      ControlPlantilla{TipoControl::Marco, 102, 8, 6, 239, 162, ""},
      ControlPlantilla{TipoControl::BotonImagen, 101, 10, 8, 235, 158, imagen},
      ControlPlantilla{TipoControl::Grupo, 0, 8, 172, 239, 52, ""},
  };
  const auto& lineas = recursos::lineasAtribucion();
  // Rows lie 14 units apart, at 178, 192 and 206; the last ends at 216, inside the group, which
  // ends at 172 + 52 = 224. lineas must hold at least three entries.
  for (int i = 0; i < 3; ++i)
    p.controles.push_back(
        ControlPlantilla{TipoControl::TextoCentrado, 0, 12, 178 + 14 * i, 231, 10, lineas[i]});
  p.controles.push_back(ControlPlantilla{TipoControl::LineaHorizontal, 0, 0, 230, 255, 1, ""});
  p.controles.push_back(ControlPlantilla{TipoControl::BotonDefecto, 1, 111, 237, 32, 20, "&Aceptar"});
  return p;
}

}  // namespace plat
