// Ctrl+C, a kill and a hang-up during long work: noted, so that the work ends
// cleanly and leaves no half-written output behind.
#pragma once

#include <csignal>
#include <iterator>

namespace lormi {

// Set by the first interrupt while a CapturaInterrupcion lives.
extern volatile std::sig_atomic_t interrumpido;

// Catches interrupts while it lives: Ctrl+C, a kill, and a hang-up (the terminal
// or the remote login closing). A closed pipe on the standard output is no reason
// to die: the writes to it fail, and the work goes on. A blocking wait returns
// early when an interrupt comes (the handler does not restart it).
class CapturaInterrupcion {
 public:
  CapturaInterrupcion();
  ~CapturaInterrupcion();
  CapturaInterrupcion(const CapturaInterrupcion&) = delete;
  CapturaInterrupcion& operator=(const CapturaInterrupcion&) = delete;

  // The signals caught.
  static constexpr int kSenales[] = {SIGINT, SIGTERM, SIGHUP};

 private:
  struct sigaction Anteriores[std::size(kSenales)] {};
  struct sigaction AnteriorPipe {};
};

}  // namespace lormi
