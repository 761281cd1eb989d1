// The system clipboard, through the installed interaction.
#pragma once

#include "platform/Interaccion.h"

namespace plat {

// Empties the clipboard and puts 'imagen' on it.
inline void ponImagenPortapapeles(const QImage& imagen) {
  interaccion().ponImagenPortapapeles(imagen);
}

}  // namespace plat
