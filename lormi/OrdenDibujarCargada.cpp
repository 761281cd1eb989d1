// lormi dibujar as the program runs it: the pictures live in a library of their own
// beside the program (they need Qt's painter), loaded only for this command.
#include <filesystem>
#include <system_error>

#include "anfitrion/BibliotecaDinamica.h"
#include "lormi/Consola.h"
#include "lormi/Ordenes.h"
#include "lormi/dibujo/EntradaDibujo.h"

namespace lormi {

namespace {

// The picture library's path beside the running program; empty when unknown.
std::string rutaBibliotecaDibujo() {
  std::error_code ec;
  const std::filesystem::path programa = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec || programa.parent_path().empty()) return {};
  return (programa.parent_path() / kBibliotecaDibujo).string();
}

}  // namespace

int ordenAbreDibujo(const std::vector<std::string>& palabras, Consola& c) {
  const std::string ruta = rutaBibliotecaDibujo();
  // Loaded once and kept to the end of the process: unloading it would unload Qt with
  // it, whose own statics outlive neither.
  static plat::BibliotecaDinamica* const biblioteca =
      ruta.empty() ? nullptr : plat::BibliotecaDinamica::carga(ruta).release();
  const auto entrada =
      biblioteca ? reinterpret_cast<EntradaDibujo>(biblioteca->GetProcAddress(kEntradaDibujo))
                 : nullptr;
  if (entrada == nullptr)
    return informa(c, "dibujar",
                   falla(Salida::ErrorInterno,
                         std::string("este lormi no dibuja: falta su biblioteca de dibujos ") +
                             kBibliotecaDibujo +
                             " junto al programa (se construye donde está Qt Gui); las demás "
                             "órdenes funcionan igual"));
  return entrada(&palabras, &c);
}

}  // namespace lormi
