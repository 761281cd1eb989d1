// A scratch folder of the program's own in the system's temporary folder, removed
// with everything in it when the work is done (an orderly end or an interrupt the
// program catches).
#pragma once

#include <string>

// A folder only this process uses; see creada().
class CarpetaPrivada {
 public:
  // Creates the folder as BASE/redneu-XXXXXX: BASE is TMPDIR when set, else
  // /dev/shm when writable, else /tmp.
  CarpetaPrivada();
  // Removes the folder and its content.
  ~CarpetaPrivada();
  CarpetaPrivada(const CarpetaPrivada&) = delete;
  CarpetaPrivada& operator=(const CarpetaPrivada&) = delete;

  // True when the folder exists.
  bool creada() const { return !Ruta.empty(); }
  // The path of 'nombre' inside the folder.
  std::string archivo(const std::string& nombre) const { return Ruta + "/" + nombre; }
  // The folder's path.
  const std::string& ruta() const { return Ruta; }

 private:
  std::string Ruta;
};
