// The dialog that chooses a response map's two inputs, its output and the values
// the other inputs are held at.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/Dialogo.h"

namespace vistas {

// What the dialog edits; inputs counted from 1, the output by its neuron's number.
struct DatosMapa {
  std::size_t numEntradas = 0;
  std::size_t primeraSalida = 0, ultimaSalida = 0;  // the output neurons' numbers
  std::size_t x = 1, y = 2;
  std::optional<std::size_t> neurona;
  std::optional<std::vector<float>> fijas;
};

// The checks of the dialog's fields: "" when they are good, else the message.
std::string leeDatosMapa(const std::string& x, const std::string& y, const std::string& neurona,
                         const std::string& fijas, DatosMapa& datos);

class DialogoMapa : public plat::Dialogo {
 public:
  DialogoMapa(const plat::Ventana* padre, DatosMapa* datos);
  void SetupWindow() override;
  bool CanClose() override;

 private:
  DatosMapa* Datos;
};

}  // namespace vistas
