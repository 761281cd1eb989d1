// The plug-in loader's reader of the names a shared library file exports.
#include <cstring>
#include <string>

#include "tests/fuzz/ArchivoFuzz.h"
#include "anfitrion/BibliotecaDinamica.h"
#include "tests/fuzz/Comprobaciones.h"

std::string compruebaSimbolosElf(std::string_view datos) {
  const std::string ruta = rutaFuzz("biblioteca.so");
  prueba::escribeArchivo(ruta, std::string(datos));
  // Every name read stands in the file, ended by its zero byte (an unnamed symbol
  // reads as an empty name, which binds nothing).
  for (const std::string& nombre : plat::simbolosExportadosElf(ruta)) {
    if (nombre.find('\0') != std::string::npos) return "a name with a zero byte inside";
    if (datos.find(std::string_view(nombre.c_str(), nombre.size() + 1)) == std::string_view::npos)
      return "a name the file does not hold";
  }
  return "";
}
