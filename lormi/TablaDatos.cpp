#include "TablaDatos.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "Argumentos.h"

namespace lormi {

namespace {

constexpr char kBlancos = ' ';
// In order of preference on a tie: a semicolon goes with decimal commas.
constexpr char kCandidatos[] = {';', ',', '\t', '|'};

bool esBlanco(char c) { return c == ' ' || c == '\t'; }

std::string recorta(const std::string& s) {
  std::size_t a = 0, b = s.size();
  while (a < b && esBlanco(s[a])) ++a;
  while (b > a && esBlanco(s[b - 1])) --b;
  return s.substr(a, b - a);
}

// The data lines with their numbers: empty, blank and "#" lines are left out.
std::vector<FilaDatos> lineasConDatos(const std::string& texto) {
  std::vector<FilaDatos> lineas;
  std::size_t inicio = 0, numero = 1;
  while (inicio < texto.size()) {
    std::size_t fin = texto.find('\n', inicio);
    if (fin == std::string::npos) fin = texto.size();
    std::string linea = texto.substr(inicio, fin - inicio);
    if (!linea.empty() && linea.back() == '\r') linea.pop_back();
    const std::string util = recorta(linea);
    if (!util.empty() && util[0] != '#') lineas.push_back({numero, {linea}});
    inicio = fin + 1;
    ++numero;
  }
  return lineas;
}

// Occurrences of 'c' outside double quotes.
std::size_t cuentaFuera(const std::string& linea, char c) {
  std::size_t n = 0;
  bool comillas = false;
  for (char x : linea) {
    if (x == '"') comillas = !comillas;
    else if (x == c && !comillas) ++n;
  }
  return n;
}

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
  for (;;) {
    while (i < n && esBlanco(linea[i]) && !(separador == '\t' && linea[i] == '\t')) ++i;
    std::string campo;
    if (i < n && linea[i] == '"') {
      for (++i;; ++i) {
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
      while (i < n && esBlanco(linea[i]) && !(separador == '\t' && linea[i] == '\t')) ++i;
    } else {
      const std::size_t inicio = i;
      while (i < n && (separador == kBlancos ? !esBlanco(linea[i]) : linea[i] != separador)) ++i;
      campo = recorta(linea.substr(inicio, i - inicio));
    }
    campos.push_back(std::move(campo));
    if (separador == kBlancos) {
      while (i < n && esBlanco(linea[i])) ++i;
      if (i == n) return true;
    } else {
      if (i >= n) return true;
      if (linea[i] != separador) return false;  // text after a closing quote
      ++i;
    }
  }
}

std::size_t noNumericos(const std::vector<std::string>& campos, bool comaDecimal) {
  double v = 0;
  return static_cast<std::size_t>(std::count_if(
      campos.begin(), campos.end(), [&](const std::string& c) { return !numeroDeCampo(c, comaDecimal, v); }));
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

std::string nombreSeparador(char c) {
  switch (c) {
    case '\t': return "tabulador";
    case ' ': return "blancos";
    default: return std::string("«") + c + "»";
  }
}

bool numeroDeCampo(const std::string& texto, bool comaDecimal, double& valor) {
  if (!comaDecimal) return leeNumero(texto, valor);
  std::string conPunto = texto;
  if (std::count(conPunto.begin(), conPunto.end(), ',') > 1) return false;
  std::replace(conPunto.begin(), conPunto.end(), ',', '.');
  return leeNumero(conPunto, valor);
}

Fallo leeCsv(const std::string& texto, const std::string& archivo, const LecturaCsv& lectura,
             TablaDatos& tabla) {
  tabla = TablaDatos{};
  std::vector<FilaDatos> lineas = lineasConDatos(texto);
  if (lineas.empty()) return falla(Salida::DatosInvalidos, "no hay datos que importar", archivo);
  tabla.separador = lectura.separador.value_or(separadorDe(lineas.front().campos[0]));
  for (FilaDatos& l : lineas) {
    const std::string linea = l.campos[0];
    if (!partes(linea, tabla.separador, l.campos))
      return falla(Salida::DatosInvalidos, "comillas sin cerrar o texto después de unas comillas",
                   archivo, l.linea);
  }
  const std::size_t ancho = lineas.front().campos.size();
  for (const FilaDatos& l : lineas)
    if (l.campos.size() != ancho)
      return falla(Salida::DatosInvalidos,
                   "la fila tiene " + std::to_string(l.campos.size()) + " campos y la línea " +
                       std::to_string(lineas.front().linea) + " tiene " + std::to_string(ancho) +
                       " (separador: " + nombreSeparador(tabla.separador) + ")",
                   archivo, l.linea);
  const std::size_t muestra = lineas.size() > 1 ? 1 : 0;
  tabla.comaDecimal = usaComaDecimal(lineas[muestra].campos, tabla.separador);
  bool cabecera = false;
  if (lectura.cabecera) {
    cabecera = *lectura.cabecera;
  } else {
    const std::size_t primera = noNumericos(lineas.front().campos, tabla.comaDecimal);
    cabecera = lineas.size() > 1 ? primera > noNumericos(lineas[1].campos, tabla.comaDecimal)
                                 : primera == ancho;
  }
  if (cabecera) {
    tabla.cabecera = lineas.front().campos;
    lineas.erase(lineas.begin());
  }
  if (lineas.empty())
    return falla(Salida::DatosInvalidos, "solo hay una línea de cabecera, sin datos", archivo);
  tabla.filas = std::move(lineas);
  return bien();
}

Fallo leeFann(const std::string& texto, const std::string& archivo, TablaDatos& tabla) {
  tabla = TablaDatos{};
  tabla.separador = kBlancos;
  std::size_t i = 0, linea = 1;
  auto siguiente = [&](std::string& ficha, std::size_t& lineaFicha) {
    while (i < texto.size() && std::isspace(static_cast<unsigned char>(texto[i])))
      if (texto[i++] == '\n') ++linea;
    if (i == texto.size()) return false;
    lineaFicha = linea;
    const std::size_t inicio = i;
    while (i < texto.size() && !std::isspace(static_cast<unsigned char>(texto[i]))) ++i;
    ficha = texto.substr(inicio, i - inicio);
    return true;
  };
  std::size_t cabecera[3] = {0, 0, 0};
  const char* nombres[3] = {"el número de pares", "el número de entradas", "el número de salidas"};
  std::size_t lineaCabecera = 0;
  for (int k = 0; k < 3; ++k) {
    std::string ficha;
    std::size_t donde = 0;
    const bool hay = siguiente(ficha, donde);
    if (k == 0) lineaCabecera = donde;
    // The three counts share one line: a number of the next line is data, not a count.
    if (hay && donde != lineaCabecera)
      return falla(Salida::DatosInvalidos,
                   std::string("la cabecera termina sin ") + nombres[k] +
                       ": su línea debe dar los tres números (pares entradas salidas)",
                   archivo, lineaCabecera);
    const auto leido = std::from_chars(ficha.data(), ficha.data() + ficha.size(), cabecera[k]);
    if (!hay || ficha.empty() || leido.ec != std::errc() ||
        leido.ptr != ficha.data() + ficha.size())
      return falla(Salida::DatosInvalidos,
                   std::string("la primera línea debe dar ") + nombres[k] +
                       " como un entero (pares entradas salidas)",
                   archivo, donde ? donde : linea);
  }
  const auto [pares, entradas, salidas] = cabecera;
  if (pares == 0 || entradas + salidas == 0)
    return falla(Salida::DatosInvalidos, "la cabecera no anuncia ningún dato", archivo, 1);
  tabla.entradasFann = entradas;
  tabla.salidasFann = salidas;
  for (std::size_t p = 1; p <= pares; ++p) {
    FilaDatos fila;
    for (std::size_t k = 0; k < entradas + salidas; ++k) {
      std::string ficha;
      std::size_t donde = 0;
      if (!siguiente(ficha, donde))
        return falla(Salida::DatosInvalidos,
                     "faltan datos: el par " + std::to_string(p) + " de " + std::to_string(pares) +
                         " está incompleto",
                     archivo, linea);
      if (k == 0) fila.linea = donde;
      double v = 0;
      if (!leeNumero(ficha, v))
        return falla(Salida::DatosInvalidos,
                     "«" + ficha + "» no es un número (par " + std::to_string(p) + ", " +
                         (k < entradas ? "entrada " + std::to_string(k + 1)
                                       : "salida " + std::to_string(k - entradas + 1)) +
                         ")",
                     archivo, donde);
      fila.campos.push_back(ficha);
    }
    tabla.filas.push_back(std::move(fila));
  }
  std::string sobra;
  std::size_t donde = 0;
  if (siguiente(sobra, donde))
    return falla(Salida::DatosInvalidos,
                 "sobran datos después de los " + std::to_string(pares) +
                     " pares que anuncia la cabecera",
                 archivo, donde);
  return bien();
}

}  // namespace lormi
