// Points and rectangles in pixels, y downwards: the platform's window, drawing and
// dialog coordinates (namespace plat), kept Qt-free and header-only so that the logic
// that computes where things are drawn uses the same types without the platform.
#pragma once

namespace plat {

// A point in pixels.
struct Punto {
  int x = 0;
  int y = 0;
  friend bool operator==(const Punto&, const Punto&) = default;
};

// A rectangle given by its edges; right and bottom lie just outside it.
struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  // Width and height in pixels.
  int ancho() const { return right - left; }
  int alto() const { return bottom - top; }
  // True when the rectangle covers no pixel.
  bool vacio() const { return right <= left || bottom <= top; }
  // True when 'p' lies inside.
  bool contiene(Punto p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace plat
