// Where a program's file dialogs open: each kind of file where the user last took or
// saved one of that kind through a dialog of the program, at first a starting folder
// (the working folder). Qt would open every dialog where any dialog was last shown,
// whatever kind of file it held and whatever path the user typed.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/Interaccion.h"

namespace plat {

// The folders of a program's file dialogs, one for each kind of file it numbers.
class CarpetasDialogos {
 public:
  // One kind of file (number 0) starting in 'inicial'.
  explicit CarpetasDialogos(std::string inicial);
  // Kinds numbered 0, 1, ... in this order, each starting in its folder.
  explicit CarpetasDialogos(std::vector<std::string> iniciales);

  // The folder a dialog for files of kind 'clase' opens in.
  const std::string& de(std::size_t clase = 0) const;
  // Remembers the folder of 'ruta', a file of kind 'clase' the user just took or
  // saved; a bare file name leaves the folder as it was.
  void anota(const std::string& ruta, std::size_t clase = 0);
  // Runs the file dialog 'pedido' (its folder: that of kind 'clase') on 'ruta' and
  // remembers where the accepted file lies; true when the user accepted.
  bool pide(PedidoArchivo pedido, std::string& ruta, std::size_t clase = 0);

 private:
  std::vector<std::string> carpetas_;
};

// The folder the working folder names now; empty when it cannot be had.
std::string carpetaDeTrabajo();

}  // namespace plat
