#include "MismoArchivo.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <optional>

namespace lormi {

namespace {

// Which file a name stands for.
struct Identidad {
  bool existe = false;
  dev_t dispositivo = 0;
  ino_t inodo = 0;
  std::string resuelta;  // for a file still to be created

  bool operator==(const Identidad& otra) const {
    if (existe != otra.existe) return false;
    return existe ? dispositivo == otra.dispositivo && inodo == otra.inodo
                  : resuelta == otra.resuelta;
  }
};

// The identity of 'ruta', or none when it takes no part in the comparison.
std::optional<Identidad> identidadDe(const std::string& ruta, bool esSalida) {
  if (ruta.empty()) return std::nullopt;
  // Two outputs on the standard output would mix there; no file path is "-".
  if (esSalida && ruta == "-") return Identidad{false, 0, 0, "-"};
  struct stat s {};
  const bool existe = ruta == "-" ? ::fstat(STDIN_FILENO, &s) == 0 : ::stat(ruta.c_str(), &s) == 0;
  if (existe) {
    if (esSalida && S_ISCHR(s.st_mode)) return std::nullopt;
    return Identidad{true, s.st_dev, s.st_ino, {}};
  }
  // Not there yet: the path with its folders' links resolved, as the write will
  // create it (a dangling link is replaced by the file, not followed).
  std::error_code ec;
  std::filesystem::path resuelta =
      std::filesystem::weakly_canonical(std::filesystem::absolute(ruta, ec), ec);
  if (ec) resuelta = std::filesystem::absolute(ruta).lexically_normal();
  return Identidad{false, 0, 0, resuelta.string()};
}

std::string nombra(const ArchivoNombrado& a) { return a.papel + " («" + a.ruta + "»)"; }

}  // namespace

Fallo salidasSinConflicto(const std::vector<ArchivoNombrado>& entradas,
                          const std::vector<ArchivoNombrado>& salidas) {
  std::vector<std::pair<const ArchivoNombrado*, Identidad>> vistas;
  for (const ArchivoNombrado& e : entradas)
    if (auto id = identidadDe(e.ruta, false)) vistas.emplace_back(&e, *id);
  const std::size_t numEntradas = vistas.size();
  for (const ArchivoNombrado& s : salidas) {
    const std::optional<Identidad> id = identidadDe(s.ruta, true);
    if (!id) continue;
    for (std::size_t k = 0; k < vistas.size(); ++k) {
      if (!(vistas[k].second == *id)) continue;
      const bool esEntrada = k < numEntradas;
      return falla(Salida::Uso, nombra(s) + " es el mismo archivo que " + nombra(*vistas[k].first) +
                                    (esEntrada ? ": escribirlo destruiría lo que se lee; no se escribe nada"
                                               : ": una salida borraría la otra; no se escribe nada"));
    }
    vistas.emplace_back(&s, *id);
  }
  return bien();
}

}  // namespace lormi
