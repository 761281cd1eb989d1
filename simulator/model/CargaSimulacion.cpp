#include "simulator/model/CargaSimulacion.h"

#include <algorithm>
#include <new>
#include <utility>

#include "core/VerificaRed.h"
#include "core/Vexdraco.h"

namespace kelto {

namespace {

bool dentroDeGrilla(PosGrilla p) {
  return p.X >= 0 && p.X < kLadoGrilla && p.Y >= 0 && p.Y < kLadoGrilla;
}

// An empty network of the kind 'feedForw' asks for, with room for the records;
// null when it or one of its arrays cannot be had.
std::unique_ptr<RedNeuSim> redDimensionada(int feedForw, std::uint16_t neuronas,
                                           std::uint16_t conexiones) {
  std::unique_ptr<RedNeuSim> red(feedForw ? new (std::nothrow) RedNeuSimBP
                                          : new (std::nothrow) RedNeuSim);
  if (!red || red->putMaxNeuronas(neuronas) || red->putMaxConexiones(conexiones)) return nullptr;
  return red;
}

// Orders the filled network and hands it over; a CodigoCarga.
int ordenaYEntrega(std::unique_ptr<RedNeuSim> nueva, std::unique_ptr<RedNeuSim>& resultado) {
  if (nueva->ordena()) return CargaNoFeedForward;
  resultado = std::move(nueva);
  return CargaOk;
}

}  // namespace

int construyeRedSim(RedNeu& red, int feedForw, std::unique_ptr<RedNeuSim>& resultado) {
  resultado.reset();
  std::unique_ptr<RedNeuSim> nueva =
      redDimensionada(feedForw, red.numNeuronas(), red.numConexiones());
  if (!nueva) return CargaSinMemoria;
  red.copiar(*nueva);
  return ordenaYEntrega(std::move(nueva), resultado);
}

int cargaRedSim(const char* NA, int feedForw, std::unique_ptr<RedNeuSim>& resultado) {
  resultado.reset();
  RedNeuDisco archivo(NA, RedNeuDisco::entrada, 0);
  if (!archivo.getAbierto()) return CargaArchivoErroneo;
  std::unique_ptr<RedNeuSim> nueva =
      redDimensionada(feedForw, archivo.numNeuronas(), archivo.numConexiones());
  if (!nueva) return CargaSinMemoria;
  // Ordering and the grid trust the file's numbering and cells; the check judges
  // the very records the network received, in the one read of the file.
  if (!copiaVerificada(archivo, *nueva)) return CargaArchivoErroneo;
  return ordenaYEntrega(std::move(nueva), resultado);
}

void colocaEnGrilla(RedNeuSim& red, Grilla& grilla) {
  std::fill(&grilla.Contenido[0][0], &grilla.Contenido[0][0] + kCeldasGrilla, 0);
  for (std::uint16_t id = 1; id <= red.numNeuronas(); ++id) {
    NeuronaSim n = red.consulta(id);
    PosGrilla p = n.getPOS();
    if (dentroDeGrilla(p)) grilla.Contenido[p.X][p.Y] = n.getID();
  }
}

std::uint16_t neuronaEnCelda(const Grilla& grilla, RedNeuSim& red, PosGrilla celda) {
  if (!dentroDeGrilla(celda)) return 0;
  std::uint16_t id = grilla.Contenido[celda.X][celda.Y];
  return id <= red.numNeuronas() ? id : 0;
}

}  // namespace kelto
