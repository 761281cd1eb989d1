// Mouse cursors: the platform's arrow and wait cursors and the programs' own
// cursors from resources ("IDC_NEURONA", ...); pointer confinement during drags.
#pragma once

#include <optional>
#include <string>

#include "geometria/Geometria.h"

namespace plat {

// A cursor, by kind; a resource cursor carries its resource name.
struct Cursor {
  enum class Tipo { Flecha, Espera, Recurso };
  Tipo tipo = Tipo::Flecha;
  std::string recurso;
  friend bool operator==(const Cursor&, const Cursor&) = default;
};

// The platform's arrow cursor.
Cursor cursorFlecha();
// The platform's wait cursor (hourglass).
Cursor cursorEspera();
// A cursor of the programs' resources ("IDC_NEURONA", "IDC_SINAPSIS", "IDC_BLOQUE").
Cursor LoadCursor(const std::string& nombre);

// Shows 'cursor' now and returns the one it replaces.
Cursor SetCursor(const Cursor& cursor);
// The cursor shown.
Cursor cursorActual();

// Confines the pointer to 'pantalla' (screen coordinates); std::nullopt frees it.
// Uses a pointer grab where the display allows it; otherwise positions read
// through the layer are clamped and the pointer is moved back when it leaves.
void ClipCursor(std::optional<Rect> pantalla);
// The confinement in force (std::nullopt: none).
std::optional<Rect> GetClipCursor();
// The pointer position in screen coordinates, clamped into the confinement.
Punto GetCursorPos();
// Moves the pointer to a screen position.
void SetCursorPos(Punto pantalla);
// 'p' moved into the pointer confinement, if any.
Punto limitaAlConfinamiento(Punto p);

}  // namespace plat
