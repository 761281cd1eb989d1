#include "lormi/dibujo/DibujoGraficas.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "lormi/Argumentos.h"
#include "trainer/model/EstadoEntrenador.h"
#include "trainer/model/GeometriaGraficas.h"
#include "trainer/model/TextosEntrenador.h"

namespace lormi {

namespace {

using murvo::EstadoEntrenador;
using murvo::lineasFijas;
using murvo::Segmento;
using murvo::TextoEn;
using murvo::textosGraficas;
using murvo::yM;
using murvo::yR;

constexpr const char* kCabecera = "iteracion,error_medio,error_max,error_generalizacion";
// The header before the mean error got its true name: those registros still draw.
constexpr const char* kCabeceraAnterior = "iteracion,error_rms,error_max,error_generalizacion";
constexpr int kX0 = 75;       // the charts' vertical axis
constexpr int kAncho = 300;   // pixels of the horizontal axis
constexpr int kCadaMarca = 5; // the trainer marks the generalization every fifth pixel
constexpr float kMargen = 1.5f;

// A registro value: a number, or "nan"/"inf" where the run diverged.
bool valor(const std::string& texto, float& v) {
  if (texto == "nan" || texto == "-nan") return v = NAN, true;
  if (texto == "inf" || texto == "-inf") return v = texto[0] == '-' ? -INFINITY : INFINITY, true;
  double d = 0;
  if (!leeNumero(texto, d)) return false;
  v = static_cast<float>(d);
  return true;
}

// The highest finite value of a series, 0 when there is none.
float techo(const std::vector<float>& serie) {
  float m = 0.0f;
  for (float v : serie)
    if (std::isfinite(v)) m = std::max(m, v);
  return m;
}

float escalaDe(float primero, float maximo) {
  const float escala = std::isfinite(primero) ? kMargen * primero : 0.0f;
  return std::max(escala, maximo);
}

// The series' points, one column per pixel: a column's first, lowest, highest and
// last value in that order, so that every rise and fall stays visible.
struct Columna {
  int x;
  float primero, menor, mayor, ultimo;
};

std::vector<Columna> columnas(const std::vector<float>& serie) {
  std::vector<Columna> cols;
  const std::size_t n = serie.size();
  for (std::size_t i = 0; i < n; ++i) {
    const int x = kX0 + (n > 1 ? static_cast<int>(double(i) * kAncho / double(n - 1)) : 0);
    const float v = serie[i];
    if (!std::isfinite(v)) continue;
    if (cols.empty() || cols.back().x != x)
      cols.push_back({x, v, v, v, v});
    else {
      Columna& c = cols.back();
      c.menor = std::min(c.menor, v);
      c.mayor = std::max(c.mayor, v);
      c.ultimo = v;
    }
  }
  return cols;
}

void dibujaCurva(QPainter& p, const std::vector<float>& serie, int (*y)(float, float), float escala) {
  QPolygon linea;
  for (const Columna& c : columnas(serie))
    for (float v : {c.primero, c.menor, c.mayor, c.ultimo}) linea << QPoint(c.x, y(v, escala));
  if (linea.size() > 1) p.drawPolyline(linea);
}

void dibujaMarcas(QPainter& p, const std::vector<float>& serie, float escala) {
  for (const Columna& c : columnas(serie))
    if ((c.x - kX0) % kCadaMarca == 0) {
      const int yv = yR(c.ultimo, escala);
      p.drawLine(c.x - 1, yv, c.x, yv);
    }
}

void dibujaTexto(QPainter& p, const TextoEn& t) {
  const QFontMetrics fm(p.font());
  p.drawText(QPoint(t.x, t.y + fm.ascent()), QString::fromStdString(t.texto));
}

// The iteration of the lowest generalization error, the one early stopping keeps:
// a dashed line across both charts and its number.
void dibujaConservada(QPainter& p, const RegistroErrores& r) {
  std::size_t mejor = r.generalizacion.size();
  for (std::size_t i = 0; i < r.generalizacion.size(); ++i)
    if (std::isfinite(r.generalizacion[i]) && (mejor == r.generalizacion.size() || r.generalizacion[i] < r.generalizacion[mejor]))
      mejor = i;
  if (mejor == r.generalizacion.size()) return;
  const std::size_t n = r.generalizacion.size();
  const int x = kX0 + (n > 1 ? static_cast<int>(double(mejor) * kAncho / double(n - 1)) : 0);
  const QPen antes = p.pen();
  QPen trazos = antes;
  trazos.setStyle(Qt::DashLine);
  p.setPen(trazos);
  p.drawLine(x, 25, x, 125);
  p.drawLine(x, 175, x, 275);
  p.setPen(antes);
  const std::string numero = "mejor: " + std::to_string(r.iteraciones[mejor]);
  const int ancho = QFontMetrics(p.font()).horizontalAdvance(QString::fromStdString(numero));
  dibujaTexto(p, {x + 3 + ancho <= kAnchoGraficas ? x + 3 : x - 3 - ancho, 26, numero});
}

}  // namespace

bool pareceRegistro(const std::string& texto) { return texto.rfind("iteracion,", 0) == 0; }

Fallo leeRegistro(const std::string& texto, const std::string& archivo, RegistroErrores& r) {
  r = RegistroErrores{};
  std::size_t inicio = 0, linea = 0;
  while (inicio < texto.size()) {
    std::size_t fin = texto.find('\n', inicio);
    if (fin == std::string::npos) fin = texto.size();
    std::string l = texto.substr(inicio, fin - inicio);
    inicio = fin + 1;
    ++linea;
    if (!l.empty() && l.back() == '\r') l.pop_back();
    if (linea == 1) {
      if (l != kCabecera && l != kCabeceraAnterior)
        return falla(Salida::DatosInvalidos,
                     std::string("no es un registro de entrenamiento: la cabecera debe ser «") +
                         kCabecera + "»",
                     archivo, 1);
      continue;
    }
    if (l.empty()) continue;
    const std::vector<std::string> c = parteEn(l, ',');
    std::uint64_t it = 0;
    float rms = 0, max = 0, gen = NAN;
    const auto leido = std::from_chars(c[0].data(), c[0].data() + c[0].size(), it);
    if (c.size() != 4 || leido.ec != std::errc() || leido.ptr != c[0].data() + c[0].size() ||
        !valor(c[1], rms) || !valor(c[2], max) || (!c[3].empty() && !valor(c[3], gen)))
      return falla(Salida::DatosInvalidos,
                   "se esperaba «iteración,rms,máximo,generalización» con números", archivo, linea);
    r.iteraciones.push_back(it);
    r.rms.push_back(rms);
    r.max.push_back(max);
    r.generalizacion.push_back(gen);
    r.conGeneralizacion = r.conGeneralizacion || !c[3].empty();
  }
  if (r.iteraciones.empty())
    return falla(Salida::DatosInvalidos, "el registro no tiene ninguna iteración", archivo);
  return bien();
}

void dibujaGraficas(QPainter& p, const RegistroErrores& r) {
  p.setRenderHint(QPainter::Antialiasing, false);
  p.fillRect(QRect(0, 0, kAnchoGraficas, kAltoGraficas), Qt::white);
  QPen pen(Qt::black);
  pen.setWidth(0);
  p.setPen(pen);

  // The trainer's rule at a block's first sample, raised to what the run reaches.
  const float primeroRms = r.conGeneralizacion ? std::max(r.rms.front(), r.generalizacion.front())
                                               : r.rms.front();
  EstadoEntrenador e;
  e.EscalaRMS = escalaDe(primeroRms, std::max(techo(r.rms), techo(r.generalizacion)));
  e.EscalaMAX = escalaDe(r.max.front(), techo(r.max));

  for (const Segmento& s : lineasFijas()) p.drawLine(s.x1, s.y1, s.x2, s.y2);
  // The labels under the axes name the run's first and last iteration, in full:
  // a run is not held to the trainer's five characters.
  const std::string desde = std::to_string(r.iteraciones.front() - 1);
  const std::string hasta = std::to_string(r.iteraciones.back());
  for (TextoEn t : textosGraficas(e)) {
    if (t.x == 65) t.texto = desde;
    if (t.x == 355) t.texto = hasta;
    dibujaTexto(p, t);
  }
  dibujaCurva(p, r.rms, yR, e.EscalaRMS);
  dibujaCurva(p, r.max, yM, e.EscalaMAX);
  if (r.conGeneralizacion) {
    dibujaMarcas(p, r.generalizacion, e.EscalaRMS);
    dibujaConservada(p, r);
  }
}

}  // namespace lormi
