// A console report that also keeps each benchmark's value of one counter, so that a
// benchmark can print its own comparison table after the usual report.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

class ReporteComparado : public benchmark::ConsoleReporter {
 public:
  // Keeps the counter named 'contador' of every run.
  explicit ReporteComparado(std::string contador) : Contador(std::move(contador)) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    // The median when repetitions were asked for, else the single run.
    for (const Run& r : runs) {
      if (r.run_type == Run::RT_Aggregate && r.aggregate_name != "median") continue;
      auto it = r.counters.find(Contador);
      if (it != r.counters.end()) Tasas[r.run_name.str()] = it->second.value;
    }
  }

  // The counter's value by benchmark name.
  std::map<std::string, double> Tasas;

 private:
  std::string Contador;
};
