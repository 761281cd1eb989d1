/*
 * Finds the plug-in folder from the running executable's link in /proc, so the working directory
 * plays no part.
 */
#include "trainer/model/CarpetasEntrenador.h"

#include <filesystem>
#include <system_error>

namespace murvo {

std::string carpetaAlgoritmos() {
  std::error_code ec;
  std::filesystem::path programa = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec || programa.parent_path().empty()) return {};
  return (programa.parent_path() / "algoritmos").string();
}

}  // namespace murvo
