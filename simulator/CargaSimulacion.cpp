/*
 * Turns a network file into a simulation network and maps neurons to grid cells. The file is
 * checked, opened, copied into arrays sized beforehand and ordered; the caller's pointer stays
 * null unless all of this succeeds. Grid cells hold identifiers, 0 meaning empty.
 */
#include "CargaSimulacion.h"

#include <algorithm>
#include <new>

#include "VerificaRed.h"
#include "Vexdraco.h"

namespace {

bool dentroDeGrilla(PosGrilla p) {
  return p.X >= 0 && p.X < kLadoGrilla && p.Y >= 0 && p.Y < kLadoGrilla;
}

}  // namespace

int construyeRedSim(RedNeu& red, int feedForw, std::unique_ptr<RedNeuSim>& resultado) {
  resultado.reset();
  std::unique_ptr<RedNeuSim> nueva(feedForw ? new (std::nothrow) RedNeuSimBP
                                            : new (std::nothrow) RedNeuSim);
  if (!nueva) return CargaSinMemoria;
  // Both capacities start at 0 and add refuses what exceeds them, so they are set before copiar.
  if (nueva->putMaxNeuronas(red.numNeuronas())) return CargaSinMemoria;
  if (nueva->putMaxConexiones(red.numConexiones())) return CargaSinMemoria;
  red.copiar(*nueva);
  if (nueva->ordena()) return CargaNoFeedForward;
  resultado = std::move(nueva);
  return CargaOk;
}

int cargaRedSim(const char* NA, int feedForw, std::unique_ptr<RedNeuSim>& resultado) {
  resultado.reset();
  if (!redBienFormada(NA)) return CargaArchivoErroneo;
  RedNeuDisco archivo(NA, RedNeuDisco::entrada, 0);
  if (!archivo.getAbierto()) return CargaArchivoErroneo;
  return construyeRedSim(archivo, feedForw, resultado);
}

void colocaEnGrilla(RedNeuSim& red, Grilla& grilla) {
  std::fill(&grilla.Contenido[0][0], &grilla.Contenido[0][0] + kCeldasGrilla, 0);
  for (std::uint16_t id = 1; id <= red.numNeuronas(); ++id) {
    NeuronaSim n = red.consulta(id);
    PosGrilla p = n.getPOS();
    // When two neurons share a cell, the later one in the loop stays.
    if (dentroDeGrilla(p)) grilla.Contenido[p.X][p.Y] = n.getID();
  }
}

std::uint16_t neuronaEnCelda(const Grilla& grilla, RedNeuSim& red, PosGrilla celda) {
  if (!dentroDeGrilla(celda)) return 0;
  std::uint16_t id = grilla.Contenido[celda.X][celda.Y];
  // A grid filled from a larger network can hold identifiers this one lacks; those read as empty.
  return id <= red.numNeuronas() ? id : 0;
}
