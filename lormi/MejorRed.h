// The best network of a training run, kept while the run goes on and written out
// at its end: in memory when the plug-in can hand its network over (copiaPesos),
// else saved by the plug-in into a scratch file each time.
#pragma once

#include <memory>
#include <string>

#include "core/CarpetaPrivada.h"
#include "trainer/model/CopiaPesos.h"
#include "anfitrion/EntradasAlgoritmo.h"
#include "core/RedEnMemoria.h"

namespace lormi {

// Keeps the network the plug-in 'e' holds whenever told that it is the best so far.
class MejorRed {
 public:
  explicit MejorRed(const murvo::EntradasAlgoritmo& e);

  // False when the network could not be kept at all (no scratch folder).
  bool lista() const { return EnMemoria || (Carpeta && Carpeta->creada()); }
  // The plug-in's network as it is now is the best: keeps it.
  void guarda();
  // True once a network was kept and every keeping succeeded.
  bool guardada() const { return Hay && Ok; }
  // Writes the kept network to 'ruta', beside it first; true when it is there whole
  // (a device such as /dev/null takes it without a check).
  bool escribe(const std::string& ruta);

 private:
  const murvo::EntradasAlgoritmo& E;
  bool EnMemoria;
  murvo::CopiaPesos Copia;
  RedEnMemoria Red;
  std::unique_ptr<CarpetaPrivada> Carpeta;
  bool Hay = false, Ok = true;
};

}  // namespace lormi
