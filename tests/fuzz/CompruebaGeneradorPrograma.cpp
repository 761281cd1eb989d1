#include <sstream>
#include <vector>

#include "tests/fuzz/Comprobaciones.h"
#include "simulator/model/GeneradorPrograma.h"
#include "core/SinPath.h"

namespace {

constexpr std::string_view kAntesDelNombre = " RedNeuDisco RedDisco(\"";
constexpr std::string_view kDespuesDelNombre = "\",RedNeuDisco::entrada,0);";
constexpr std::size_t kLineas = 106;

bool esOctal(char c) { return c >= '0' && c <= '7'; }
int valorHex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// What a C++ compiler makes of the characters of a narrow string literal; false
// when they are not a valid literal body (a bare quote, a broken escape).
bool decodificaLiteral(std::string_view cuerpo, std::string& valor) {
  for (std::size_t i = 0; i < cuerpo.size(); ++i) {
    char c = cuerpo[i];
    if (c == '"' || c == '\n' || c == '\r') return false;
    if (c != '\\') {
      valor += c;
      continue;
    }
    if (++i == cuerpo.size()) return false;
    c = cuerpo[i];
    switch (c) {
      case '\'': case '"': case '?': case '\\': valor += c; continue;
      case 'a': valor += '\a'; continue;
      case 'b': valor += '\b'; continue;
      case 'f': valor += '\f'; continue;
      case 'n': valor += '\n'; continue;
      case 'r': valor += '\r'; continue;
      case 't': valor += '\t'; continue;
      case 'v': valor += '\v'; continue;
      default: break;
    }
    if (esOctal(c)) {
      // Up to three octal digits belong to one escape.
      int v = 0, digitos = 0;
      while (digitos < 3 && i < cuerpo.size() && esOctal(cuerpo[i])) v = v * 8 + (cuerpo[i++] - '0'), ++digitos;
      --i;
      if (v > 0xFF) return false;
      valor += static_cast<char>(v);
    } else if (c == 'x') {
      // A hexadecimal escape takes every hex digit that follows.
      long v = 0;
      std::size_t inicio = ++i;
      while (i < cuerpo.size() && valorHex(cuerpo[i]) >= 0 && v <= 0xFF) v = v * 16 + valorHex(cuerpo[i++]);
      if (i == inicio || v > 0xFF) return false;
      --i;
      valor += static_cast<char>(v);
    } else {
      return false;
    }
  }
  return true;
}

// The text as the compiler sees it after joining lines that end in a backslash
// (blanks between the backslash and the line end are allowed by GCC).
std::string empalmaLineas(const std::string& texto) {
  std::string r;
  r.reserve(texto.size());
  std::size_t desde = 0;
  for (std::size_t i = texto.find('\\'); i != std::string::npos; i = texto.find('\\', i + 1)) {
    std::size_t j = texto.find_first_not_of(" \t", i + 1);
    if (j != std::string::npos && texto[j] == '\r') ++j;
    if (j >= texto.size() || texto[j] != '\n') continue;
    r.append(texto, desde, i - desde);
    desde = j + 1;
    i = j;
  }
  r.append(texto, desde, std::string::npos);
  return r;
}

std::vector<std::string> lineas(const std::string& texto) {
  std::vector<std::string> r;
  std::size_t pos = 0;
  while (pos < texto.size()) {
    std::size_t fin = texto.find("\r\n", pos);
    if (fin == std::string::npos) fin = texto.size();
    r.push_back(texto.substr(pos, fin - pos));
    pos = fin + 2;
  }
  return r;
}

}  // namespace

std::string compruebaGeneradorPrograma(std::string_view datos) {
  if (datos.empty()) return {};
  const int feedForw = datos[0] & 1;
  const std::string nombreArchivo(datos.substr(1));
  std::ostringstream s;
  kelto::escribePrograma(s, nombreArchivo, feedForw);
  const std::string programa = s.str();

  if (programa.size() < 2 || programa.compare(programa.size() - 2, 2, "\r\n") != 0)
    return "the program does not end with a line end";
  const std::vector<std::string> l = lineas(programa);
  if (l.size() != kLineas) return "the program has " + std::to_string(l.size()) + " lines";
  for (const std::string& linea : l)
    if (linea.find('\n') != std::string::npos || linea.find('\r') != std::string::npos)
      return "a bare line end inside a line";

  // The header comment closes where line 21 closes it, and nowhere before.
  const std::string empalmado = empalmaLineas(programa);
  constexpr std::string_view kCierre = "*/\r\n\r\n// Librerias";
  std::size_t cierre = empalmado.find("*/");
  if (empalmado.compare(0, 2, "/*") != 0 || cierre == std::string::npos ||
      empalmado.compare(cierre, kCierre.size(), kCierre) != 0)
    return "the header comment closes early";

  // Line 74 opens the network by exactly its file name.
  const std::string& linea74 = l[73];
  if (linea74.size() < kAntesDelNombre.size() + kDespuesDelNombre.size() ||
      linea74.compare(0, kAntesDelNombre.size(), kAntesDelNombre) != 0 ||
      linea74.compare(linea74.size() - kDespuesDelNombre.size(), kDespuesDelNombre.size(),
                      kDespuesDelNombre) != 0)
    return "line 74 lost its shape";
  std::string_view cuerpo(linea74);
  cuerpo = cuerpo.substr(kAntesDelNombre.size(),
                         cuerpo.size() - kAntesDelNombre.size() - kDespuesDelNombre.size());
  std::string decodificado;
  if (!decodificaLiteral(cuerpo, decodificado)) return "line 74 is no valid string literal";
  if (decodificado != sinPath(nombreArchivo)) return "line 74 names another file";
  if (l[78] != "  FeedForw = " + std::to_string(feedForw) + ";") return "line 79 lost its mode";
  return {};
}
