#include "lormi/Consola.h"

namespace lormi {

namespace {

std::string donde(const std::string& archivo, std::size_t linea) {
  if (archivo.empty()) return "";
  return linea > 0 ? archivo + ":" + std::to_string(linea) + ": " : archivo + ": ";
}

std::string prefijo(const std::string& orden) {
  return orden.empty() ? "lormi: " : "lormi " + orden + ": ";
}

}  // namespace

int informa(Consola& consola, const std::string& orden, const Fallo& f) {
  if (f.ok()) return 0;
  consola.errores << prefijo(orden) << donde(f.archivo, f.linea) << f.mensaje << "\n";
  if (f.codigo == Salida::Uso)
    consola.errores << "Pruebe «lormi " << (orden.empty() ? "" : orden + " ") << "--ayuda».\n";
  consola.errores.flush();
  return estado(f);
}

void avisa(Consola& consola, const std::string& orden, const std::string& archivo,
           std::size_t linea, const std::string& mensaje) {
  consola.errores << prefijo(orden) << donde(archivo, linea) << "aviso: " << mensaje
                  << "\n";
}

}  // namespace lormi
