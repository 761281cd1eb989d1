/*
 * Gives each dialog request the folder kept for its kind of file and updates that folder after an
 * accepted dialog.
 */
#include "platform/CarpetasDialogos.h"

#include <filesystem>
#include <system_error>
#include <utility>

namespace plat {

CarpetasDialogos::CarpetasDialogos(std::string inicial) : carpetas_{std::move(inicial)} {}

CarpetasDialogos::CarpetasDialogos(std::vector<std::string> iniciales)
    : carpetas_(std::move(iniciales)) {}

// A kind with no starting folder makes at() throw std::out_of_range.
const std::string& CarpetasDialogos::de(std::size_t clase) const { return carpetas_.at(clase); }

void CarpetasDialogos::anota(const std::string& ruta, std::size_t clase) {
  std::string carpeta = std::filesystem::path(ruta).parent_path().string();
  if (!carpeta.empty()) carpetas_.at(clase) = std::move(carpeta);
}

bool CarpetasDialogos::pide(PedidoArchivo pedido, std::string& ruta, std::size_t clase) {
  // The request is a copy, so the caller's own stays unchanged.
  pedido.carpeta = de(clase);
  const bool aceptado = interaccion().dialogoArchivo(pedido, ruta);
  if (aceptado) anota(ruta, clase);
  return aceptado;
}

std::string carpetaDeTrabajo() {
  std::error_code ec;
  // The error_code form reports a failure without throwing.
  const std::filesystem::path trabajo = std::filesystem::current_path(ec);
  return ec ? std::string() : trabajo.string();
}

}  // namespace plat
