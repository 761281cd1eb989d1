// The Qt side of template dialogs: builds a QDialog whose controls are placed from
// the template in dialog units and named by their numbers (objectName "1900"),
// mirrored with the Dialogo's values both ways. Platform code and tests only.
#pragma once

#include <memory>

#include <QDialog>

#include "platform/Dialogo.h"

namespace plat {

// Builds the widget of 'dialogo' (which must outlive it) and opens it (SetupWindow).
std::unique_ptr<QDialog> realizaDialogo(Dialogo& dialogo, QWidget* padre = nullptr);

}  // namespace plat
