/*
 * Turns rows of text fields into rows of floats in two phases. While rows arrive, agrega parses
 * the planned columns into one flat array of doubles and notes the line and class label of the
 * row. Once they are in, termina fixes the class order, the row order and the split, then the
 * scaling ranges, and builds the patterns. The split comes before the ranges because these are
 * measured on training rows. Both phases ask entrenaEn, so the training count known during reading
 * agrees with the final split. The option parsers turn columns counted from 1 into indices from 0,
 * and textoFactores turns them back.
 */
#include "lormi/Importacion.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <random>
#include <optional>
#include <utility>

#include "lormi/Argumentos.h"
#include "lormi/TextoCorto.h"

namespace lormi {

namespace {

// The whole text must be digits: "3x" fails because parsing stops before the end, and a sign, a
// blank or an overflow fails too. A false return may still have changed 'valor', as "3x" leaves 3
// in it.
bool natural(const std::string& texto, std::size_t& valor) {
  auto [fin, ec] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
  return !texto.empty() && ec == std::errc() && fin == texto.data() + texto.size();
}

std::string nombreColumna(const TablaDatos& tabla, std::size_t columna) {
  std::string nombre = "columna " + std::to_string(columna + 1);
  if (columna < tabla.cabecera.size() && !tabla.cabecera[columna].empty())
    nombre += " (" + tabla.cabecera[columna] + ")";
  return nombre;
}

// The columns by their header names: the first column of each name, indexed on
// the first look-up, so that a long list of names takes one pass over the header.
class NombresDeColumnas {
 public:
  explicit NombresDeColumnas(const TablaDatos& tabla) : Tabla(tabla) {}
  std::optional<std::size_t> busca(const std::string& nombre) {
    if (!Hecho) {
      // emplace ignores a name already present, which is what makes the first of two equal headers
      // win.
      for (std::size_t c = 0; c < Tabla.cabecera.size(); ++c) Indice.emplace(Tabla.cabecera[c], c);
      Hecho = true;
    }
    auto it = Indice.find(nombre);
    if (it == Indice.end()) return std::nullopt;
    return it->second;
  }

 private:
  const TablaDatos& Tabla;
  std::map<std::string, std::size_t> Indice;
  bool Hecho = false;
};

// A column by number (from 1) or by its header name.
bool columnaDe(const std::string& texto, NombresDeColumnas& nombres, std::size_t ancho,
               std::size_t& columna) {
  // A number is tried before a name, so a column whose header is "5" is not reachable by that
  // name. A number out of range is refused without a look-up.
  if (natural(texto, columna)) {
    if (columna < 1 || columna > ancho) return false;
    --columna;
    return true;
  }
  const std::optional<std::size_t> c = nombres.busca(texto);
  if (!c) return false;
  columna = *c;
  return true;
}

// A uniform integer in [0, n) from the generator's 32-bit outputs, the same on
// every platform (the standard distributions and shuffle are not).
std::uint32_t uniforme(std::mt19937& generador, std::uint32_t n) {
  const std::uint64_t rango = std::uint64_t(1) << 32;
  // The largest multiple of n within the 32-bit range. Outputs from there on are drawn again, or
  // the low remainders would come up more often: for n = 3 the limit is 4294967295, and just that
  // one value is rejected. n must not be 0.
  const std::uint64_t limite = rango - rango % n;
  for (;;) {
    const std::uint64_t r = generador();
    if (r < limite) return static_cast<std::uint32_t>(r % n);
  }
}

// The rows in the order they are split: the file's, or shuffled from the seed.
std::vector<std::size_t> ordenDeFilas(std::size_t n, const std::optional<std::uint32_t>& semilla) {
  std::vector<std::size_t> orden(n);
  for (std::size_t i = 0; i < n; ++i) orden[i] = i;
  if (!semilla) return orden;
  std::mt19937 generador(*semilla);
  // Fisher-Yates from the back: position i - 1 swaps with one of 0 to i - 1, itself included.
  // Changing the direction or the number of draws would give another split for the same seed.
  for (std::size_t i = n; i > 1; --i)
    std::swap(orden[i - 1], orden[uniforme(generador, static_cast<std::uint32_t>(i))]);
  return orden;
}

// The class order: numbers by value, other labels alphabetically.
std::vector<std::string> clasesEncontradas(const std::vector<std::string>& nombres) {
  std::vector<std::string> clases = nombres;
  std::sort(clases.begin(), clases.end());
  double a = 0, b = 0;
  const bool numericas = std::all_of(clases.begin(), clases.end(),
                                     [&](const std::string& c) { return leeNumero(c, a); });
  // The alphabetical order stays underneath as the tie-break: "10", "2", "9" become "2", "9",
  // "10", while "1" stays ahead of "1.0". One label that is not a number keeps the whole list
  // alphabetical.
  if (numericas)
    std::stable_sort(clases.begin(), clases.end(), [&](const std::string& x, const std::string& y) {
      leeNumero(x, a);
      leeNumero(y, b);
      return a < b;
    });
  return clases;
}

// True when the row at position 'p' of the split order goes to training: with share
// q held out, position p is held out when the count floor(p q) steps up at it, so
// that the held-out rows spread evenly over the order.
bool entrenaEn(std::size_t p, double fraccion) {
  // For a share of 0.75, q is 0.25: at p = 3 the count goes from floor(0.75) = 0 to floor(1.0) =
  // 1, so positions 3, 7, 11 are held out. The answer needs no total, which lets agrega count
  // while rows still arrive.
  const double q = 1.0 - fraccion;
  if (q <= 0.0) return true;
  return std::floor(double(p + 1) * q) <= std::floor(double(p) * q);
}

// Linear and not clamped: from 4:8 to 0:1, 5 gives 0.25 and 10 gives 1.5. A range without width
// gives the middle of the target instead of a division by zero.
double escalado(double v, const Rango& factor, const Rango& destino) {
  if (!(factor.alto > factor.bajo)) return (destino.bajo + destino.alto) / 2.0;
  return destino.bajo + (v - factor.bajo) * (destino.alto - destino.bajo) / (factor.alto - factor.bajo);
}


}  // namespace

Fallo leeColumnas(const std::string& opcion, const std::string& texto, const TablaDatos& tabla,
                  std::vector<std::size_t>& columnas) {
  columnas.clear();
  const std::size_t ancho = columnasDe(tabla);
  auto mal = [&](const std::string& parte) {
    return falla(Salida::Uso, "--" + opcion + ": «" + parte + "» no es una columna de 1 a " +
                                  std::to_string(ancho) + " ni un nombre de la cabecera");
  };
  NombresDeColumnas nombres(tabla);
  for (const std::string& parte : parteEn(texto, ',')) {
    // A hyphen means a range when both sides are plain numbers; otherwise the part is looked up
    // whole, so a header such as "largo-total" still works.
    std::size_t guion = parte.find('-');
    std::size_t a = 0, b = 0;
    if (guion != std::string::npos && natural(parte.substr(0, guion), a) &&
        natural(parte.substr(guion + 1), b)) {
      // These checks also bound the loop below. "2-4" adds 1, 2 and 3; repeated columns are kept,
      // in the order written.
      if (a < 1 || b > ancho || a > b) return mal(parte);
      for (std::size_t c = a; c <= b; ++c) columnas.push_back(c - 1);
      continue;
    }
    std::size_t c = 0;
    if (!columnaDe(parte, nombres, ancho, c)) return mal(parte);
    columnas.push_back(c);
  }
  return bien();
}

Fallo leeFactores(const std::string& texto, const TablaDatos& tabla,
                  std::map<std::size_t, Rango>& factores) {
  factores.clear();
  NombresDeColumnas nombres(tabla);
  for (const std::string& parte : parteEn(texto, ',')) {
    const std::size_t igual = parte.find('=');
    // The colon is searched from the equals sign on, so a header name may itself contain a colon.
    const std::size_t dos = parte.find(':', igual == std::string::npos ? 0 : igual);
    std::size_t columna = 0;
    Rango r;
    // The order of the tests matters: both positions must be known before the text is cut with
    // them. In "3=4.3:7.9" they are 1 and 5, and the minimum is the three characters between.
    if (igual == std::string::npos || dos == std::string::npos ||
        !columnaDe(parte.substr(0, igual), nombres, columnasDe(tabla), columna) ||
        !leeNumero(parte.substr(igual + 1, dos - igual - 1), r.bajo) ||
        !leeNumero(parte.substr(dos + 1), r.alto) || r.bajo > r.alto)
      return falla(Salida::Uso, "--factores: «" + parte +
                                    "» no es COLUMNA=MÍNIMO:MÁXIMO con MÍNIMO <= MÁXIMO");
    // A later entry for the same column replaces the earlier one. Equal limits are accepted here
    // and widened in termina.
    factores[columna] = r;
  }
  return bien();
}

std::string textoRango(const Rango& rango) {
  return textoCorto(rango.bajo) + ":" + textoCorto(rango.alto);
}

// Columns go out as numbers in ascending order, even if names were given, so the text does not
// depend on a header.
std::string textoFactores(const std::map<std::size_t, Rango>& factores) {
  std::string texto;
  for (const auto& [columna, r] : factores) {
    if (!texto.empty()) texto += ',';
    texto += std::to_string(columna + 1) + "=" + textoRango(r);
  }
  return texto;
}

// For example 5 gives 0 to 10, and 0.2 gives -0.8 to 1.2.
Rango rangoDeUnValor(double v) {
  double h = std::max(std::abs(v), 1.0);
  if (!std::isfinite(v + h) || !std::isfinite(v - h)) h = std::abs(v) / 2;
  return {v - h, v + h};
}

Importador::Importador(const TablaDatos& forma, std::string archivo, const PlanImportacion& plan)
    : Forma(forma), Archivo(std::move(archivo)), Plan(plan) {
  // Given classes are entered before the first row, so agrega can tell a foreign label and
  // valoresPorPatron counts them from the start.
  for (std::size_t k = 0; k < Plan.clases.size(); ++k) IndiceNombres.emplace(Plan.clases[k], k);
  Nombres = Plan.clases;
}

std::size_t Importador::valoresPorPatron() const {
  return Plan.entradas.size() + Plan.objetivos.size() + Nombres.size();
}

// Appends to Valores on success alone. 'columna' must be within the row, as it is used unchecked.
// A scaled value may exceed float range here, since termina checks it after scaling.
Fallo Importador::numero(const FilaDatos& fila, std::size_t columna, bool escalada) {
  const std::string& campo = fila.campos[columna];
  double v = 0;
  if (!numeroDeCampo(campo, Forma.comaDecimal, v))
    return falla(Salida::DatosInvalidos,
                 nombreColumna(Forma, columna) + ": «" + campo + "» no es un número" +
                     (campo.empty() ? " (el campo está vacío)" : ""),
                 Archivo, fila.linea);
  // A value that is not scaled goes into the pattern as it is.
  if (!escalada && !std::isfinite(static_cast<float>(v)))
    return falla(Salida::DatosInvalidos,
                 nombreColumna(Forma, columna) + ": «" + campo +
                     "» no cabe en un número de precisión simple",
                 Archivo, fila.linea);
  Valores.push_back(v);
  return bien();
}

Fallo Importador::agrega(const FilaDatos& fila) {
  // Until the last possible failure Valores is the one member that has grown, so cutting it back
  // leaves the importer as it was before the refused row.
  const std::size_t antes = Valores.size();
  auto deshace = [&](Fallo f) {
    Valores.resize(antes);
    return f;
  };
  for (std::size_t c : Plan.entradas)
    if (Fallo f = numero(fila, c, Plan.escala.has_value()); !f.ok()) return deshace(f);
  for (std::size_t c : Plan.objetivos)
    if (Fallo f = numero(fila, c, Plan.escalaObjetivos.has_value()); !f.ok()) return deshace(f);
  if (Plan.clase) {
    const std::string& etiqueta = fila.campos[*Plan.clase];
    auto it = IndiceNombres.find(etiqueta);
    if (it == IndiceNombres.end()) {
      if (!Plan.clases.empty())
        return deshace(falla(Salida::DatosInvalidos,
                             nombreColumna(Forma, *Plan.clase) + ": la clase «" + etiqueta +
                                 "» no está entre las dadas con --clases",
                             Archivo, fila.linea));
      // The new index is the size before the push below, so it equals the label's position in
      // Nombres.
      it = IndiceNombres.emplace(etiqueta, Nombres.size()).first;
      Nombres.push_back(etiqueta);
    }
    Etiquetas.push_back(it->second);
  }
  // Lineas.size() is this row's arrival number, used as a position in the split order. With a
  // shuffle another row may take that position, but the count stays right.
  if (entrenaEn(Lineas.size(), Plan.fraccion)) ++Entrenamiento;
  Lineas.push_back(fila.linea);
  return bien();
}

Fallo Importador::termina(Importados& resultado) const {
  resultado = Importados{};
  const std::size_t n = Lineas.size();
  const std::size_t ancho = Plan.entradas.size() + Plan.objetivos.size();
  // Valores is stored row by row, 'ancho' numbers per row, inputs first.
  auto valor = [&](std::size_t fila, std::size_t k) { return Valores[fila * ancho + k]; };

  // Each label's place in the class order.
  std::vector<std::size_t> posicion(Nombres.size());
  if (Plan.clase) {
    resultado.clases = Plan.clases.empty() ? clasesEncontradas(Nombres) : Plan.clases;
    std::map<std::string, std::size_t> lugar;
    for (std::size_t k = 0; k < resultado.clases.size(); ++k) lugar.emplace(resultado.clases[k], k);
    // Etiquetas holds indices in order of meeting; this maps them to the class order. Labels met
    // as "b", "a" give the places 1, 0.
    for (std::size_t e = 0; e < Nombres.size(); ++e) posicion[e] = lugar.at(Nombres[e]);
  }

  const std::vector<std::size_t> orden = ordenDeFilas(n, Plan.semilla);
  std::vector<bool> entrena(n);
  // Indexed by position in 'orden', not by row number.
  for (std::size_t p = 0; p < n; ++p) entrena[p] = entrenaEn(p, Plan.fraccion);

  // Scaling factors: given, or the minimum and maximum over the training rows. A
  // range of one value is widened, so that later data is mapped sensibly.
  auto factor = [&](std::size_t k, std::size_t columna) {
    auto dado = Plan.factores.find(columna);
    // Starts inverted so that the first training value replaces both ends.
    Rango r{INFINITY, -INFINITY};
    if (dado != Plan.factores.end()) {
      r = dado->second;
      if (!(r.alto > r.bajo)) resultado.rangosVacios.push_back(columna);
    } else {
      // Held-out rows are skipped so that they do not influence the scale; their scaled values may
      // therefore fall outside the target range.
      for (std::size_t p = 0; p < n; ++p)
        if (entrena[p]) {
          r.bajo = std::min(r.bajo, valor(orden[p], k));
          r.alto = std::max(r.alto, valor(orden[p], k));
        }
      if (!(r.alto > r.bajo)) resultado.constantes.emplace_back(columna, r.bajo);
    }
    if (!(r.alto > r.bajo)) r = rangoDeUnValor(r.bajo);
    // The range after widening is what gets reported, so feeding it back as given factors repeats
    // the same scaling.
    resultado.factores[columna] = r;
    return r;
  };
  // An empty entry marks a column that is copied unscaled. Targets follow the inputs, at the same
  // k that 'valor' uses.
  std::vector<std::optional<Rango>> factores(ancho);
  for (std::size_t k = 0; k < Plan.entradas.size(); ++k)
    if (Plan.escala) factores[k] = factor(k, Plan.entradas[k]);
  for (std::size_t k = 0; k < Plan.objetivos.size(); ++k)
    if (Plan.escalaObjetivos)
      factores[Plan.entradas.size() + k] = factor(Plan.entradas.size() + k, Plan.objetivos[k]);

  for (std::size_t p = 0; p < n; ++p) {
    const std::size_t i = orden[p];
    std::vector<float> fila;
    fila.reserve(ancho + resultado.clases.size());
    for (std::size_t k = 0; k < ancho; ++k) {
      const bool esEntrada = k < Plan.entradas.size();
      const double v = valor(i, k);
      if (!factores[k]) {
        fila.push_back(static_cast<float>(v));  // in float range: checked when the row was taken
        continue;
      }
      const float escalada = static_cast<float>(
          escalado(v, *factores[k], esEntrada ? *Plan.escala : *Plan.escalaObjetivos));
      const std::size_t columna = esEntrada ? Plan.entradas[k] : Plan.objetivos[k - Plan.entradas.size()];
      // A value far outside a narrow range can outgrow a float once scaled.
      if (!std::isfinite(escalada))
        return falla(Salida::DatosInvalidos,
                     nombreColumna(Forma, columna) + ": " + textoCorto(v) +
                         " escalado no cabe en un número de precisión simple",
                     Archivo, Lineas[i]);
      fila.push_back(escalada);
    }
    if (Plan.clase) {
      const std::size_t suya = posicion[Etiquetas[i]];
      // With three classes, values 0 and 1 and place 1, this adds 0 1 0.
      for (std::size_t k = 0; k < resultado.clases.size(); ++k)
        fila.push_back(static_cast<float>(k == suya ? Plan.valoresClase.alto : Plan.valoresClase.bajo));
    }
    (entrena[p] ? resultado.entrenamiento : resultado.generalizacion).push_back(std::move(fila));
  }
  return bien();
}

Fallo importa(const TablaDatos& tabla, const std::string& archivo, const PlanImportacion& plan,
              Importados& resultado) {
  Importador importador(tabla, archivo, plan);
  // The first refused row ends the import, with 'resultado' still untouched.
  for (const FilaDatos& fila : tabla.filas)
    if (Fallo f = importador.agrega(fila); !f.ok()) return f;
  return importador.termina(resultado);
}

}  // namespace lormi
