/*
 * Pastes the held block by walking its neurons and then its connections, handing each to a
 * function that shifts a copy and adds it to the target. Both functions read the same CorrYDestin,
 * and the clipboard's own records stay as they were.
 */
#include "designer/model/RNCLPBRD.h"

#include <algorithm>
#include <cstdint>

namespace vexdra {

void RNClipBoard::copiar(RedNeu& destino) { RedNeuDis::copiar(destino); }

Pegado RNClipBoard::copiar(RedNeuDis& destino, PosGrilla posOrigen) {
  // Checked before anything is added: a neuron left without an ID would leave its
  // shifted connections naming a neuron that does not exist.
  if (numNeuronas() > destino.neuronasLibres()) return Pegado::sinIds;
  if (numConexiones() > destino.conexionesLibres()) return Pegado::sinConexiones;
  // The shift is read once, before the target grows. With 5 neurons there, clipboard IDs 1 to 3
  // become 6 to 8; with inicial (2,3) and paste cell (10,4), positions move by (8,1).
  CorrYDestin datos{destino.numNeuronas(),
                    {static_cast<std::int16_t>(posOrigen.X - inicial.X),
                     static_cast<std::int16_t>(posOrigen.Y - inicial.Y)},
                    &destino};
  cadaNeurona(FuncRNClpCopNeu, &datos);
  cadaConexion(FuncRNClpCopCon, &datos);
  return Pegado::hecho;
}

void FuncRNClpCopNeu(Object& orig, void* arg) {
  const auto* datos = static_cast<RNClipBoard::CorrYDestin*>(arg);
  Neurona copia = static_cast<NeuronaDis&>(orig);
  PosGrilla pos = copia.getPOS();
  pos.X = static_cast<std::int16_t>(pos.X + datos->posOrigen.X);
  pos.Y = static_cast<std::int16_t>(pos.Y + datos->posOrigen.Y);
  copia.putPOS(pos);
  datos->destino->add(copia);
}

void FuncRNClpCopCon(Object& orig, void* arg) {
  const auto* datos = static_cast<RNClipBoard::CorrYDestin*>(arg);
  Conexion copia = static_cast<ConexionDis&>(orig);
  copia.putDesde(static_cast<std::uint16_t>(copia.getDesde() + datos->corrimiento));
  copia.putHasta(static_cast<std::uint16_t>(copia.getHasta() + datos->corrimiento));
  datos->destino->add(copia);
}

void putinifin(Object& orig, void* arg) {
  auto* clip = static_cast<RNClipBoard*>(arg);
  const PosGrilla pos = static_cast<NeuronaDis&>(orig).getPOS();
  PosGrilla ini = clip->getInicial();
  PosGrilla fin = clip->getFinal();
  // Each axis is widened separately, so a corner may be a cell without a neuron. The corners
  // already set take part, so they need fitting values before the first call.
  ini.X = std::min(ini.X, pos.X);
  ini.Y = std::min(ini.Y, pos.Y);
  fin.X = std::max(fin.X, pos.X);
  fin.Y = std::max(fin.Y, pos.Y);
  clip->putInicial(ini);
  clip->putFinal(fin);
}

}  // namespace vexdra
