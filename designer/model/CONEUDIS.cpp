#include "designer/model/CONEUDIS.h"

namespace vexdra {

namespace {

// Bits of the ID register: IDs run below this.
constexpr std::uint32_t kBitsRegistro = 16000;

}  // namespace

ColeccionNeuDis::ColeccionNeuDis() = default;

NeuronaDis* ColeccionNeuDis::busca(std::uint16_t id) const {
  Object& hallada = Neu_Repre.findMember(NeuronaDis(id, Neurona()));
  return &hallada == &NOOBJECT ? nullptr : static_cast<NeuronaDis*>(&hallada);
}

std::uint16_t ColeccionNeuDis::addNeurona(const Neurona& Origen) {
  std::uint32_t i = 1;
  while (i < kBitsRegistro && RepreID.bit(i)) {
    ++i;
    // Whole words in use are skipped at once: filling a large network stays linear.
    while (i % 16 == 0 && i < kBitsRegistro &&
           RepreID.palabra(static_cast<std::uint16_t>(i / 16)) == 0xFFFF)
      i += 16;
  }
  if (i == kBitsRegistro) return 0;
  const auto id = static_cast<std::uint16_t>(i);
  RepreID[id] = 1;
  Neu_Repre.add(*new NeuronaDis(id, Origen));
  return id;
}

void ColeccionNeuDis::delNeurona(std::uint16_t id) {
  RepreID.modifica(id, 0);
  Neu_Repre.detach(NeuronaDis(id, Neurona()), Borrado::siempre);
}

Neurona& ColeccionNeuDis::findNeurona(std::uint16_t Iden) {
  if (NeuronaDis* n = busca(Iden)) return *n;
  // A caller may have written into it after a previous miss.
  Cero = Neurona();
  return Cero;
}

void ColeccionNeuDis::corrimiento(std::uint16_t& cero, std::uint16_t& uno) const {
  for (std::uint32_t j = cero; j < kBitsRegistro; ++j) {
    if (RepreID.bit(j)) continue;
    cero = uno = static_cast<std::uint16_t>(j);
    for (std::uint32_t k = j + 1; k < kBitsRegistro; ++k) {
      if (RepreID.bit(k)) {
        uno = static_cast<std::uint16_t>(k);
        return;
      }
    }
    return;
  }
}

void ColeccionNeuDis::compacta(std::uint16_t cero, std::uint16_t uno) {
  if (NeuronaDis* n = busca(uno)) n->putID(cero);
  RepreID.modifica(cero, 1);
  RepreID.modifica(uno, 0);
}

}  // namespace vexdra
