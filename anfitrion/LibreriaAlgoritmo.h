// Loading a training-algorithm plug-in library and binding its seven entry points.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "anfitrion/BibliotecaDinamica.h"
#include "anfitrion/EntradasAlgoritmo.h"

namespace murvo {

// One plug-in library, loaded by path and freed when replaced or destroyed.
class LibreriaAlgoritmo {
 public:
  // Result of cargar.
  enum Resultado : std::uint16_t { Cargada = 0, NoSeCargo = 1, FormatoErroneo = 2 };

  // Frees the library held (even when the new one then fails), loads the one at
  // 'ruta' and binds the seven entries; a library lacking any of them is freed again.
  // The optional entries are bound when the library has them.
  Resultado cargar(const std::string& ruta);
  // Frees the library and forgets its entries.
  void liberar();
  // True while a library with all seven entries is held.
  bool cargada() const { return Biblioteca != nullptr; }
  // The bound entries; all empty unless cargada(), the optional ones also when missing.
  const EntradasAlgoritmo& entradas() const { return Entradas; }

 private:
  std::unique_ptr<plat::BibliotecaDinamica> Biblioteca;
  EntradasAlgoritmo Entradas;
};

}  // namespace murvo
