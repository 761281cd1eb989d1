/*
 * Turns the table of evaluation runs into a chart of test RMS by fold. leeEvaluacion finds the
 * needed columns by name in the header, then checks each row and turns it into a CorridaDibujada.
 * dibujaEvaluacion groups those runs by fold, takes one vertical scale from the greatest RMS of
 * either kind, and draws axes, folds and the training mean in that order.
 */
#include "lormi/dibujo/DibujoEvaluacion.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <map>

#include "lormi/Argumentos.h"

namespace lormi {

namespace {

constexpr const char* kInicio = "corrida,repeticion,pliegue,semilla,";
// The plot's edges in picture units; y grows downwards, so kArriba is smaller than kAbajo.
constexpr int kIzquierda = 60, kDerecha = 380, kArriba = 42, kAbajo = 250;

// The column numbers of the fields the picture needs, from the header.
struct Columnas {
  std::size_t pliegue = 0, rmsPrueba = 0, rmsEntrenamiento = 0, campos = 0;
};

bool columnasDe(const std::string& cabecera, Columnas& c) {
  const std::vector<std::string> nombres = parteEn(cabecera, ',');
  // The header's field count is the one every row must match.
  c.campos = nombres.size();
  auto busca = [&](const char* nombre, std::size_t& donde) {
    const auto it = std::find(nombres.begin(), nombres.end(), nombre);
    donde = static_cast<std::size_t>(it - nombres.begin());
    return it != nombres.end();
  };
  return busca("pliegue", c.pliegue) && busca("rms_prueba", c.rmsPrueba) &&
         busca("rms_entrenamiento", c.rmsEntrenamiento);
}

void texto(QPainter& p, int x, int y, const std::string& t) {
  // drawText places the baseline at the given point; adding the ascent makes y the top of the
  // text.
  p.drawText(QPoint(x, y + QFontMetrics(p.font()).ascent()), QString::fromStdString(t));
}

std::string conDecimales(double v) {
  char t[32];
  std::snprintf(t, sizeof t, "%.4f", v);
  return t;
}

}  // namespace

bool pareceEvaluacion(const std::string& texto) { return texto.rfind(kInicio, 0) == 0; }

Fallo leeEvaluacion(const std::string& texto, const std::string& archivo, std::vector<CorridaDibujada>& corridas) {
  corridas.clear();
  Columnas col;
  const std::vector<std::string> lineas = parteEn(texto, '\n');
  for (std::size_t linea = 1; linea <= lineas.size(); ++linea) {
    std::string l = lineas[linea - 1];
    // Files with CRLF line ends leave a '\r' that would spoil the last column's name or number.
    if (!l.empty() && l.back() == '\r') l.pop_back();
    if (linea == 1) {
      if (!columnasDe(l, col))
        return falla(Salida::DatosInvalidos, "la tabla de evaluar necesita las columnas pliegue, "
                                             "rms_entrenamiento y rms_prueba", archivo, 1);
      continue;
    }
    // Blank lines, such as the piece after a final line end, are skipped but still counted, so
    // reported line numbers match the file.
    if (l.empty()) continue;
    const std::vector<std::string> campos = parteEn(l, ',');
    double pliegue = 0;
    // The field count is tested first, because the column indexes come from the header and would
    // run past the end of a shorter row.
    CorridaDibujada c;
    // A fold is a whole number from 1 to the most folds evaluar makes.
    const bool valida = campos.size() == col.campos && leeNumero(campos[col.pliegue], pliegue) &&
                      pliegue >= 1 && pliegue <= 16383 && pliegue == std::floor(pliegue) &&
                      leeNumero(campos[col.rmsPrueba], c.rmsPrueba) &&
                      leeNumero(campos[col.rmsEntrenamiento], c.rmsEntrenamiento);
    if (!valida)
      return falla(Salida::DatosInvalidos, "la fila no es una corrida de evaluar", archivo, linea);
    c.pliegue = static_cast<std::size_t>(pliegue);
    corridas.push_back(c);
  }
  if (corridas.empty()) return falla(Salida::DatosInvalidos, "la tabla no tiene ninguna corrida", archivo);
  return bien();
}

// Needs at least one run and folds numbered from 1, which leeEvaluacion ensures when it succeeds:
// the last map key and the training mean have no meaning for an empty list.
void dibujaEvaluacion(QPainter& p, const std::vector<CorridaDibujada>& corridas) {
  p.setRenderHint(QPainter::Antialiasing, false);
  p.fillRect(QRect(0, 0, kAnchoEvaluacion, kAltoEvaluacion), Qt::white);
  QPen pen(Qt::black);
  pen.setWidth(0);
  p.setPen(pen);

  std::map<std::size_t, std::vector<double>> porPliegue;
  double techo = 0, sumaEnt = 0;
  for (const CorridaDibujada& c : corridas) {
    porPliegue[c.pliegue].push_back(c.rmsPrueba);
    techo = std::max({techo, c.rmsPrueba, c.rmsEntrenamiento});
    sumaEnt += c.rmsEntrenamiento;
  }
  // When every value is 0 the scale becomes 1, which avoids dividing by zero in y.
  if (!(techo > 0)) techo = 1;
  const std::size_t pliegues = porPliegue.rbegin()->first;
  // 0 falls on the axis at 250 and techo at 42; half of techo gives 250 - 104 = 146.
  auto y = [&](double v) { return kAbajo - static_cast<int>(std::lround(v / techo * (kAbajo - kArriba))); };
  auto x = [&](std::size_t pliegue) {
    // Each fold gets an equal slot and is drawn at its middle: with 10 folds a slot is 32 wide, so
    // fold 1 is at 76 and fold 10 at 364.
    return kIzquierda + static_cast<int>((double(pliegue) - 0.5) * (kDerecha - kIzquierda) / double(pliegues));
  };

  texto(p, 10, 2, "RMS de prueba por pliegue (cuadros: corridas)");
  texto(p, 10, 14, "barra: menor a mayor; raya: media; trazos: entrenamiento");
  p.drawLine(kIzquierda, kArriba, kIzquierda, kAbajo);
  p.drawLine(kIzquierda, kAbajo, kDerecha, kAbajo);
  texto(p, 2, kArriba - 6, conDecimales(techo));
  texto(p, 2, kAbajo - 6, "0");
  texto(p, 190, kAbajo + 24, "pliegue");
  for (const auto& [pliegue, valores] : porPliegue) {
    const int xp = x(pliegue);
    const auto [menor, mayor] = std::minmax_element(valores.begin(), valores.end());
    double media = 0;
    for (double v : valores) media += v;
    media /= double(valores.size());
    p.drawLine(xp, y(*menor), xp, y(*mayor));
    p.drawLine(xp - 5, y(media), xp + 5, y(media));
    // The squares are centred four units to the right of the bar, so they don't cover it.
    for (double v : valores) p.drawRect(xp - 1 + 4, y(v) - 1, 2, 2);
    p.drawLine(xp, kAbajo, xp, kAbajo + 4);
    // Above 20 folds only multiples of 5 are labelled, to keep the numbers from overlapping; the
    // tick marks stay.
    if (pliegues <= 20 || pliegue % 5 == 0) texto(p, xp - 4, kAbajo + 6, std::to_string(pliegue));
  }
  QPen trazos = pen;
  trazos.setStyle(Qt::DashLine);
  p.setPen(trazos);
  // The mean is taken over runs, not over fold means, so a fold with more runs weighs more.
  const int ye = y(sumaEnt / double(corridas.size()));
  p.drawLine(kIzquierda, ye, kDerecha, ye);
}

}  // namespace lormi
