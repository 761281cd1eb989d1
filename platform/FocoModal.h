// Running a modal box so that it keeps the keyboard focus against the window it blocks.
// Platform code only.
#pragma once

class QDialog;

namespace plat {

// Runs 'dialogo' modally (QDialog::exec) and returns its result. While it runs, a window
// it blocks that takes the focus (a click on the owner: the second click of the
// double-click that opened it, which the display answers by activating the window
// clicked) hands the focus back to the box, as a disabled owner does.
int ejecutaModal(QDialog& dialogo);

}  // namespace plat
