/*
 * Keeps one folder per kind of file in an array indexed by the enum's value, and finds the
 * starting folders, turning filesystem errors into an empty string.
 */
#include "CarpetasDialogos.h"

#include <filesystem>
#include <system_error>
#include <utility>

namespace murvo {

namespace {

std::size_t indice(ClaseArchivo clase) { return static_cast<std::size_t>(clase); }

}  // namespace

// Slot order must follow ClaseArchivo: Algoritmo 0, Red 1, Patrones 2.
CarpetasDialogos::CarpetasDialogos(std::string trabajo, std::string algoritmos)
    : Carpetas{std::move(algoritmos), trabajo, trabajo} {}

const std::string& CarpetasDialogos::de(ClaseArchivo clase) const {
  return Carpetas[indice(clase)];
}

void CarpetasDialogos::anota(ClaseArchivo clase, const std::string& ruta) {
  // "/redes/xor.PAT" stores "/redes"; "xor.PAT" has an empty parent, so the old folder stays.
  std::string carpeta = std::filesystem::path(ruta).parent_path().string();
  if (!carpeta.empty()) Carpetas[indice(clase)] = std::move(carpeta);
}

std::string carpetaDeTrabajo() {
  std::error_code ec;
  std::filesystem::path trabajo = std::filesystem::current_path(ec);
  return ec ? std::string() : trabajo.string();
}

std::string carpetaAlgoritmos() {
  std::error_code ec;
  std::filesystem::path programa = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec || programa.parent_path().empty()) return {};
  return (programa.parent_path() / "algoritmos").string();
}

}  // namespace murvo
