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

  // True when no other copy holds the lock.
  bool esPrimera() const { return descriptor_ >= 0; }

 private:
  int descriptor_ = -1;
};

}  // namespace plat
