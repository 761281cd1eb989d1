#include "Interrupcion.h"

namespace lormi {

volatile std::sig_atomic_t interrumpido = 0;

namespace {

extern "C" void alInterrumpir(int) { interrumpido = 1; }

}  // namespace

CapturaInterrupcion::CapturaInterrupcion() {
  interrumpido = 0;
  struct sigaction accion {};
  accion.sa_handler = alInterrumpir;
  sigemptyset(&accion.sa_mask);
  sigaction(SIGINT, &accion, &AnteriorInt);
  sigaction(SIGTERM, &accion, &AnteriorTerm);
}

CapturaInterrupcion::~CapturaInterrupcion() {
  sigaction(SIGINT, &AnteriorInt, nullptr);
  sigaction(SIGTERM, &AnteriorTerm, nullptr);
}

}  // namespace lormi
