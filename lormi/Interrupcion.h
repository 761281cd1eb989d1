// Ctrl+C and SIGTERM during long work: noted, so that the work ends cleanly and
// leaves no half-written output behind.
#pragma once

#include <csignal>

namespace lormi {

// Set by the first interrupt while a CapturaInterrupcion lives.
extern volatile std::sig_atomic_t interrumpido;

// Catches interrupts while it lives. A blocking wait returns early when one comes
// (the handler does not restart it).
class CapturaInterrupcion {
 public:
  CapturaInterrupcion();
  ~CapturaInterrupcion();
  CapturaInterrupcion(const CapturaInterrupcion&) = delete;
  CapturaInterrupcion& operator=(const CapturaInterrupcion&) = delete;

 private:
  struct sigaction AnteriorInt {};
  struct sigaction AnteriorTerm {};
};

}  // namespace lormi
