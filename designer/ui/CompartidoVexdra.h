// What the designer's frame and all its editing windows share for the whole run:
// the status line, the block clipboard, the two program-wide flags and the folder
// its file dialogs open in.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/CarpetasDialogos.h"
#include "designer/model/RNCLPBRD.h"

namespace vexdra {

class TMensajeWindow;

// One per program, owned by the frame.
struct Compartido {
  TMensajeWindow* Informativa = nullptr;  // the status line
  std::unique_ptr<RNClipBoard> RedClipBoard = std::make_unique<RNClipBoard>();  // the blocks
  std::int16_t hayClipBoard = 0;          // the clipboard holds something to paste
  std::int16_t mostrarConexiones = 1;     // connections are drawn
  std::int16_t tfF1Pressed = 0;           // the next menu command shows its help instead
  // Every file dialog of the designer, the frame's and the editing windows', opens where
  // the user last took or saved a network through one: at first the working folder.
  plat::CarpetasDialogos carpetas{plat::carpetaDeTrabajo()};
};

}  // namespace vexdra
