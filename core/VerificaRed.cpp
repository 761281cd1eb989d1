#include "VerificaRed.h"

#include "GRILLA.h"
#include "Vexdraco.h"

namespace {

bool celdaValida(PosGrilla p) {
  return p.X >= 0 && p.X < kLadoGrilla && p.Y >= 0 && p.Y < kLadoGrilla;
}

}  // namespace

std::uint16_t VerificadorRed::add(const Neurona& origen) {
  ++Neuronas;
  if (origen.getID() != Neuronas || Neuronas > Anunciadas || !celdaValida(origen.getPOS()))
    Correcta = false;
  return 1;
}

std::int16_t VerificadorRed::add(const Conexion& origen) {
  ++Conexiones;
  auto dentro = [this](std::uint16_t id) { return id >= 1 && id <= Anunciadas; };
  if (!dentro(origen.getDesde()) || !dentro(origen.getHasta())) Correcta = false;
  return 1;
}

bool redBienFormada(const char* arch) {
  RedNeuDisco archivo(arch, RedNeuDisco::entrada, 0);
  if (!archivo.getAbierto()) return false;
  VerificadorRed verificador(archivo.numNeuronas());
  archivo.copiar(verificador);
  return archivo.getCompleto() && verificador.correcta() &&
         verificador.numNeuronas() == archivo.numNeuronas();
}
