#include "lormi/Pliegues.h"

#include <map>
#include <random>

namespace lormi {

namespace {

// Fisher-Yates on the generator's raw numbers: the standard distributions may draw
// differently from one library to another, and the folds must not.
void baraja(std::vector<std::size_t>& v, std::mt19937& generador) {
  for (std::size_t i = v.size(); i > 1; --i) {
    const std::size_t j = generador() % i;
    std::swap(v[i - 1], v[j]);
  }
}

}  // namespace

std::vector<std::size_t> repartePliegues(std::size_t n, std::size_t k, std::uint32_t semilla,
                                         const std::optional<std::vector<std::size_t>>& clases) {
  std::map<std::size_t, std::vector<std::size_t>> grupos;  // class -> its patterns, in order
  for (std::size_t p = 0; p < n; ++p) grupos[clases ? (*clases)[p] : 0].push_back(p);
  std::mt19937 generador(semilla);
  std::vector<std::size_t> pliegue(n, 0);
  std::size_t turno = 0;
  for (auto& [clase, miembros] : grupos) {
    baraja(miembros, generador);
    for (std::size_t p : miembros) pliegue[p] = turno++ % k;
  }
  return pliegue;
}

}  // namespace lormi
