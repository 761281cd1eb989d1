// One running copy of a program: a lock the system releases when the process ends,
// so a crashed copy never blocks the next one.
#pragma once

#include <string>

namespace plat {

// Holds the program's lock while it lives.
class InstanciaUnica {
 public:
  // Tries to take the lock named 'programa' (per user); see esPrimera().
  explicit InstanciaUnica(const std::string& programa);
  ~InstanciaUnica();
  InstanciaUnica(const InstanciaUnica&) = delete;
  InstanciaUnica& operator=(const InstanciaUnica&) = delete;

  // True when no other copy holds the lock (also when the lock file cannot be made).
  bool esPrimera() const { return descriptor_ >= 0 || sinCandado_; }

 private:
  int descriptor_ = -1;
  bool sinCandado_ = false;
};

}  // namespace plat
