/*
 * Reads a FANN training file into a TablaDatos and settles small questions about such tables: how
 * many columns, how a separator is named, what number a field holds. leeFann goes through the text
 * once, token by token: first the three header counts, then as many pairs as they announce. The
 * first fault ends the reading with a message and its line. Values are checked as numbers but
 * stored as text.
 */
#include "lormi/TablaDatos.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "lormi/Argumentos.h"

namespace lormi {

namespace {

constexpr char kBlancos = ' ';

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
  // A second comma is refused before the replacement: "5,1" is read as 5.1, while "1,2,3" returns
  // false and leaves valor untouched.
  if (std::count(conPunto.begin(), conPunto.end(), ',') > 1) return false;
  std::replace(conPunto.begin(), conPunto.end(), ',', '.');
  return leeNumero(conPunto, valor);
}

std::size_t columnasDe(const TablaDatos& tabla) {
  // A width set beforehand wins, and the header counts only when there are no rows. leeFann leaves
  // ancho at 0, so its tables answer with the first row's fields.
  if (tabla.ancho) return tabla.ancho;
  return tabla.filas.empty() ? tabla.cabecera.size() : tabla.filas.front().campos.size();
}

Fallo leeFann(const std::string& texto, const std::string& archivo, TablaDatos& tabla) {
  tabla = TablaDatos{};
  tabla.separador = kBlancos;
  std::size_t i = 0, linea = 1;
  // Takes the next run of non-blank characters and the line it starts on. i and linea are captured
  // by reference, so each call goes on where the last one stopped; it returns false once only
  // blanks remain.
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
    // from_chars stops at the first character it can't use, so the check below also compares the
    // end pointer: "12a" would otherwise pass as 12.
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
      // A pair may spread over several lines; its row keeps the line of its first value.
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
  // Trailing blanks and line ends are accepted, but one more token means the header's count and
  // the data disagree.
  if (siguiente(sobra, donde))
    return falla(Salida::DatosInvalidos,
                 "sobran datos después de los " + std::to_string(pares) +
                     " pares que anuncia la cabecera",
                 archivo, donde);
  return bien();
}

}  // namespace lormi
