#include "platform/LugarVisor.h"

#include <algorithm>
#include <array>
#include <optional>

namespace plat {

namespace {

// The narrowest page beside a window and the shortest one below it that still read well.
constexpr int kAnchoLegible = 600;
constexpr int kAltoLegible = 400;
// Smaller than this a viewer is of no use, and it opens over the window instead.
constexpr QSize kMinimo(320, 240);

enum class Lado { Derecha, Izquierda, Abajo, Arriba };

// The room on one side of 'w' inside 'pantalla', across the whole screen the other way.
QRect espacio(Lado lado, const QRect& w, const QRect& pantalla) {
  switch (lado) {
    case Lado::Derecha: return QRect(QPoint(w.right() + 1, pantalla.top()), pantalla.bottomRight());
    case Lado::Izquierda: return QRect(pantalla.topLeft(), QPoint(w.left() - 1, pantalla.bottom()));
    case Lado::Abajo: return QRect(QPoint(pantalla.left(), w.bottom() + 1), pantalla.bottomRight());
    case Lado::Arriba: return QRect(pantalla.topLeft(), QPoint(pantalla.right(), w.top() - 1));
  }
  return {};
}

// The viewer, no larger than 'sitio', against the side of 'w' it takes, lined up with
// 'w' (its top beside it, its left edge under or over it) and kept inside 'sitio'.
QRect juntoA(Lado lado, const QRect& w, QSize visor, const QRect& sitio) {
  QRect r(QPoint(0, 0), visor.boundedTo(sitio.size()));
  switch (lado) {
    case Lado::Derecha: r.moveTopLeft({sitio.left(), w.top()}); break;
    case Lado::Izquierda: r.moveTopLeft({sitio.right() + 1 - r.width(), w.top()}); break;
    case Lado::Abajo: r.moveTopLeft({w.left(), sitio.top()}); break;
    case Lado::Arriba: r.moveTopLeft({w.left(), sitio.bottom() + 1 - r.height()}); break;
  }
  r.moveLeft(std::clamp(r.left(), sitio.left(), sitio.right() + 1 - r.width()));
  r.moveTop(std::clamp(r.top(), sitio.top(), sitio.bottom() + 1 - r.height()));
  return r;
}

std::optional<QRect> lugarJuntoA(const QRect& w, QSize visor, const QRect& pantalla) {
  constexpr std::array lados{Lado::Derecha, Lado::Izquierda, Lado::Abajo, Lado::Arriba};
  std::array<QRect, 4> sitios;
  for (std::size_t i = 0; i < lados.size(); ++i) sitios[i] = espacio(lados[i], w, pantalla);
  auto cabe = [&](std::size_t i, QSize s) {
    return sitios[i].width() >= s.width() && sitios[i].height() >= s.height();
  };
  // Whole, then a readable page narrowed beside or shortened below.
  for (std::size_t i = 0; i < lados.size(); ++i)
    if (cabe(i, visor)) return juntoA(lados[i], w, visor, sitios[i]);
  for (std::size_t i = 0; i < lados.size(); ++i) {
    const bool alLado = lados[i] == Lado::Derecha || lados[i] == Lado::Izquierda;
    const QSize legible = alLado ? QSize(std::min(kAnchoLegible, visor.width()), visor.height())
                                 : QSize(visor.width(), std::min(kAltoLegible, visor.height()));
    if (cabe(i, legible)) return juntoA(lados[i], w, visor, sitios[i]);
  }
  // The roomiest side, with a smaller viewer.
  std::optional<QRect> mejor;
  for (std::size_t i = 0; i < lados.size(); ++i) {
    if (!cabe(i, kMinimo)) continue;
    const QRect r = juntoA(lados[i], w, visor, sitios[i]);
    const auto area = [](const QRect& x) { return qint64(x.width()) * x.height(); };
    if (!mejor || area(r) > area(*mejor)) mejor = r;
  }
  return mejor;
}

}  // namespace

QRect lugarDelVisor(const QRect& pidio, const QRect& programa, QSize visor, const QRect& pantalla) {
  visor = visor.boundedTo(pantalla.size());
  if (auto r = lugarJuntoA(pidio.united(programa), visor, pantalla)) return *r;
  if (auto r = lugarJuntoA(pidio, visor, pantalla)) return *r;
  QRect lugar(QPoint(0, 0), visor);
  lugar.moveCenter(pidio.center());
  // Whole on the screen, the title bar first when nothing else fits.
  lugar.moveLeft(std::clamp(lugar.left(), pantalla.left(), pantalla.right() + 1 - lugar.width()));
  lugar.moveTop(std::clamp(lugar.top(), pantalla.top(), pantalla.bottom() + 1 - lugar.height()));
  return lugar;
}

}  // namespace plat
