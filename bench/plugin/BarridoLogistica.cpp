// Every float argument through the tiny networks' in-line logistic function and
// through funcSigmoide, side by side: prints how many of the 2^32 results differ in
// any bit (two NaNs agree); exits 1 when any does. Not a timed run: the check behind
// the claim in LogisticaEscalar.h, about 16 s on four threads.
//
//   bench_logistica_barrido [threads]
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "plugin/nucleos/LogisticaVectorial.h"
#include "plugin/nucleos/Procesador.h"
#include "core/RedNeu.h"

namespace {

// Arguments b0 .. b0 + 2^24 - 1 by bit pattern: the results that differ.
long diferenciasEnTramo(std::uint32_t b0) {
  constexpr std::size_t kTramo = std::size_t(1) << 24;
  std::vector<float> x(kTramo), y(kTramo);
  for (std::size_t i = 0; i < kTramo; ++i) {
    const std::uint32_t b = b0 + std::uint32_t(i);
    std::memcpy(&x[i], &b, sizeof b);
  }
  gradel::logisticaEnLinea(x.data(), y.data(), kTramo);
  long distintas = 0;
  for (std::size_t i = 0; i < kTramo; ++i) {
    const float esperado = funcSigmoide(x[i]);
    if (std::isnan(esperado) && std::isnan(y[i])) continue;
    distintas += std::memcmp(&esperado, &y[i], sizeof esperado) != 0;
  }
  return distintas;
}

}  // namespace

int main(int argc, char** argv) {
  if (!gradel::hayVectores()) {
    std::printf("the processor has no AVX2 with FMA: the in-line function is funcSigmoide itself\n");
    return 0;
  }
  const unsigned hilos = argc > 1 ? unsigned(std::atoi(argv[1])) : 4u;
  std::atomic<unsigned> siguiente{0};
  std::atomic<long> distintas{0};
  std::vector<std::thread> trabajo;
  for (unsigned h = 0; h < std::max(1u, hilos); ++h)
    trabajo.emplace_back([&] {
      for (unsigned t; (t = siguiente++) < 256;) distintas += diferenciasEnTramo(t << 24);
    });
  for (std::thread& t : trabajo) t.join();
  std::printf("%ld of 4294967296 float arguments differ from funcSigmoide\n", distintas.load());
  return distintas.load() == 0 ? 0 : 1;
}
