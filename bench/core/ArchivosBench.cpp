// Throughput of the two file formats at their size limits: the largest network
// file (65535 neurons, 65535 connections) and a 16383-value pattern file.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "tests/apoyo/CarpetaTemporal.h"
#include "core/PATRONES.h"
#include "core/RedEnMemoria.h"
#include "core/RedNeu.h"
#include "core/Vexdraco.h"

namespace {

namespace fs = std::filesystem;

// A target that only counts, so reading is measured without storing.
class Cuenta : public RedNeu {
 public:
  void copiar(RedNeu&) override {}
  std::uint16_t add(const Neurona&) override { return ++N, 1; }
  std::int16_t add(const Conexion&) override { return ++C, 1; }
  std::uint16_t numNeuronas() override { return N; }
  std::uint16_t numConexiones() override { return C; }
  std::uint16_t N = 0, C = 0;
};

constexpr int kMaximo = 65535;

// Every field in use, with thresholds and weights of six significant digits.
RedEnMemoria redMaxima() {
  RedEnMemoria r;
  r.Neuronas.reserve(kMaximo);
  r.Conexiones.reserve(kMaximo);
  for (int i = 1; i <= kMaximo; ++i) {
    PosGrilla pos{static_cast<std::int16_t>(i % 30), static_cast<std::int16_t>(i / 30 % 30)};
    Neurona n(static_cast<std::uint16_t>(i), (i % 1997) * 0.00123457 - 1.0,
              static_cast<std::uint16_t>(i % 3), static_cast<std::uint16_t>(i % 8), pos);
    r.add(n);
  }
  for (int i = 1; i <= kMaximo; ++i)
    r.add(Conexion(static_cast<std::uint16_t>(i), static_cast<std::uint16_t>(kMaximo + 1 - i),
                   (i % 7919) * -0.000234567 + 0.5, static_cast<std::uint8_t>(i % 2)));
  return r;
}

// 129 patterns of 127 values: 16383 in all, the most a pattern set holds.
std::string textoPatronesMaximo() {
  std::ostringstream s;
  for (int j = 0; j < 129; ++j) {
    s << '(';
    for (int k = 0; k < 127; ++k) s << ' ' << ((j * 127 + k) % 1000) * 0.001 - 0.5;
    s << " )\r\n";
  }
  return s.str();
}

// A file of the run's own scratch folder, removed when the program ends.
fs::path rutaTemporal(const std::string& nombre) {
  static const prueba::CarpetaTemporal carpeta;
  return carpeta / nombre;
}

void BM_EscribeRedMaxima(benchmark::State& estado) {
  RedEnMemoria red = redMaxima();
  const fs::path ruta = rutaTemporal("maxima.RED");
  for (auto _ : estado)
    if (!guardaRed(red, ruta.c_str(), kCuentaPlugin)) estado.SkipWithError("save failed");
  estado.SetBytesProcessed(estado.iterations() * static_cast<std::int64_t>(fs::file_size(ruta)));
  fs::remove(ruta);
}

void BM_EscribeRedMaximaAFlujo(benchmark::State& estado) {
  // The stream form into memory: the writer without the disk.
  RedEnMemoria red = redMaxima();
  std::int64_t bytes = 0;
  for (auto _ : estado) {
    std::ostringstream s;
    {
      RedNeuDisco archivo(s, kCuentaPlugin);
      red.copiar(archivo);
      if (!archivo.terminar()) estado.SkipWithError("save failed");
    }
    bytes = static_cast<std::int64_t>(s.tellp());
  }
  estado.SetBytesProcessed(estado.iterations() * bytes);
}

void BM_FormateaRedMaxima(benchmark::State& estado) {
  // The records' printOn, one by one, as any stream of the caller gets them.
  RedEnMemoria red = redMaxima();
  std::int64_t bytes = 0;
  for (auto _ : estado) {
    std::ostringstream s;
    for (const Neurona& n : red.Neuronas) n.printOn(s);
    for (const Conexion& c : red.Conexiones) c.printOn(s);
    bytes = static_cast<std::int64_t>(s.tellp());
    benchmark::DoNotOptimize(bytes);
  }
  estado.SetBytesProcessed(estado.iterations() * bytes);
}

// Saves the largest network once, then times 'abre' opening it and every record
// handed on, checking that all of them came.
template <typename Abre>
void leeRedMaxima(benchmark::State& estado, const std::string& nombre, Abre abre) {
  RedEnMemoria red = redMaxima();
  const fs::path ruta = rutaTemporal(nombre);
  if (!guardaRed(red, ruta.c_str(), kCuentaPlugin)) estado.SkipWithError("save failed");
  for (auto _ : estado) {
    abre(ruta, [&](RedNeuDisco& archivo) {
      Cuenta cuenta;
      archivo.copiar(cuenta);
      if (!archivo.getCompleto() || cuenta.N != kMaximo || cuenta.C != kMaximo)
        estado.SkipWithError("read failed");
    });
  }
  estado.SetBytesProcessed(estado.iterations() * static_cast<std::int64_t>(fs::file_size(ruta)));
  fs::remove(ruta);
}

void BM_LeeRedMaxima(benchmark::State& estado) {
  leeRedMaxima(estado, "maxima_lee.RED", [](const fs::path& ruta, auto lee) {
    RedNeuDisco archivo(ruta.c_str(), RedNeuDisco::entrada, 0);
    lee(archivo);
  });
}

void BM_LeeRedMaximaDeFlujo(benchmark::State& estado) {
  leeRedMaxima(estado, "maxima_flujo.RED", [](const fs::path& ruta, auto lee) {
    std::ifstream f(ruta, std::ios::binary);
    RedNeuDisco archivo(f, 0);
    lee(archivo);
  });
}

void BM_EscribePatronesMaximo(benchmark::State& estado) {
  Patrones p;
  if (p.readFromTexto(textoPatronesMaximo()) != PatOk) estado.SkipWithError("load failed");
  const fs::path ruta = rutaTemporal("maximo.PAT");
  for (auto _ : estado) {
    std::ofstream f(ruta, std::ios::binary | std::ios::trunc);
    p.printOn(f);
  }
  estado.SetBytesProcessed(estado.iterations() * static_cast<std::int64_t>(fs::file_size(ruta)));
  fs::remove(ruta);
}

// A stream buffer that only counts what it is given.
class Sumidero : public std::streambuf {
 public:
  std::int64_t bytes = 0;

 protected:
  std::streamsize xsputn(const char*, std::streamsize n) override { return bytes += n, n; }
  int_type overflow(int_type c) override { return ++bytes, traits_type::not_eof(c); }
};

// The save's two halves apart: forming the text (handed to a stream that keeps
// nothing), and the file system taking the same bytes the way
// BM_EscribePatronesMaximo hands them on.
void BM_FormateaPatronesMaximo(benchmark::State& estado) {
  Patrones p;
  if (p.readFromTexto(textoPatronesMaximo()) != PatOk) estado.SkipWithError("load failed");
  Sumidero sumidero;
  std::ostream s(&sumidero);
  for (auto _ : estado) p.printOn(s);
  estado.SetBytesProcessed(sumidero.bytes);
}

void BM_ArchivoPatronesMaximo(benchmark::State& estado) {
  Patrones p;
  if (p.readFromTexto(textoPatronesMaximo()) != PatOk) estado.SkipWithError("load failed");
  std::ostringstream formado;
  p.printOn(formado);
  const std::string texto = formado.str();
  const fs::path ruta = rutaTemporal("maximo_archivo.PAT");
  for (auto _ : estado) {
    std::ofstream f(ruta, std::ios::binary | std::ios::trunc);
    f.write(texto.data(), static_cast<std::streamsize>(texto.size()));
    f.flush();
  }
  estado.SetBytesProcessed(estado.iterations() * static_cast<std::int64_t>(texto.size()));
  fs::remove(ruta);
}

void BM_LeePatronesMaximo(benchmark::State& estado) {
  const std::string texto = textoPatronesMaximo();
  const fs::path ruta = rutaTemporal("maximo_lee.PAT");
  std::ofstream(ruta, std::ios::binary) << texto;
  for (auto _ : estado) {
    Patrones p;
    if (p.readFrom(ruta.c_str()) != PatOk || p.getNumPatrones() * p.getTamPatrones() != 16383)
      estado.SkipWithError("load failed");
  }
  estado.SetBytesProcessed(estado.iterations() * static_cast<std::int64_t>(texto.size()));
  fs::remove(ruta);
}

}  // namespace

// Wall-clock time: a save waits for the disk (sync and rename), and MB/s must
// say what the user waits for.
BENCHMARK(BM_EscribeRedMaxima)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_EscribeRedMaximaAFlujo)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FormateaRedMaxima)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LeeRedMaxima)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LeeRedMaximaDeFlujo)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_EscribePatronesMaximo)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FormateaPatronesMaximo)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ArchivoPatronesMaximo)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LeePatronesMaximo)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
