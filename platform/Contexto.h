// A drawing context over an offscreen surface (a QImage): pens, stock brushes,
// lines, ellipses, rectangles, text, stretched monochrome pictures and the
// inverting operations used by rubber bands. One unit is one pixel, y downwards.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "geometria/Geometria.h"

class QImage;

namespace plat {

// An RGB colour.
struct Color {
  std::uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const Color&, const Color&) = default;
};

// Pen styles the programs use.
enum class EstiloPluma { Solida, Guiones };

// A pen: style, width (0 draws one pixel, as 1 does) and colour.
struct Pluma {
  EstiloPluma estilo = EstiloPluma::Solida;
  int ancho = 0;
  Color color;
  friend bool operator==(const Pluma&, const Pluma&) = default;
};

// The stock brushes.
enum class Brocha { Blanca, Gris, Negra, Hueca };

// How lines and shapes combine with the surface.
enum class OperacionRaster {
  Copia,        // paint the pen over the surface
  NoXorPluma    // the inverse of pen XOR surface: a black pen inverts what lies under it
};

// A drawing context. Moves only; the surface must outlive it.
class Contexto {
 public:
  // Draws on 'superficie' (RGB32) with logical (0, 0) at surface pixel 'origen'.
  explicit Contexto(QImage& superficie, Punto origen = {});
  ~Contexto();
  Contexto(Contexto&&) noexcept;
  Contexto& operator=(Contexto&&) noexcept;

  // Selects a pen and returns the previous one. The start pen is solid black, one pixel.
  Pluma SelectObject(const Pluma& pluma);
  // Selects a stock brush and returns the previous one. The start brush is white.
  Brocha SelectObject(Brocha brocha);
  // Sets the raster operation and returns the previous one.
  OperacionRaster SetROP2(OperacionRaster operacion);
  // Transparent (true) or opaque white (false, the start mode) text background.
  void SetBkModeTransparente(bool transparente);
  // Moves the current position.
  void MoveTo(int x, int y);
  // Draws a line from the current position to (x, y), which becomes the current position.
  void LineTo(int x, int y);
  // Draws connected segments through the points.
  void Polyline(const std::vector<Punto>& puntos);
  // Draws the ellipse inscribed in the rectangle: pen outline, brush fill.
  void Ellipse(int left, int top, int right, int bottom);
  // Draws a one-pixel frame just inside 'r' with 'brocha'.
  void FrameRect(const Rect& r, Brocha brocha);
  // Fills 'r' with 'brocha'.
  void FillRect(const Rect& r, Brocha brocha);
  // Draws 'texto' with its top-left corner at (x, y) in the default font, black.
  void TextOut(int x, int y, const std::string& texto);
  // Draws the first 'n' characters of 'texto'.
  void TextOut(int x, int y, const std::string& texto, std::size_t n);
  // Copies the whole picture 'origen', stretched, into 'destino' (pixels replaced). A
  // picture shrunk keeps its black pixels, as the display's default stretching does.
  void StretchBlt(const Rect& destino, const QImage& origen);
  // Draws the dotted focus frame of 'r' by inversion: drawing it again erases it.
  void DrawFocusRect(const Rect& r);
  // Limits drawing to 'r' (logical coordinates) until the context ends.
  void recorta(const Rect& r);
  // The origin shift: surface pixel = logical point + origen().
  Punto origen() const;
  // The surface drawn on.
  QImage& superficie();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace plat
