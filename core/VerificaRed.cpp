/*
 * Checks a network file's records while they are copied, so one pass both fills the target and
 * judges it. The file pushes each record into a forwarding target, which shows it to the verifier
 * and then hands it on even when it is faulty. The verdict is read only after the copy.
 */
#include "core/VerificaRed.h"

#include "core/GRILLA.h"
#include "core/Vexdraco.h"

namespace {

bool celdaValida(PosGrilla p) {
  return p.X >= 0 && p.X < kLadoGrilla && p.Y >= 0 && p.Y < kLadoGrilla;
}

// Hands each record to the check and on to the real target.
class CopiaVerificada : public RedNeu {
 public:
  CopiaVerificada(RedNeu& destino, std::uint16_t anunciadas)
      : Destino(destino), Verificador(anunciadas) {}
  void copiar(RedNeu&) override {}
  std::uint16_t add(const Neurona& n) override {
    Verificador.add(n);
    return Destino.add(n);
  }
  std::int16_t add(const Conexion& c) override {
    Verificador.add(c);
    return Destino.add(c);
  }
  // Answers from the check, since a target such as Descarte reports 0.
  std::uint16_t numNeuronas() override { return Verificador.numNeuronas(); }
  std::uint16_t numConexiones() override { return Verificador.numConexiones(); }
  bool correcta() const { return Verificador.correcta(); }

 private:
  RedNeu& Destino;
  VerificadorRed Verificador;
};

// A target that keeps nothing, for a check on its own.
class Descarte : public RedNeu {
 public:
  void copiar(RedNeu&) override {}
  std::uint16_t add(const Neurona&) override { return 1; }
  std::int16_t add(const Conexion&) override { return 1; }
  std::uint16_t numNeuronas() override { return 0; }
  std::uint16_t numConexiones() override { return 0; }
};

}  // namespace

// IDs must match the running count: 1, 2, 2 fails at the third record. Nothing sets Correcta back
// to true.
std::uint16_t VerificadorRed::add(const Neurona& origen) {
  ++Neuronas;
  if (origen.getID() != Neuronas || Neuronas > Anunciadas || !celdaValida(origen.getPOS()))
    Correcta = false;
  return 1;
}

std::int16_t VerificadorRed::add(const Conexion& origen) {
  ++Conexiones;
  auto dentro = [this](std::uint16_t id) { return id >= 1 && id <= Anunciadas; };
  // Ends are held against the announced count, not the neurons received so far.
  if (!dentro(origen.getDesde()) || !dentro(origen.getHasta())) Correcta = false;
  return 1;
}

// 'archivo' must be newly opened with a shift of 0: copiar adds the shift to each ID, so 5 would
// turn ID 1 into 6 and fail, and it does not rewind for a second copy.
bool copiaVerificada(RedNeuDisco& archivo, RedNeu& destino) {
  if (!archivo.getAbierto()) return false;
  CopiaVerificada copia(destino, archivo.numNeuronas());
  archivo.copiar(copia);
  return archivo.getCompleto() && copia.correcta() &&
         copia.numNeuronas() == archivo.numNeuronas();
}

bool redBienFormada(const char* arch) {
  RedNeuDisco archivo(arch, RedNeuDisco::entrada, 0);
  Descarte descarte;
  return copiaVerificada(archivo, descarte);
}
