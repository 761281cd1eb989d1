// Time of "lormi importar" over wide CSV files: one header, two rows, with few
// columns used and with every column used and scaled, so that a cost that grows
// faster than the number of columns shows as a ratio between the sizes.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "tests/apoyo/CarpetaTemporal.h"
#include "lormi/Lormi.h"

namespace {

// A file of 'columnas' named columns and two rows of numbers.
std::string csvAncho(std::size_t columnas) {
  std::string t;
  for (std::size_t c = 0; c < columnas; ++c) t += (c ? ",c" : "c") + std::to_string(c + 1);
  for (int fila = 0; fila < 2; ++fila) {
    t += '\n';
    for (std::size_t c = 0; c < columnas; ++c) t += (c ? "," : "") + std::to_string((c + fila) % 7);
  }
  return t + '\n';
}

void importa(benchmark::State& state, const std::vector<std::string>& opciones) {
  const prueba::CarpetaTemporal carpeta;
  const std::size_t columnas = static_cast<std::size_t>(state.range(0));
  carpeta.escribe("ancho.csv", csvAncho(columnas));
  std::vector<std::string> palabras{"importar", carpeta.ruta("ancho.csv"), "-o",
                                    carpeta.ruta("a.PAT"), "-q"};
  palabras.insert(palabras.end(), opciones.begin(), opciones.end());
  for (auto _ : state) {
    std::ostringstream salida, errores;
    lormi::Consola consola{salida, errores, false};
    if (lormi::principal(palabras, consola) != 0) state.SkipWithError(errores.str().c_str());
  }
  state.SetComplexityN(state.range(0));
}

// Two columns chosen by header name out of many: the other columns are only passed over.
void DosColumnasDeMuchas(benchmark::State& state) { importa(state, {"-e", "c1", "-t", "c2"}); }
// Every column but the last an input, scaled, the factors printed for reuse.
void TodasEscaladas(benchmark::State& state) { importa(state, {"--escala", "0:1"}); }

}  // namespace

BENCHMARK(DosColumnasDeMuchas)->Arg(10000)->Arg(40000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(TodasEscaladas)->Arg(1000)->Arg(4000)->Arg(8000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK_MAIN();
