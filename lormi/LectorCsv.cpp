/*
 * Reads separated text row by row from a stream and works out its format from the first two data
 * lines. empieza must run first: it settles the separator, the width, the decimal comma and the
 * header, and queues the lines that turn out to be data. siguiente then empties that queue before
 * it reads on. A row passes through lineaConDatos, which leaves the raw line in its first field,
 * and then parte, which splits it and holds it to the width of the first line. leeCsv drives the
 * same steps over a text in memory.
 */
#include "lormi/LectorCsv.h"

#include <algorithm>
#include <sstream>
#include <utility>

#include "lormi/Argumentos.h"

namespace lormi {

namespace {

// Doubles as the answer of separadorDe when no candidate occurs in the line.
constexpr char kBlancos = ' ';
// In order of preference on a tie: a semicolon goes with decimal commas.
constexpr char kCandidatos[] = {';', ',', '\t', '|'};
// What spreadsheets put in front of a "CSV UTF-8" export.
constexpr std::string_view kMarcaOrden = "\xEF\xBB\xBF";

bool esBlanco(char c) { return c == ' ' || c == '\t'; }

// The result points into the argument's characters and is valid as long as they are.
std::string_view recorta(std::string_view s) {
  std::size_t a = 0, b = s.size();
  while (a < b && esBlanco(s[a])) ++a;
  while (b > a && esBlanco(s[b - 1])) --b;
  return s.substr(a, b - a);
}

// Occurrences of 'c' outside double quotes.
std::size_t cuentaFuera(const std::string& linea, char c) {
  std::size_t n = 0;
  bool comillas = false;
  for (char x : linea) {
    // A doubled quote flips the state twice, so it leaves the count unaffected.
    if (x == '"') comillas = !comillas;
    else if (x == c && !comillas) ++n;
  }
  return n;
}

// The comparison is strict, so a tie stays with the earlier candidate: "1,5;2" has one of each and
// gives the semicolon.
char separadorDe(const std::string& linea) {
  char mejor = kBlancos;
  std::size_t veces = 0;
  for (char c : kCandidatos)
    if (std::size_t n = cuentaFuera(linea, c); n > veces) {
      mejor = c;
      veces = n;
    }
  return mejor;
}

// Splits one line at 'separador' (runs of blanks and tabs for ' '); quoted fields
// keep separators and take "" for a quote. False for an unclosed quote.
bool partes(const std::string& linea, char separador, std::vector<std::string>& campos) {
  campos.clear();
  std::size_t i = 0;
  const std::size_t n = linea.size();
  // When tabs separate, a tab must not be skipped as a blank, or empty fields would vanish.
  const auto saltaBlancos = [&] {
    while (i < n && esBlanco(linea[i]) && !(separador == '\t' && linea[i] == '\t')) ++i;
  };
  for (;;) {
    saltaBlancos();
    std::string campo;
    if (i < n && linea[i] == '"') {
      for (++i;; ++i) {
        // A quoted field has to close on its own line; it cannot run on into the next.
        if (i == n) return false;
        if (linea[i] == '"') {
          if (i + 1 < n && linea[i + 1] == '"') {
            campo += '"';
            ++i;
            continue;
          }
          ++i;
          break;
        }
        campo += linea[i];
      }
      saltaBlancos();
    } else {
      const std::size_t inicio = i;
      while (i < n && (separador == kBlancos ? !esBlanco(linea[i]) : linea[i] != separador)) ++i;
      campo = recorta(std::string_view(linea).substr(inicio, i - inicio));
    }
    campos.push_back(std::move(campo));
    if (separador == kBlancos) {
      while (i < n && esBlanco(linea[i])) ++i;
      if (i == n) return true;
    } else {
      // A separator at the very end goes round once more and adds an empty field: "a," has two.
      // With blanks as separator, trailing ones add none.
      if (i >= n) return true;
      if (linea[i] != separador) return false;  // text after a closing quote
      ++i;
    }
  }
}

std::size_t noNumericos(const std::vector<std::string>& campos, bool comaDecimal) {
  double v = 0;
  return static_cast<std::size_t>(std::count_if(campos.begin(), campos.end(), [&](const std::string& c) {
    return !numeroDeCampo(c, comaDecimal, v);
  }));
}

// A decimal comma shows as fields that are numbers only with it, where commas do
// not separate the fields.
bool usaComaDecimal(const std::vector<std::string>& campos, char separador) {
  if (separador == ',') return false;
  double v = 0;
  return std::any_of(campos.begin(), campos.end(), [&](const std::string& c) {
    return c.find(',') != std::string::npos && numeroDeCampo(c, true, v);
  });
}

}  // namespace

LectorCsv::LectorCsv(std::istream& entrada, std::string archivo, LecturaCsv lectura)
    : Entrada(entrada), Archivo(std::move(archivo)), Lectura(lectura) {}

// Success with 'hay' false means the end of the data. The raw line goes into campos[0], where
// parte expects it.
Fallo LectorCsv::lineaConDatos(FilaDatos& fila, bool& hay) {
  hay = false;
  // The bytes since the last data line: empty and comment lines count towards the
  // next row, so that an endless run of them stops as an endless line does.
  std::size_t bytes = 0;
  fila.campos.resize(1);
  std::string& linea = fila.campos[0];
  for (;;) {
    linea.clear();
    // Through the stream, not its buffer: a read error then sets badbit.
    int c = Entrada.get();
    if (c == std::char_traits<char>::eof()) break;
    ++Linea;
    for (;;) {
      // Each byte counts, the line end too, so that empty lines add up.
      if (++bytes > kMaxBytesFila) {
        const std::string tope = std::to_string(kMaxBytesFila);
        return falla(Salida::DatosInvalidos,
                     linea.size() + 1 == bytes
                         ? "la línea pasa de " + tope +
                               " bytes: una fila que cabe en un archivo de patrones no ocupa tanto"
                         : "pasa de " + tope +
                               " bytes sin una fila de datos (líneas vacías o de comentario)",
                     Archivo, Linea);
      }
      if (c == std::char_traits<char>::eof() || c == '\n') break;
      linea += static_cast<char>(c);
      c = Entrada.get();
    }
    if (Linea == 1 && linea.starts_with(kMarcaOrden)) linea.erase(0, kMarcaOrden.size());
    if (!linea.empty() && linea.back() == '\r') linea.pop_back();
    // The trimmed view serves the test alone. The line is kept whole, since a leading tab may
    // stand for an empty first field.
    const std::string_view util = recorta(linea);
    if (!util.empty() && util[0] != '#') {
      fila.linea = Linea;
      hay = true;
      return bien();
    }
    if (c == std::char_traits<char>::eof()) break;
  }
  // The end of the data and a read error both arrive as eof; badbit tells them apart.
  if (Entrada.bad())
    return falla(Salida::ArchivoIlegible, "error al leer el archivo", Archivo, Linea);
  return bien();
}

Fallo LectorCsv::parte(FilaDatos& fila) {
  // Moved out first because partes clears fila.campos, which would destroy the line while it is
  // being split.
  const std::string linea = std::move(fila.campos[0]);
  if (!partes(linea, Forma.separador, fila.campos))
    return falla(Salida::DatosInvalidos, "comillas sin cerrar o texto después de unas comillas",
                 Archivo, fila.linea);
  // Lines count from 1, so 0 means that no width has been set yet.
  if (LineaPrimera == 0) {
    LineaPrimera = fila.linea;
    Forma.ancho = fila.campos.size();
  } else if (fila.campos.size() != Forma.ancho) {
    return falla(Salida::DatosInvalidos,
                 "la fila tiene " + std::to_string(fila.campos.size()) + " campos y la línea " +
                     std::to_string(LineaPrimera) + " tiene " + std::to_string(Forma.ancho) +
                     " (separador: " + nombreSeparador(Forma.separador) + ")",
                 Archivo, fila.linea);
  }
  return bien();
}

Fallo LectorCsv::empieza() {
  Forma = TablaDatos{};
  FilaDatos primera, segunda;
  bool hayPrimera = false, haySegunda = false;
  if (Fallo f = lineaConDatos(primera, hayPrimera); !f.ok()) return f;
  if (!hayPrimera) return falla(Salida::DatosInvalidos, "no hay datos que importar", Archivo);
  Forma.separador = Lectura.separador.value_or(separadorDe(primera.campos[0]));
  if (Fallo f = parte(primera); !f.ok()) return f;
  if (Fallo f = lineaConDatos(segunda, haySegunda); !f.ok()) return f;
  if (haySegunda)
    if (Fallo f = parte(segunda); !f.ok()) return f;

  // Judged on the second line if there is one, as the first may hold names. It must precede the
  // header guess, which needs to know what counts as a number.
  Forma.comaDecimal = usaComaDecimal((haySegunda ? segunda : primera).campos, Forma.separador);
  bool cabecera = false;
  if (Lectura.cabecera) {
    cabecera = *Lectura.cabecera;
  } else {
    const std::size_t noNum = noNumericos(primera.campos, Forma.comaDecimal);
    // "largo;ancho;clase" over "4.3;7.9;a" has three fields that are not numbers against one, so
    // it is a header. A lone line is one when none of its fields is a number.
    cabecera = haySegunda ? noNum > noNumericos(segunda.campos, Forma.comaDecimal)
                          : noNum == Forma.ancho;
  }
  if (cabecera) Forma.cabecera = std::move(primera.campos);
  else Pendientes.push_back(std::move(primera));
  if (haySegunda) Pendientes.push_back(std::move(segunda));
  if (Pendientes.empty())
    return falla(Salida::DatosInvalidos, "solo hay una línea de cabecera, sin datos", Archivo);
  return bien();
}

Fallo LectorCsv::siguiente(FilaDatos& fila, bool& hay) {
  // The queue holds at most the two lines that empieza read ahead; they were already split and
  // checked there.
  if (!Pendientes.empty()) {
    fila = std::move(Pendientes.front());
    Pendientes.pop_front();
    hay = true;
    return bien();
  }
  if (Fallo f = lineaConDatos(fila, hay); !f.ok() || !hay) return f;
  return parte(fila);
}

Fallo leeCsv(const std::string& texto, const std::string& archivo, const LecturaCsv& lectura,
             TablaDatos& tabla) {
  tabla = TablaDatos{};
  std::istringstream entrada(texto);
  LectorCsv lector(entrada, archivo, lectura);
  if (Fallo f = lector.empieza(); !f.ok()) return f;
  // Taken after empieza, when the format is settled; the rows are added below.
  tabla = lector.forma();
  for (;;) {
    FilaDatos fila;
    bool hay = false;
    if (Fallo f = lector.siguiente(fila, hay); !f.ok()) {
      // Drops the rows gathered so far, so a failure does not leave a partial table.
      tabla = TablaDatos{};
      return f;
    }
    if (!hay) return bien();
    tabla.filas.push_back(std::move(fila));
  }
}

}  // namespace lormi
