/*
 * Turns signals into a flag that long work can poll, and puts the previous signal actions back
 * when the capture object dies.
 */
#include "lormi/Interrupcion.h"

namespace lormi {

volatile std::sig_atomic_t interrumpido = 0;

namespace {

extern "C" void alInterrumpir(int) { interrumpido = 1; }

}  // namespace

CapturaInterrupcion::CapturaInterrupcion() {
  // Cleared before the handlers are installed, so that a signal arriving during the set-up is not
  // lost.
  interrumpido = 0;
  struct sigaction accion {};
  accion.sa_handler = alInterrumpir;
  sigemptyset(&accion.sa_mask);
  for (std::size_t k = 0; k < std::size(kSenales); ++k) sigaction(kSenales[k], &accion, &Anteriores[k]);
  struct sigaction ignora {};
  ignora.sa_handler = SIG_IGN;
  sigemptyset(&ignora.sa_mask);
  sigaction(SIGPIPE, &ignora, &AnteriorPipe);
}

CapturaInterrupcion::~CapturaInterrupcion() {
  for (std::size_t k = 0; k < std::size(kSenales); ++k) sigaction(kSenales[k], &Anteriores[k], nullptr);
  sigaction(SIGPIPE, &AnteriorPipe, nullptr);
}

}  // namespace lormi
