/*
 * Runs the forward pass, the weight step and the error measures of a network held in flat arrays
 * indexed by position. Once dimensiona has sized the arrays and the runs, ends and fixed flags are
 * filled in, calculaMarcas condenses the structure into per-neuron flags and group sizes; propaga
 * and cambiaRun choose their loops by these without rechecking them. A change of structure or of a
 * fixed connection therefore calls for calculaMarcas again. propaga leaves its results in salida,
 * which the error measures compare with the targets and cambiaPesos combines with the terms in
 * error.
 */
#include "EstadoCompacto.h"

#include <algorithm>
#include <cmath>

#include "PasosPeso.h"

namespace {

// sum + a x b, the product and the addition in double, the sum rounded to float.
inline float acumula(float suma, double a, double b) { return float(double(suma) + a * b); }

}  // namespace

// Clear marks and groups of 1 are valid defaults: they select the one-neuron sum and the
// per-connection check of fija, which assume nothing about the structure. transf starts null and
// must be filled before propaga.
void EstadoCompacto::dimensiona(std::uint16_t neuronas, std::uint16_t conexiones) {
  for (auto* v : {&salida, &salidaPrevia, &umbral}) v->assign(neuronas, 0.0);
  for (auto* v : {&error, &anteriorUmbral}) v->assign(neuronas, 0.0f);
  for (auto* v : {&transf, &deri}) v->assign(neuronas, nullptr);
  for (auto* v : {&nEnt, &apunEnt, &nSal, &apunSal}) v->assign(neuronas, 0);
  fijoUmbral.assign(neuronas, 0);
  marcas.assign(neuronas, 0);
  grupo.assign(neuronas, 1);
  maxFuente.assign(neuronas, -1);
  minDestino.assign(neuronas, neuronas);
  grupoAtras.assign(neuronas, 1);
  for (auto* v : {&desde, &hasta, &salientes}) v->assign(conexiones, 0);
  peso.assign(conexiones, 0.0);
  anterior.assign(conexiones, 0.0f);
  fija.assign(conexiones, 0);
}

void EstadoCompacto::calculaMarcas() {
  const std::size_t n = salida.size();
  // Sized with the arrays, so that reloading the state never allocates.
  std::fill(maxFuente.begin(), maxFuente.end(), -1L);
  for (std::size_t i = 0; i < n; ++i) {
    std::uint8_t m = kRunSinFijas | kFuentesSeguidas;
    if (nEnt[i] == 0) m &= ~kFuentesSeguidas;
    for (std::uint16_t k = 0; k < nEnt[i]; ++k) {
      std::size_t c = std::size_t(apunEnt[i]) + k;
      if (fija[c] != 0) m &= ~kRunSinFijas;
      // With a run starting at source 4, the sources 4, 5, 6 keep the flag; 4, 6 lose it at k = 1,
      // where 5 was due.
      if (desde[c] != desde[apunEnt[i]] + k) m &= ~kFuentesSeguidas;
      maxFuente[i] = std::max(maxFuente[i], long(desde[c]));
    }
    marcas[i] = m;
  }
  // This needs a finished first loop, because the group tests look ahead at maxFuente and marcas
  // of later neurons.
  for (std::size_t i = 0; i < n; ++i) {
    if (maxFuente[i] < long(i)) marcas[i] |= kFuentesAbajo;
    grupo[i] = 1;
    // The largest size that fits wins. With 3 inputs and neurons 3 to 7 reading only them,
    // position 3 cannot take 8 (3 + 8 > 8) and takes 4; propaga then lands on 7, which stays
    // alone.
    for (std::size_t k : {8, 4, 2}) {
      if (!grupoLibre(i, k)) continue;
      grupo[i] = static_cast<std::uint8_t>(k);
      if (grupoComun(i, k)) marcas[i] |= kComunes;
      if (filasSeguidas(i, k)) marcas[i] |= kFilasSeguidas;
      break;
    }
  }
  calculaGruposAtras();
}

// A source at or above i, even the neuron itself, rules the group out: only outputs already final
// when the group starts may be read.
bool EstadoCompacto::grupoLibre(std::size_t i, std::size_t k) const {
  if (i + k > salida.size()) return false;
  for (std::size_t j = i; j < i + k; ++j)
    if (maxFuente[j] >= long(i)) return false;
  return true;
}

bool EstadoCompacto::grupoComun(std::size_t i, std::size_t k) const {
  // The flag is tested first because an empty run lacks it, so desde is never indexed for a run
  // without connections.
  for (std::size_t j = i; j < i + k; ++j)
    if ((marcas[j] & kFuentesSeguidas) == 0 || nEnt[j] != nEnt[i] ||
        desde[apunEnt[j]] != desde[apunEnt[i]])
      return false;
  return true;
}

// Relies on kComunes having just been set for this same k, which makes all lengths equal. With
// length 3 and a first run at 10, the next must start at 13, 16 and so on.
bool EstadoCompacto::filasSeguidas(std::size_t i, std::size_t k) const {
  if ((marcas[i] & kComunes) == 0) return false;
  for (std::size_t j = i; j < i + k; ++j)
    if ((marcas[j] & kRunSinFijas) == 0 ||
        apunEnt[j] != std::size_t(apunEnt[i]) + (j - i) * nEnt[i])
      return false;
  return true;
}

void EstadoCompacto::propaga(const float* entradas, std::uint16_t numEntradas) {
  // Null inputs keep the values already in the input positions of salida.
  if (entradas != nullptr)
    for (std::uint16_t i = 0; i < numEntradas; ++i) salida[i] = entradas[i];
  const std::size_t n = salida.size();
  for (std::size_t i = numEntradas; i < n;) i += propagaGrupoEn(static_cast<std::uint16_t>(i));
}

std::uint16_t EstadoCompacto::propagaGrupoEn(std::uint16_t i) {
  const bool comunes = (marcas[i] & kComunes) != 0;
  switch (grupo[i]) {
    case 8:
      comunes ? propagaGrupoComun<8>(i) : propagaGrupo<8>(i);
      return 8;
    case 4:
      comunes ? propagaGrupoComun<4>(i) : propagaGrupo<4>(i);
      return 4;
    case 2:
      comunes ? propagaGrupoComun<2>(i) : propagaGrupo<2>(i);
      return 2;
    default:
      propagaUna(i);
      return 1;
  }
}

// A source above i contributes the output it had before this pass, so the positions must be
// computed in ascending order.
void EstadoCompacto::propagaUna(std::uint16_t i) {
  const std::uint16_t* d = desde.data() + apunEnt[i];
  const double* w = peso.data() + apunEnt[i];
  float s = 0.0f;
  for (std::uint16_t k = 0; k < nEnt[i]; ++k) s = acumula(s, salida[d[k]], w[k]);
  salida[i] = transf[i](float(double(s) + umbral[i]));
}

// Each sum is a chain of float roundings whose every step waits for the previous
// one; K independent chains side by side keep the processor busy meanwhile. Every
// chain still adds its own connections in run order, so the results are those of
// one neuron at a time.
template <int K>
void EstadoCompacto::propagaGrupo(std::uint16_t i) {
  const std::uint16_t* d[K];
  const double* w[K];
  std::uint16_t largo[K];
  for (int j = 0; j < K; ++j) {
    d[j] = desde.data() + apunEnt[i + j];
    w[j] = peso.data() + apunEnt[i + j];
    largo[j] = nEnt[i + j];
  }
  // Runs may differ in length: with 5 and 3, both chains take 3 steps together and the longer one
  // finishes its last 2 alone.
  const std::uint16_t comun = *std::min_element(largo, largo + K);
  const double* x = salida.data();
  float s[K] = {};
  for (std::uint16_t k = 0; k < comun; ++k) {
#pragma GCC unroll 8
    for (int j = 0; j < K; ++j) s[j] = acumula(s[j], x[d[j][k]], w[j][k]);
  }
  for (int j = 0; j < K; ++j) {
    for (std::uint16_t k = comun; k < largo[j]; ++k) s[j] = acumula(s[j], x[d[j][k]], w[j][k]);
    // Stored while later chains may still have a tail to add; grupoLibre guarantees that none of
    // them reads position i or above.
    salida[i + j] = transf[i + j](float(double(s[j]) + umbral[i + j]));
  }
}

// The same for neurons reading one shared run of consecutive sources: each source
// output is loaded once for all K chains.
template <int K>
void EstadoCompacto::propagaGrupoComun(std::uint16_t i) {
  const double* w[K];
  for (int j = 0; j < K; ++j) w[j] = peso.data() + apunEnt[i + j];
  const double* x = salida.data() + (nEnt[i] ? desde[apunEnt[i]] : 0);
  const std::uint16_t largo = nEnt[i];
  float s[K] = {};
  for (std::uint16_t k = 0; k < largo; ++k) {
    const double xk = x[k];
#pragma GCC unroll 8
    for (int j = 0; j < K; ++j) s[j] = acumula(s[j], xk, w[j][k]);
  }
  for (int j = 0; j < K; ++j) salida[i + j] = transf[i + j](float(double(s[j]) + umbral[i + j]));
}

void EstadoCompacto::cambiaPesos(std::uint16_t numEntradas, float eta, float alpha) {
  const std::size_t n = salida.size();
  // Every connection sits in its destination's run, inputs' runs included.
  for (std::size_t i = 0; i < n; ++i)
    if (nEnt[i] != 0)
      cambiaRun(static_cast<std::uint16_t>(i), double(error[i]) * double(eta), double(alpha),
                salida.data());
  // A threshold learns like a weight whose source is constantly 1; those of the inputs are left
  // alone, as propaga does not use them.
  for (std::size_t i = numEntradas; i < n; ++i)
    if (fijoUmbral[i] == 0)
      paso(umbral[i], anteriorUmbral[i], double(error[i]) * double(eta), alpha);
}

void EstadoCompacto::cambiaRun(std::uint16_t i, double errorPorEta, double alpha,
                               const double* fuentes) {
  const std::size_t a = apunEnt[i], largo = nEnt[i];
  double* __restrict w = peso.data() + a;
  float* __restrict ant = anterior.data() + a;
  // One fixed connection sends the whole run through this slower loop, which leaves its weight and
  // momentum untouched.
  if ((marcas[i] & kRunSinFijas) == 0) {
    const std::uint8_t* f = fija.data() + a;
    for (std::size_t k = 0; k < largo; ++k)
      if (f[k] == 0) paso(w[k], ant[k], errorPorEta * fuentes[desde[a + k]], alpha);
    return;
  }
  if ((marcas[i] & kFuentesSeguidas) != 0) {
    // Consecutive sources: a plain streaming loop the compiler vectorises; short
    // runs stay inline, where the vector loop's set-up would cost more than it saves.
    if (largo >= 8)
      pasosSeguidosRapido(w, ant, fuentes + desde[a], largo, errorPorEta, alpha);
    else
      pasosSeguidos(w, ant, fuentes + desde[a], largo, errorPorEta, alpha);
    return;
  }
  const std::uint16_t* d = desde.data() + a;
  for (std::size_t k = 0; k < largo; ++k) paso(w[k], ant[k], errorPorEta * fuentes[d[k]], alpha);
}

// The sum is halved, not divided by the number of outputs: differences of 0.6 and 0.8 give 1.0,
// then 0.5, then about 0.707. numSalidas must not exceed the neuron count, or base wraps around.
float EstadoCompacto::errorRMS(const float* objetivo, std::uint16_t numSalidas) const {
  const std::size_t n = salida.size(), base = n - numSalidas;
  float s = 0.0f;
  for (std::size_t p = base; p < n; ++p) {
    float d = float(double(objetivo[p - base]) - salida[p]);
    s = acumula(s, d, d);
  }
  return float(std::sqrt(double(s) / 2.0));
}

float EstadoCompacto::errorMAX(const float* objetivo, std::uint16_t numSalidas) const {
  const std::size_t n = salida.size(), base = n - numSalidas;
  float m = 0.0f;
  for (std::size_t p = base; p < n; ++p) {
    float d = float(std::fabs(double(objetivo[p - base]) - salida[p]));
    if (d > m) m = d;
  }
  return m;
}

// The group sizes the passes use.
template void EstadoCompacto::propagaGrupo<2>(std::uint16_t);
// The template bodies live in this source file, so members defined in another one can link only to
// the sizes instantiated here.
template void EstadoCompacto::propagaGrupo<4>(std::uint16_t);
template void EstadoCompacto::propagaGrupo<8>(std::uint16_t);
template void EstadoCompacto::propagaGrupoComun<2>(std::uint16_t);
template void EstadoCompacto::propagaGrupoComun<4>(std::uint16_t);
template void EstadoCompacto::propagaGrupoComun<8>(std::uint16_t);
