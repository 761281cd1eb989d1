#include "core/GRILLA.h"

#include <algorithm>

Grilla::Grilla() : Contenido{}, Posiciones{}, EnRecuadro{} {}

int Grilla::validaRecuadro(PosGrilla ini, PosGrilla fin) const {
  if (ini.X >= kLadoGrilla || fin.X >= kLadoGrilla || ini.Y >= kLadoGrilla ||
      fin.Y >= kLadoGrilla)
    return 0;
  // Negative corners never come from the windows; treat them as off the grid.
  if (ini.X < 0 || ini.Y < 0 || fin.X < 0 || fin.Y < 0) return 0;
  for (int x = ini.X; x <= fin.X; ++x)
    for (int y = ini.Y; y <= fin.Y; ++y)
      if (Contenido[x][y] != 0) return 0;
  return 1;
}

namespace {

// Callers are meant to pass rectangles inside the grid; the part of one that
// leaves it has no cells, so a stray corner never reaches outside the arrays.
int desde(std::int16_t v) { return std::max<int>(v, 0); }
int hasta(std::int16_t v) { return std::min<int>(v, kLadoGrilla - 1); }

bool dentro(PosGrilla p) {
  return p.X >= 0 && p.X < kLadoGrilla && p.Y >= 0 && p.Y < kLadoGrilla;
}

}  // namespace

void Grilla::putRecuadro(PosGrilla ini, PosGrilla fin) {
  Tam = 0;
  for (int x = desde(ini.X); x <= hasta(fin.X); ++x)
    for (int y = desde(ini.Y); y <= hasta(fin.Y); ++y)
      if (Contenido[x][y] != 0) EnRecuadro[Tam++] = Contenido[x][y];
  std::sort(EnRecuadro, EnRecuadro + Tam);
}

void Grilla::limpiaRecuadro(PosGrilla ini, PosGrilla fin) {
  for (int x = desde(ini.X); x <= hasta(fin.X); ++x)
    for (int y = desde(ini.Y); y <= hasta(fin.Y); ++y) Contenido[x][y] = 0;
}

void Grilla::llenaRecuadro() {
  for (int i = 0; i < Tam; ++i) {
    // An ID the grid cannot index, or a position off the grid, is skipped.
    if (EnRecuadro[i] > kCeldasGrilla) continue;
    PosGrilla p = Posiciones[EnRecuadro[i]];
    if (dentro(p)) Contenido[p.X][p.Y] = EnRecuadro[i];
  }
}

int Grilla::mover(PosGrilla& ini, PosGrilla& fin, PosGrilla destino) {
  PosGrilla desfin{static_cast<std::int16_t>(destino.X + fin.X - ini.X),
                   static_cast<std::int16_t>(destino.Y + fin.Y - ini.Y)};
  limpiaRecuadro(ini, fin);
  int movido = validaRecuadro(destino, desfin);
  if (movido) {
    const int dx = destino.X - ini.X, dy = destino.Y - ini.Y;
    for (int i = 0; i < Tam; ++i) {
      if (EnRecuadro[i] > kCeldasGrilla) continue;  // no position to move
      PosGrilla& p = Posiciones[EnRecuadro[i]];
      p.X = static_cast<std::int16_t>(p.X + dx);
      p.Y = static_cast<std::int16_t>(p.Y + dy);
    }
    ini = destino;
    fin = desfin;
  }
  llenaRecuadro();
  return movido;
}
