/*
 * Finds the function that runs a command from its exact name, in a table built on the first
 * lookup; an unknown name gives null.
 */
#include "lormi/Ordenes.h"

#include <map>

namespace lormi {

Orden buscaOrden(const std::string& nombre) {
  static const std::map<std::string, Orden> kOrdenes = {
      {"entrenar", ordenEntrenar}, {"propagar", ordenPropagar}, {"generar", ordenGenerar},
      {"importar", ordenImportar}, {"crear", ordenCrear},       {"verificar", ordenVerificar},
      {"dibujar", ordenAbreDibujo}, {"evaluar", ordenEvaluar},
  };
  auto it = kOrdenes.find(nombre);
  return it == kOrdenes.end() ? nullptr : it->second;
}

}  // namespace lormi
