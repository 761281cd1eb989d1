/*
 * Lays out the matrices of a weight diagram from left to right and answers questions about that
 * layout. geometriaDe chooses one cell size for the whole diagram and places everything; celdaDe,
 * cuadradoDe and pesoEn then work from its result. They need the same diagram the geometry was
 * made from, since matrices are matched by index.
 */
#include "simulator/vistas/model/GeometriaPesos.h"

#include <algorithm>
#include <cmath>

namespace vistas {

namespace {

constexpr int kMargen = 10;
constexpr int kEntreMatrices = 24;
constexpr int kAltoTitulo = 20;
constexpr int kAltoLeyenda = 28;

// Counts the bytes of the labels, with the length of the threshold's label as the least, so label
// room never shrinks to nothing.
std::size_t mayorEtiqueta(const DiagramaPesos& d) {
  std::size_t mayor = 6;  // "umbral"
  for (const MatrizPesos& m : d.matrices) {
    for (const NeuronaEtiquetada& n : m.filas) mayor = std::max(mayor, etiquetaDe(n).size());
    for (const NeuronaEtiquetada& n : m.columnas) mayor = std::max(mayor, etiquetaDe(n).size());
  }
  return mayor;
}

}  // namespace

GeometriaPesos geometriaDe(const DiagramaPesos& d, int altoMaximo) {
  GeometriaPesos g;
  // Starting at 1 keeps the division below valid for a diagram without rows.
  std::size_t filas = 1;
  for (const MatrizPesos& m : d.matrices) filas = std::max(filas, m.filas.size());
  // With 720 pixels, 40 rows give cells of 18 and 10 rows stop at 24. At 300 rows the quotient 2
  // is raised to 3, so the matrix then grows past altoMaximo.
  g.lado = std::clamp(altoMaximo / static_cast<int>(filas), 3, 24);
  // Rounds up, so that labelled rows are at least one letter height apart: cells of 3 pixels label
  // every 5th row, cells of 24 every one.
  g.paso = (kAltoLetra + g.lado - 1) / g.lado;
  g.anchoEtiqueta = static_cast<int>(mayorEtiqueta(d)) * kAnchoLetra + 6;

  const int arribaCeldas = kMargen + kAltoTitulo + g.anchoEtiqueta;
  int x = kMargen, abajo = arribaCeldas;
  for (const MatrizPesos& m : d.matrices) {
    const int izquierda = x + g.anchoEtiqueta;
    MatrizColocada c;
    c.celdas = {izquierda, arribaCeldas, izquierda + static_cast<int>(m.columnas.size()) * g.lado,
                arribaCeldas + static_cast<int>(m.filas.size()) * g.lado};
    c.titulo = {x, kMargen};
    g.matrices.push_back(c);
    abajo = std::max(abajo, c.celdas.bottom);
    const int anchoTitulo = static_cast<int>(m.titulo.size()) * kAnchoLetra;
    // A title can be wider than its matrix, so the next one starts after whichever reaches
    // further.
    x = std::max(c.celdas.right, x + anchoTitulo) + kEntreMatrices;
  }
  // Takes back the gap added after the last matrix. The minimum also covers a diagram without
  // matrices, where the sum would be negative.
  g.ancho = std::max(x - kEntreMatrices + kMargen, 360);
  g.leyenda = {kMargen, abajo + kMargen, g.ancho - kMargen, abajo + kMargen + kAltoLeyenda};
  g.alto = g.leyenda.bottom + kMargen;
  return g;
}

plat::Rect celdaDe(const GeometriaPesos& g, std::size_t matriz, std::size_t fila,
                   std::size_t columna) {
  // at() throws for a matrix that does not exist; the row and column are not checked.
  const plat::Rect& a = g.matrices.at(matriz).celdas;
  const int x = a.left + static_cast<int>(columna) * g.lado;
  const int y = a.top + static_cast<int>(fila) * g.lado;
  return {x, y, x + g.lado, y + g.lado};
}

plat::Rect cuadradoDe(const GeometriaPesos& g, const DiagramaPesos& d, std::size_t matriz,
                      const PesoDibujado& p) {
  const plat::Rect celda = celdaDe(g, matriz, p.fila, p.columna);
  const int lleno = std::max(g.lado - 2, 1);
  // Returns before dividing by a largest magnitude of 0, as when all the weights are 0.
  if (d.mayorMagnitud <= 0 || p.peso == 0) return {celda.left, celda.top, celda.left, celda.top};
  // Area in proportion to the magnitude: the side goes with its square root.
  const double parte = std::sqrt(std::fabs(p.peso) / d.mayorMagnitud);
  // Any weight other than 0 keeps at least one pixel. In a cell of 24, a weight a quarter of the
  // largest gives 22 * 0.5 = 11 pixels of side, set 6 pixels in.
  const int lado = std::max(1, static_cast<int>(std::lround(lleno * parte)));
  const int x = celda.left + (g.lado - lado) / 2, y = celda.top + (g.lado - lado) / 2;
  return {x, y, x + lado, y + lado};
}

std::optional<std::pair<std::size_t, std::size_t>> pesoEn(const GeometriaPesos& g,
                                                          const DiagramaPesos& d,
                                                          plat::Punto p) {
  for (std::size_t m = 0; m < g.matrices.size() && m < d.matrices.size(); ++m) {
    const plat::Rect& a = g.matrices[m].celdas;
    if (!a.contiene(p)) continue;
    const std::size_t columna = static_cast<std::size_t>((p.x - a.left) / g.lado);
    const std::size_t fila = static_cast<std::size_t>((p.y - a.top) / g.lado);
    const std::vector<PesoDibujado>& pesos = d.matrices[m].pesos;
    // Not every cell has a connection, so the list is searched for the row and column; a cell
    // without one gives no result.
    for (std::size_t k = 0; k < pesos.size(); ++k)
      if (pesos[k].fila == fila && pesos[k].columna == columna) return std::pair{m, k};
    return std::nullopt;
  }
  return std::nullopt;
}

Color colorDePeso(double peso) { return peso > 0 ? Color{255, 0, 0} : Color{0, 0, 255}; }

}  // namespace vistas
