/*
 * Keeps one process-wide list of dialog templates, where registering drops clashing entries before
 * appending and lookups treat an empty name or the number zero as no key.
 */
#include "platform/Plantilla.h"

#include <vector>

#include "anfitrion/SinMayusculas.h"

namespace plat {

namespace {

std::vector<Plantilla>& registro() {
  static std::vector<Plantilla> plantillas;
  return plantillas;
}

}  // namespace

// The pointer leads into 'controles', so it lasts only while that vector is alive and unchanged.
const ControlPlantilla* Plantilla::control(int id) const {
  for (const ControlPlantilla& c : controles)
    if (c.id == id && id != 0) return &c;
  return nullptr;
}

void registraPlantilla(Plantilla plantilla) {
  auto& r = registro();
  // Either key is enough to clash: registering "A" with number 5 removes both an older "a" and a
  // differently named entry numbered 5.
  std::erase_if(r, [&](const Plantilla& p) {
    return (!plantilla.nombre.empty() && igualesSinMayusculas(p.nombre, plantilla.nombre)) ||
           (plantilla.numero != 0 && p.numero == plantilla.numero);
  });
  r.push_back(std::move(plantilla));
}

std::optional<Plantilla> buscaPlantilla(const std::string& nombre) {
  for (const Plantilla& p : registro())
    if (!nombre.empty() && igualesSinMayusculas(p.nombre, nombre)) return p;
  return std::nullopt;
}

std::optional<Plantilla> buscaPlantilla(int numero) {
  for (const Plantilla& p : registro())
    if (numero != 0 && p.numero == numero) return p;
  return std::nullopt;
}

}  // namespace plat
