#include "DiagnosticoPatrones.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "Archivos.h"

namespace lormi {

namespace {

// Where each line of the text ends (one past its LF, or the text's end).
std::vector<std::size_t> finesDeLinea(const std::string& texto) {
  std::vector<std::size_t> fines;
  for (std::size_t i = 0; i < texto.size(); ++i)
    if (texto[i] == '\n') fines.push_back(i + 1);
  // Adds the end of a last line that has no LF. "a\nb" gives 2 and 3, "a\n" gives just 2, and an
  // empty text gives 0, so the list is never empty.
  if (fines.empty() || fines.back() != texto.size()) fines.push_back(texto.size());
  return fines;
}

int codigoDe(const std::string& texto) {
  Patrones p;
  return p.readFromTexto(texto);
}

// The first line whose inclusion makes the reader give 'codigo': the first pass
// stops at the first faulty line, so the answer is monotone in the length.
std::size_t lineaDelFallo(const std::string& texto, int codigo) {
  const std::vector<std::size_t> fines = finesDeLinea(texto);
  std::size_t bajo = 0, alto = fines.size();  // the answer lies in (bajo, alto]
  while (alto - bajo > 1) {
    const std::size_t medio = (bajo + alto) / 2;
    if (codigoDe(texto.substr(0, fines[medio - 1])) == codigo)
      alto = medio;
    else
      bajo = medio;
  }
  return alto;
}

std::string lineaNumero(const std::string& texto, std::size_t n) {
  std::size_t inicio = 0;
  // 'n' must be a line that exists: with no LF left, npos + 1 wraps to 0 and the count would start
  // again from the top.
  for (std::size_t k = 1; k < n; ++k) inicio = texto.find('\n', inicio) + 1;
  std::size_t fin = texto.find('\n', inicio);
  std::string linea = texto.substr(inicio, fin == std::string::npos ? std::string::npos : fin - inicio);
  if (!linea.empty() && linea.back() == '\r') linea.pop_back();
  // Cuts the line at its first NUL byte, if it has one.
  linea.resize(std::strlen(linea.c_str()));
  return linea;
}

// The values between the parentheses, split at blanks.
std::vector<std::string> valoresDe(const std::string& linea) {
  std::vector<std::string> valores;
  // Starts at 1 to step over the opening parenthesis; an empty line has fin = 0 and gives no
  // values. Just the space separates, so a tab stays inside its value.
  std::size_t i = 1, fin = linea.find_last_of(')');
  if (fin == std::string::npos) fin = linea.size();
  while (i < fin) {
    while (i < fin && linea[i] == ' ') ++i;
    std::size_t j = i;
    while (j < fin && linea[j] != ' ') ++j;
    if (j > i) valores.push_back(linea.substr(i, j - i));
    i = j;
  }
  return valores;
}

std::string explicaSintaxisLinea(const std::string& linea) {
  std::string sinFinal = linea;
  while (sinFinal.size() > 1 && sinFinal.back() == ' ') sinFinal.pop_back();
  // Also catches the empty line, so the [0] below has a character to read.
  if (sinFinal.find_first_not_of(' ') == std::string::npos)
    return "una línea de solo blancos no es una línea vacía: bórrela";
  if (sinFinal[0] != '(')
    return sinFinal[0] == ' ' || sinFinal[0] == '\t'
               ? "la línea empieza con un blanco: debe empezar con «(»"
               : "la línea no empieza con «(»";
  return "la línea no termina con «)»";
}

// The first line holding values, and how many.
std::size_t valoresPrimeraLinea(const std::string& texto, std::size_t hasta, std::size_t& linea) {
  for (std::size_t n = 1; n < hasta; ++n) {
    std::vector<std::string> v = valoresDe(lineaNumero(texto, n));
    if (!v.empty()) {
      linea = n;
      return v.size();
    }
  }
  linea = 0;
  return 0;
}

std::string explicaValor(const std::string& texto, std::size_t n) {
  const std::string linea = lineaNumero(texto, n);
  const std::vector<std::string> valores = valoresDe(linea);
  // A value the reader refuses on its own, looked for with the reader itself.
  for (std::size_t k = 0; k < valores.size(); ++k)
    if (codigoDe("(" + valores[k] + ")\n") != PatOk)
      return "el valor " + std::to_string(k + 1) + " («" + valores[k] +
             "») no es un número del formato: solo cifras, un punto y un signo delante, "
             "sin exponente";
  std::size_t primera = 0;
  const std::size_t esperados = valoresPrimeraLinea(texto, n, primera);
  if (valores.empty())
    return "la línea no tiene valores y las anteriores sí";
  return "la línea tiene " + std::to_string(valores.size()) + " valores y la línea " +
         std::to_string(primera) + " tiene " + std::to_string(esperados) +
         ": todas las líneas deben tener los mismos";
}

std::string explicaExceso(const std::string& texto, std::size_t n) {
  const std::size_t tam = valoresDe(lineaNumero(texto, n)).size();
  // Rounds down: for a limit of 16383, lines of 5 values allow 3276 patterns, as 3277 would need
  // 16385 values. The test for zero avoids a division by zero.
  const std::size_t caben = tam > 0 ? kMaxValoresPatrones / tam : 0;
  return "con esta línea el archivo pasa de " + std::to_string(kMaxValoresPatrones) +
         " valores, lo más que admite un archivo de patrones: caben " + std::to_string(caben) +
         " patrones de " + std::to_string(tam) + " valores";
}

// The programs read a line as a C string and stop at a NUL byte: what follows it
// on the line would be dropped unseen, or a well-formed line cut short would be
// called malformed. Either way the file is no text: said so, where the byte is.
Fallo sinNulos(const std::string& ruta, const std::string& texto) {
  const std::size_t nulo = texto.find('\0');
  if (nulo == std::string::npos) return bien();
  const std::size_t inicioLinea = texto.rfind('\n', nulo) == std::string::npos ? 0 : texto.rfind('\n', nulo) + 1;
  const std::size_t linea = 1 + static_cast<std::size_t>(std::count(texto.begin(), texto.begin() + nulo, '\n'));
  return falla(Salida::PatronesInvalidos,
               "la línea tiene un byte nulo en la posición " + std::to_string(nulo - inicioLinea + 1) +
                   ": no es texto (los programas cortarían la línea ahí)",
               ruta, linea);
}

}  // namespace

Fallo explicaPatrones(const std::string& ruta, const std::string& texto, int codigo) {
  if (codigo == PatVacio)
    return falla(Salida::PatronesInvalidos,
                 "el archivo de patrones está vacío: ninguna línea tiene valores", ruta);
  // A code without an explanation below is reported by its number and without a line.
  if (codigo != PatSintaxisLinea && codigo != PatSintaxisValor && codigo != PatSinMemoria)
    return falla(Salida::PatronesInvalidos,
                 "el lector de patrones lo rechaza (código " + std::to_string(codigo) + ")", ruta);
  const std::size_t n = lineaDelFallo(texto, codigo);
  const std::string linea = lineaNumero(texto, n);
  std::string motivo = codigo == PatSintaxisLinea   ? explicaSintaxisLinea(linea)
                       : codigo == PatSintaxisValor ? explicaValor(texto, n)
                                                    : explicaExceso(texto, n);
  return falla(Salida::PatronesInvalidos, motivo, ruta, n);
}

Fallo leePatrones(const std::string& ruta, Patrones& patrones) {
  std::string texto;
  if (Fallo f = leeEntrada(ruta, texto, kLimitePatrones); !f.ok()) return f;
  if (Fallo f = sinNulos(ruta, texto); !f.ok()) return f;
  const int codigo = patrones.readFromTexto(texto);
  if (codigo == PatOk) return bien();
  return explicaPatrones(ruta, texto, codigo);
}

}  // namespace lormi
