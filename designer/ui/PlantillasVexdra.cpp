#include "designer/ui/PlantillasVexdra.h"

#include "designer/ui/DIACONEX.h"
#include "designer/ui/DIANEURO.h"

namespace vexdra {

const std::string& conPlantillas(const std::string& nombre) {
  static const bool registradas = [] {
    plat::registraPlantilla(plantillaNeurona());
    plat::registraPlantilla(plantillaConexion());
    return true;
  }();
  (void)registradas;
  return nombre;
}

}  // namespace vexdra
