#include "Consola.h"

namespace lormi {

namespace {

std::string donde(const std::string& archivo, std::size_t linea) {
  if (archivo.empty()) return "";
  return linea > 0 ? archivo + ":" + std::to_string(linea) + ": " : archivo + ": ";
}

// Control characters a message quotes from a file (a NUL, a CR, an escape) are
// written as escapes, so that the terminal shows them instead of obeying them.
std::string visible(const std::string& texto) {
  std::string t;
  t.reserve(texto.size());
  for (unsigned char c : texto) {
    if (c >= 0x20 && c != 0x7f) {
      t += static_cast<char>(c);
      continue;
    }
    switch (c) {
      case '\0': t += "\\0"; break;
      case '\t': t += "\\t"; break;
      case '\r': t += "\\r"; break;
      case '\n': t += "\\n"; break;
      default: {
        static constexpr char kCifras[] = "0123456789abcdef";
        t += "\\x";
        t += kCifras[c >> 4];
        t += kCifras[c & 15];
      }
    }
  }
  return t;
}

std::string prefijo(const std::string& orden) {
  return orden.empty() ? "lormi: " : "lormi " + orden + ": ";
}

}  // namespace

int informa(Consola& consola, const std::string& orden, const Fallo& f) {
  if (f.ok()) return 0;
  consola.errores << prefijo(orden) << visible(donde(f.archivo, f.linea) + f.mensaje) << "\n";
  if (f.codigo == Salida::Uso)
    consola.errores << "Pruebe «lormi " << (orden.empty() ? "" : orden + " ") << "--ayuda».\n";
  consola.errores.flush();
  return estado(f);
}

void avisa(Consola& consola, const std::string& orden, const std::string& archivo,
           std::size_t linea, const std::string& mensaje) {
  consola.errores << prefijo(orden) << visible(donde(archivo, linea) + "aviso: " + mensaje) << "\n";
}

}  // namespace lormi
