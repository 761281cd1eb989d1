// An independent, deliberately plain rendering of the learning arithmetic over an
// ordered network's records: no runs, no indices, just filters over the arrays.
// The engine's results must match it to the last bit.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include "plugin/estado/EstadoCompacto.h"

namespace gradel {

// Holds its own copy of the neurons and connections, so a run leaves the state it was built from
// untouched; the public arrays are there to be compared afterwards. Inputs fill the first NE
// places and outputs the last NS, and one ascending pass must be enough to propagate, which is why
// the state has to be ordered. Sums are worked out in double and narrowed to float after each
// term, so the order of the connections is part of the result.
class ReferenciaEscalar {
 public:
  // Starts from the elements of an ordered network's state.
  explicit ReferenciaEscalar(const EstadoCompacto& estado)
      : NE(estado.NumEntradas), NS(estado.NumSalidas), Eta(estado.Eta), Alpha(estado.Alpha) {
    for (std::uint16_t i = 0; i < estado.NumNeuronas; ++i) {
      const NeuronaEnt& n = estado.neurona(i);
      Neuronas.push_back(
          {n.getUmbral(), n.anterior, 0.0f, 0.0f, n.getFuncActiva(), n.getFijoUmbral()});
    }
    for (std::uint16_t k = 0; k < estado.NumConexiones; ++k) {
      const ConexionEnt& c = estado.conexion(k);
      Conexiones.push_back({c.getDesde(), c.getHasta(), c.getPeso(), c.anterior, c.getFija()});
    }
  }

  // One online iteration over the rows, as the training procedure describes it.
  void iteracion(const std::vector<std::vector<float>>& filas, float& rms, float& max) {
    rms = 0.0f;
    max = 0.0f;
    for (const auto& fila : filas) {
      // A row holds the NE inputs followed by the NS targets.
      const float* objetivo = fila.data() + NE;
      propaga(fila.data());
      bpropaga(objetivo);
      cambiaPesos();
      // Both errors use the outputs from before the weight change, since cambiaPesos leaves
      // 'salida' alone.
      float e = errorMax(objetivo);
      // A NaN, once met, is the largest error of the iteration.
      if (!std::isnan(max) && !(max >= e)) max = e;
      rms = float(double(rms) + double(errorRms(objetivo)));
    }
    // With no rows this is 0/0, so rms comes out as NaN while max stays 0.
    rms = float(double(rms) / double(filas.size()));
  }

  struct N {
    double umbral;
    float anterior, salida, error;
    std::uint16_t funcion, fijo;
  };
  struct C {
    std::uint16_t desde, hasta;
    double peso;
    float anterior;
    std::uint16_t fija;
  };
  std::vector<N> Neuronas;
  std::vector<C> Conexiones;

 private:
  static float f(std::uint16_t codigo, float x) {
    if (codigo == 1) return float(std::tanh(double(x)));
    if (codigo == 2) return x;
    return float(1.0 / (1.0 + std::exp(-double(x))));
  }
  // Takes the output y, not the net input: for y = 0.5 the logistic slope is 0.25 and the tanh
  // slope 0.75.
  static float d(std::uint16_t codigo, float y) {
    if (codigo == 1) return float(1.0 - double(y) * double(y));
    if (codigo == 2) return 1.0f;
    return float(double(y) * (1.0 - double(y)));
  }
  std::size_t primeraSalida() const { return Neuronas.size() - NS; }

  void propaga(const float* entradas) {
    for (std::size_t i = 0; i < NE; ++i) Neuronas[i].salida = entradas[i];
    for (std::size_t i = NE; i < Neuronas.size(); ++i) {
      float suma = 0.0f;
      for (const C& c : Conexiones)
        if (c.hasta == i) suma = float(double(suma) + double(Neuronas[c.desde].salida) * c.peso);
      // The threshold joins last, in double, and the total is narrowed once before the activation.
      Neuronas[i].salida = f(Neuronas[i].funcion, float(double(suma) + Neuronas[i].umbral));
    }
  }
  void bpropaga(const float* objetivo) {
    // Output errors come first because the hidden neurons below sum them through their outgoing
    // connections.
    for (std::size_t p = primeraSalida(); p < Neuronas.size(); ++p) {
      N& n = Neuronas[p];
      n.error = float(double(d(n.funcion, n.salida)) *
                      (double(objetivo[p - primeraSalida()]) - double(n.salida)));
    }
    // Runs backwards over the hidden neurons only: with NE = 2 and the first output at 4 it visits
    // 3, then 2.
    for (std::size_t i = primeraSalida(); i-- > NE;) {
      float suma = 0.0f;
      for (const C& c : Conexiones)
        if (c.desde == i) suma = float(double(suma) + double(Neuronas[c.hasta].error) * c.peso);
      Neuronas[i].error = float(double(d(Neuronas[i].funcion, Neuronas[i].salida)) * double(suma));
    }
  }
  void cambiaPesos() {
    for (C& c : Conexiones) {
      // A fixed connection also keeps its last change as it was.
      if (c.fija) continue;
      // With error 0.125, Eta 2, source output 1, last change 0.5 and Alpha 0.5, delta is 0.25 +
      // 0.25 = 0.5. It is narrowed to float before use, so the weight and the momentum term
      // receive the same value.
      float delta =
          float(double(Neuronas[c.hasta].error) * double(Eta) * double(Neuronas[c.desde].salida) +
                double(c.anterior) * double(Alpha));
      c.peso += double(delta);
      c.anterior = delta;
    }
    for (std::size_t i = NE; i < Neuronas.size(); ++i) {
      N& n = Neuronas[i];
      if (n.fijo) continue;
      float delta = float(double(n.error) * double(Eta) + double(n.anterior) * double(Alpha));
      n.umbral += double(delta);
      n.anterior = delta;
    }
  }
  float errorRms(const float* objetivo) const {
    float suma = 0.0f;
    for (std::size_t p = primeraSalida(); p < Neuronas.size(); ++p) {
      float dif = float(double(objetivo[p - primeraSalida()]) - double(Neuronas[p].salida));
      suma = float(double(suma) + double(dif) * double(dif));
    }
    // The sum is halved, not divided by NS: a single output off by 1 gives about 0.7071.
    return float(std::sqrt(double(suma) / 2.0));
  }
  float errorMax(const float* objetivo) const {
    float m = 0.0f;
    for (std::size_t p = primeraSalida(); p < Neuronas.size(); ++p) {
      float dif =
          float(std::fabs(double(objetivo[p - primeraSalida()]) - double(Neuronas[p].salida)));
      // A NaN fails every comparison, so it needs its own test to be kept.
      if (std::isnan(dif) || dif > m) m = dif;
      if (std::isnan(m)) break;
    }
    return m;
  }

  std::size_t NE, NS;
  float Eta, Alpha;
};

}  // namespace gradel
