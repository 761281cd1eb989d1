// The keys and the wheel in the client area: by default they scroll a window with
// scroll bars, as desktop programs do.
#include <algorithm>
#include <cmath>

#include "platform/Ventana.h"

namespace plat {

namespace {

// What one notch of the wheel scrolls, in pixels: about three lines of text.
constexpr int kPixelesPorMuesca = 60;

// Units per notch for a unit of 'pixeles': at least one.
int unidadesPorMuesca(int pixeles) {
  return std::max(1, static_cast<int>(std::lround(double(kPixelesPorMuesca) / std::max(1, pixeles))));
}

}  // namespace

bool Ventana::WMKeyDown(TeclaCliente tecla, bool control) {
  if (!estilo().barrasDesplazamiento || control) return false;
  const Rect c = GetClientRect();
  const int paginaY = std::max(1, c.alto() / std::max(1, scroller().YUnit));
  switch (tecla) {
    case TeclaCliente::Izquierda: ScrollBy(-1, 0); return true;
    case TeclaCliente::Derecha: ScrollBy(1, 0); return true;
    case TeclaCliente::Arriba: ScrollBy(0, -1); return true;
    case TeclaCliente::Abajo: ScrollBy(0, 1); return true;
    case TeclaCliente::RePag: ScrollBy(0, -paginaY); return true;
    case TeclaCliente::AvPag: ScrollBy(0, paginaY); return true;
    case TeclaCliente::Inicio: ScrollTo(scroller().XPos, 0); return true;
    case TeclaCliente::Fin: ScrollTo(scroller().XPos, maximoY()); return true;
    case TeclaCliente::Mas:
    case TeclaCliente::Menos: break;
  }
  return false;
}

void Ventana::WMMouseWheel(int muescas, bool horizontal, bool control) {
  if (!estilo().barrasDesplazamiento || control || muescas == 0) return;
  // Away from the user (or to the left) shows what is above (or to the left).
  if (horizontal) ScrollBy(-muescas * unidadesPorMuesca(scroller().XUnit), 0);
  else ScrollBy(0, -muescas * unidadesPorMuesca(scroller().YUnit));
}

}  // namespace plat
