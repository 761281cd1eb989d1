// Loading a training-algorithm plug-in library and binding its seven entry points.
#pragma once

#include <cstdint>
#include <string>

#include "EntradasAlgoritmo.h"

// One plug-in library, loaded by path and freed when replaced or destroyed.
class LibreriaAlgoritmo {
 public:
  // Result of cargar.
  enum Resultado : std::uint16_t { Cargada = 0, NoSeCargo = 1, FormatoErroneo = 2 };

  LibreriaAlgoritmo() = default;
  // Frees the library when one is held.
  ~LibreriaAlgoritmo();
  LibreriaAlgoritmo(const LibreriaAlgoritmo&) = delete;
  LibreriaAlgoritmo& operator=(const LibreriaAlgoritmo&) = delete;

  // Frees the library held (even when the new one then fails), loads the one at
  // 'ruta' and binds the seven entries; a library lacking any of them is freed again.
  Resultado cargar(const std::string& ruta);
  // Frees the library and forgets its entries.
  void liberar();
  // True while a library with all seven entries is held.
  bool cargada() const { return Manejador != nullptr; }
  // The bound entries; all empty unless cargada().
  const EntradasAlgoritmo& entradas() const { return Entradas; }

 private:
  void* Manejador = nullptr;
  EntradasAlgoritmo Entradas;
};
