// A Qt detail of swapping menu bars that the trainer needs handled.
#pragma once

class QWidget;

// Detaches the corner widgets (the help popup at the right end) from the menu bar
// of the main window that holds 'lienzo'. Qt hands an outgoing bar's corner widgets
// to the incoming one, which already has its own: without this, every swap leaves
// a stray help popup over the left end of the new bar.
void sueltaEsquinasDeBarra(QWidget* lienzo);
