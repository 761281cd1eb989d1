// A reporter that prints nothing per run and keeps one counter of every run by
// contender and round, so that the benchmark can pair the contenders of each round.
// A run is named "<contender>/ronda:<n>".
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

class ReporteRondas : public benchmark::BenchmarkReporter {
 public:
  // Keeps the counter named 'contador'.
  explicit ReporteRondas(std::string contador) : Contador(std::move(contador)) {}

  bool ReportContext(const Context&) override { return true; }
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) {
      auto it = r.counters.find(Contador);
      if (r.run_type != Run::RT_Iteration || it == r.counters.end()) continue;
      const std::string nombre = r.run_name.str();
      const std::size_t corte = nombre.rfind("/ronda:");
      if (corte == std::string::npos) continue;
      const std::size_t ronda = std::strtoul(nombre.c_str() + corte + 7, nullptr, 10);
      std::vector<double>& v = Valores[nombre.substr(0, corte)];
      if (v.size() <= ronda) v.resize(ronda + 1, 0.0);
      v[ronda] = it->second.value;
    }
  }

  // The counter by contender, one value per round (0 where a round was left out).
  std::map<std::string, std::vector<double>> Valores;

 private:
  std::string Contador;
};

// The median and the quartiles of some values.
struct Reparto {
  double mediana = 0, q1 = 0, q3 = 0;
};

inline Reparto reparto(std::vector<double> v) {
  v.erase(std::remove(v.begin(), v.end(), 0.0), v.end());
  if (v.empty()) return {};
  std::sort(v.begin(), v.end());
  auto cuantil = [&](double q) {
    const double pos = q * double(v.size() - 1);
    const std::size_t i = std::size_t(pos);
    const double f = pos - double(i);
    return i + 1 < v.size() ? v[i] * (1 - f) + v[i + 1] * f : v[i];
  };
  return {cuantil(0.5), cuantil(0.25), cuantil(0.75)};
}
