/*
 * Paints the weight diagram and the response map on a Qt painter, from data and geometry worked
 * out beforehand. Each of the two entry points saves the painter's state, runs the small helpers
 * from back to front and restores the state, so the caller's pen, brush and font survive. The
 * helpers share that one painter and leave their pens and brushes set on it, so the order of calls
 * matters and a new step should set what it needs.
 */
#include "simulator/vistas/ui/PinturaVistas.h"

#include <QFont>
#include <QPainter>
#include <QString>

#include <cmath>

#include "core/TextoNumeros.h"

namespace vistas {

namespace {

QColor qcolor(Color c) { return QColor(c.r, c.g, c.b); }
QRect qrect(const plat::Rect& r) { return QRect(r.left, r.top, r.ancho(), r.alto()); }
QString texto(const std::string& t) { return QString::fromStdString(t); }

void ponLetra(QPainter& p, int pixeles, bool negrita = false) {
  QFont letra = p.font();
  letra.setPixelSize(pixeles);
  letra.setBold(negrita);
  p.setFont(letra);
}

// A number as short as reads well on an axis: three significant digits.
std::string corto(double v) {
  // For example 0.123456 gives 0.123 and 12345 gives 1.23e+04.
  char t[32];
  std::snprintf(t, sizeof t, "%.3g", v);
  return t;
}

// ---- weight diagram ----

void etiquetasFilas(QPainter& p, const MatrizPesos& m, const MatrizColocada& c,
                    const GeometriaPesos& g) {
  // Labels one row in every paso, so paso must be at least 1 or the loop would not advance. With
  // paso 5, rows 0, 5 and 10 are named, each centred on its row: top 40, side 10 and row 5 give y
  // = 40 + 50 + 5 = 95.
  for (std::size_t f = 0; f < m.filas.size(); f += static_cast<std::size_t>(g.paso)) {
    const int y = c.celdas.top + static_cast<int>(f) * g.lado + g.lado / 2;
    p.drawText(QRect(c.celdas.left - g.anchoEtiqueta, y - kAltoLetra / 2, g.anchoEtiqueta - 4,
                     kAltoLetra),
               Qt::AlignRight | Qt::AlignVCenter, texto(etiquetaDe(m.filas[f])));
  }
}

void etiquetasColumnas(QPainter& p, const MatrizPesos& m, const MatrizColocada& c,
                       const GeometriaPesos& g) {
  // The last column is the one that holds the thresholds.
  const std::size_t umbral = m.columnas.size() - 1;
  for (std::size_t k = 0; k < m.columnas.size(); ++k) {
    // The threshold column is always named; the others every paso-th.
    if (k != umbral && k % static_cast<std::size_t>(g.paso) != 0) continue;
    // A label nearer than paso columns to the threshold's would crowd it. With paso 5 and the
    // threshold at 12, columns 0, 5 and 12 are named, and 10 is passed over because 12 - 10 is
    // less than 5.
    if (k != umbral && umbral - k < static_cast<std::size_t>(g.paso)) continue;
    const int x = c.celdas.left + static_cast<int>(k) * g.lado + g.lado / 2;
    p.save();
    // After the quarter turn, text that runs along local x climbs the screen, so left alignment
    // starts each name just above its column.
    p.translate(x, c.celdas.top - 4);
    p.rotate(-90);
    p.drawText(QRect(0, -kAltoLetra / 2, g.anchoEtiqueta - 4, kAltoLetra),
               Qt::AlignLeft | Qt::AlignVCenter, texto(etiquetaDe(m.columnas[k])));
    p.restore();
  }
}

void rejillaMatriz(QPainter& p, const MatrizPesos& m, const MatrizColocada& c,
                   const GeometriaPesos& g) {
  p.setBrush(Qt::NoBrush);
  // Cells under 8 pixels get no inner lines, which would take up too much of them; the threshold
  // divider and the frame are drawn at any size.
  if (g.lado >= 8) {
    // A pen of width 0 is cosmetic in Qt: it stays one pixel wide even when the painter is scaled.
    p.setPen(QPen(QColor(225, 225, 225), 0));
    for (std::size_t k = 1; k < m.columnas.size(); ++k) {
      const int x = c.celdas.left + static_cast<int>(k) * g.lado;
      p.drawLine(x, c.celdas.top, x, c.celdas.bottom - 1);
    }
    for (std::size_t f = 1; f < m.filas.size(); ++f) {
      const int y = c.celdas.top + static_cast<int>(f) * g.lado;
      p.drawLine(c.celdas.left, y, c.celdas.right - 1, y);
    }
  }
  // The thresholds stand apart from the connections.
  p.setPen(QPen(QColor(120, 120, 120), 0));
  // The left edge of the last column, counted back from the right edge of the cells.
  const int x = c.celdas.right - g.lado;
  p.drawLine(x, c.celdas.top, x, c.celdas.bottom - 1);
  p.drawRect(c.celdas.left, c.celdas.top, c.celdas.ancho() - 1, c.celdas.alto() - 1);
}

void leyendaPesos(QPainter& p, const DiagramaPesos& d, const GeometriaPesos& g) {
  const plat::Rect& l = g.leyenda;
  const int y = l.top + (l.alto() - 12) / 2;
  p.setPen(Qt::NoPen);
  // The weights 1 and -1 stand for their signs, so the legend takes its colours from the same
  // function as the squares.
  p.fillRect(l.left, y, 12, 12, qcolor(colorDePeso(1)));
  p.fillRect(l.left + 90, y, 12, 12, qcolor(colorDePeso(-1)));
  p.setPen(Qt::black);
  p.drawText(QRect(l.left + 16, l.top, 70, l.alto()), Qt::AlignVCenter, "positivo");
  p.drawText(QRect(l.left + 106, l.top, 80, l.alto()), Qt::AlignVCenter, "negativo");
  p.drawText(QRect(l.left + 190, l.top, l.ancho() - 190, l.alto()), Qt::AlignVCenter,
             texto("celda llena: |peso| " + formatoGeneral(d.mayorMagnitud)));
}

// ---- response map ----

void superficieMapa(QPainter& p, const MapaRespuesta& m, const GeometriaMapa& g) {
  const int n = m.pedido.puntos;
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i) {
      // Values are stored row by row with x running fastest: with 51 points, column 3 of row 2 is
      // at 2 * 51 + 3 = 105.
      const std::size_t k = static_cast<std::size_t>(j) * n + i;
      const Color c = m.porClase ? colorDeClase(m.clases[k])
                                 : colorDeValor(m.valores[k], m.minimo, m.maximo);
      p.fillRect(qrect(celdaMapaDe(g, m, i, j)), qcolor(c));
    }
}

void contornoMapa(QPainter& p, const MapaRespuesta& m, const GeometriaMapa& g) {
  p.setPen(QPen(Qt::black, 2));
  for (const auto& s : m.contorno) {
    const plat::Punto a = puntoDe(g, m, s[0].x, s[0].y), b = puntoDe(g, m, s[1].x, s[1].y);
    p.drawLine(a.x, a.y, b.x, b.y);
  }
}

void patronesMapa(QPainter& p, const MapaRespuesta& m, const GeometriaMapa& g) {
  for (const PatronMarcado& marca : m.patrones) {
    const plat::Punto c = puntoDe(g, m, marca.x, marca.y);
    // Without classes a mark is coloured by its target on the surface's own scale, so a mark that
    // matches its surroundings is a pattern whose target is close to the output there.
    const Color relleno = m.porClase ? colorDeMarca(marca.clase)
                                     : colorDeValor(marca.objetivo, m.minimo, m.maximo);
    // A white ring keeps a mark seen on a surface of its own colour.
    p.setPen(QPen(Qt::white, 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPoint(c.x, c.y), 6, 6);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(qcolor(relleno));
    p.drawEllipse(QPoint(c.x, c.y), 4, 4);
  }
}

void ejesMapa(QPainter& p, const MapaRespuesta& m, const GeometriaMapa& g) {
  const PedidoRespuesta& q = m.pedido;
  const plat::Rect& s = g.superficie;
  p.setBrush(Qt::NoBrush);
  p.setPen(Qt::black);
  p.drawRect(s.left, s.top, s.ancho() - 1, s.alto() - 1);
  // Ticks at both ends and the middle of each range: from -1 to 3 they read -1, 1 and 3.
  for (float t : {0.0f, 0.5f, 1.0f}) {
    const float x = q.xMin + t * (q.xMax - q.xMin), y = q.yMin + t * (q.yMax - q.yMin);
    const plat::Punto px = puntoDe(g, m, x, q.yMin), py = puntoDe(g, m, q.xMin, y);
    p.drawLine(px.x, s.bottom, px.x, s.bottom + 4);
    p.drawText(QRect(px.x - 30, s.bottom + 5, 60, kAltoLetra), Qt::AlignHCenter, texto(corto(x)));
    p.drawLine(s.left - 4, py.y, s.left, py.y);
    p.drawText(QRect(s.left - 50, py.y - kAltoLetra / 2, 44, kAltoLetra),
               Qt::AlignRight | Qt::AlignVCenter, texto(corto(y)));
  }
  p.drawText(QRect(s.left, s.bottom + 22, s.ancho(), kAltoLetra), Qt::AlignHCenter,
             texto(nombreEntrada(q.entradaX)));
  p.save();
  // The origin moves to the bottom of the surface and turns, so a box as long as the surface is
  // high centres the name along the vertical axis.
  p.translate(s.left - 42, s.bottom);
  p.rotate(-90);
  p.drawText(QRect(0, -kAltoLetra, s.alto(), kAltoLetra), Qt::AlignHCenter,
             texto(nombreEntrada(q.entradaY)));
  p.restore();
}

void leyendaValores(QPainter& p, const MapaRespuesta& m, const GeometriaMapa& g) {
  const plat::Rect& l = g.leyenda;
  const int barra = 20, arriba = l.top + 2 * kAltoLetra, abajo = l.bottom - kAltoLetra;
  for (int y = arriba; y < abajo; ++y) {
    // The fraction runs from 1 on the top line to 0 on the bottom one: with arriba 100 and abajo
    // 201, y = 100 gives 100/100 and y = 200 gives 0/100.
    const float t = static_cast<float>(abajo - 1 - y) / static_cast<float>(abajo - 1 - arriba);
    p.fillRect(l.left, y, barra, 1, qcolor(colorDeValor(m.minimo + t * (m.maximo - m.minimo),
                                                         m.minimo, m.maximo)));
  }
  p.setPen(Qt::black);
  p.setBrush(Qt::NoBrush);
  p.drawRect(l.left, arriba, barra - 1, abajo - arriba - 1);
  for (float t : {0.0f, 0.5f, 1.0f}) {
    // The inverse of the fraction used for the bar, so each number sits beside the line of its own
    // colour.
    const int y = abajo - 1 - static_cast<int>(std::lround(t * static_cast<float>(abajo - 1 - arriba)));
    p.drawText(QRect(l.left + barra + 4, y - kAltoLetra / 2, l.ancho() - barra - 4, kAltoLetra),
               Qt::AlignVCenter, texto(corto(m.minimo + t * (m.maximo - m.minimo))));
  }
}

void leyendaClases(QPainter& p, const MapaRespuesta& m, const GeometriaMapa& g) {
  const plat::Rect& l = g.leyenda;
  for (std::size_t k = 0; k < m.numClases; ++k) {
    const int y = l.top + 2 * kAltoLetra + static_cast<int>(k) * (kAltoLetra + 4);
    p.fillRect(l.left, y, 14, 14, qcolor(colorDeClase(static_cast<int>(k))));
    p.setPen(Qt::black);
    // The mark's colour is drawn over the surface's colour, so one entry explains both.
    p.setBrush(qcolor(colorDeMarca(static_cast<int>(k))));
    p.drawEllipse(QPoint(l.left + 7, y + 7), 4, 4);
    p.drawText(QRect(l.left + 20, y, l.ancho() - 20, 14), Qt::AlignVCenter,
               texto("clase " + std::to_string(k + 1)));
  }
}

}  // namespace

void dibujaPesos(QPainter& p, const DiagramaPesos& d, const GeometriaPesos& g) {
  p.save();
  ponLetra(p, 11);
  // Stopping at the shorter list keeps a diagram and a geometry of different lengths from being
  // read past their ends.
  for (std::size_t k = 0; k < d.matrices.size() && k < g.matrices.size(); ++k) {
    const MatrizPesos& m = d.matrices[k];
    const MatrizColocada& c = g.matrices[k];
    // The grid goes first so that the squares cover its lines.
    rejillaMatriz(p, m, c, g);
    p.setPen(Qt::NoPen);
    for (const PesoDibujado& peso : m.pesos) {
      // An empty rectangle means there is nothing to paint for that weight.
      const plat::Rect r = cuadradoDe(g, d, k, peso);
      if (!r.vacio()) p.fillRect(qrect(r), qcolor(colorDePeso(peso.peso)));
    }
    p.setPen(Qt::black);
    etiquetasFilas(p, m, c, g);
    etiquetasColumnas(p, m, c, g);
    ponLetra(p, 12, true);
    p.drawText(QPoint(c.titulo.x, c.titulo.y + kAltoLetra), texto(m.titulo));
    ponLetra(p, 11);
  }
  leyendaPesos(p, d, g);
  p.restore();
}

void dibujaMapa(QPainter& p, const MapaRespuesta& m, const GeometriaMapa& g) {
  p.save();
  ponLetra(p, 11);
  // superficieMapa reads one entry per grid point without checking bounds, so the surface and
  // contour wait for a full grid. Patterns, axes and legend are drawn even without it.
  if (m.valores.size() == static_cast<std::size_t>(m.pedido.puntos) * m.pedido.puntos) {
    superficieMapa(p, m, g);
    contornoMapa(p, m, g);
  }
  patronesMapa(p, m, g);
  ejesMapa(p, m, g);
  p.setPen(Qt::black);
  ponLetra(p, 12, true);
  p.drawText(QRect(g.leyenda.left, g.leyenda.top, g.leyenda.ancho(), kAltoLetra + 2),
             Qt::AlignLeft, texto(nombreMapa(m)));
  ponLetra(p, 11);
  if (m.porClase) leyendaClases(p, m, g);
  else leyendaValores(p, m, g);
  p.restore();
}

}  // namespace vistas
