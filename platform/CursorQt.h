// The Qt side of cursors, for the layer's widgets.
#pragma once

#include <QCursor>

#include "platform/Cursor.h"

namespace plat {

// The QCursor of a cursor.
QCursor cursorQt(const Cursor& c);

}  // namespace plat
