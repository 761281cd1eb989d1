// The structure the kernel derives from the state, the forward pass and the plain
// learning step.
#include "plugin/nucleos/NucleoAgrupado.h"

#include <algorithm>

#include "plugin/nucleos/PasosPeso.h"

namespace gradel {

namespace {

// sum + a x b, the product and the addition in double, the sum rounded to float.
inline float acumula(float suma, double a, double b) { return float(double(suma) + a * b); }

}  // namespace

void NucleoAgrupado::prepara() {
  // Every run is read where the connection array has it.
  Estado.disponeEnOrden();
  const std::size_t n = Estado.NumNeuronas;
  marcas.assign(n, 0);
  grupo.assign(n, 1);
  grupoAtras.assign(n, 1);
  maxFuente.assign(n, -1);
  minDestino.assign(n, long(n));
  salidaPrevia.assign(Estado.salida.size(), 0.0);
  calculaMarcas();
  calculaGruposAtras();
}

void NucleoAgrupado::calculaMarcas() {
  const EstadoCompacto& e = Estado;
  const std::size_t n = e.NumNeuronas;
  for (std::size_t i = 0; i < n; ++i) {
    std::uint8_t m = kRunSinFijas | kFuentesSeguidas;
    if (e.nEnt[i] == 0) m &= ~kFuentesSeguidas;
    for (std::uint16_t k = 0; k < e.nEnt[i]; ++k) {
      std::size_t c = std::size_t(e.apunEnt[i]) + k;
      if (e.fija[c] != 0) m &= ~kRunSinFijas;
      if (e.desde[c] != e.desde[e.apunEnt[i]] + k) m &= ~kFuentesSeguidas;
      maxFuente[i] = std::max(maxFuente[i], long(e.desde[c]));
    }
    marcas[i] = m;
  }
  for (std::size_t i = 0; i < n; ++i) {
    if (maxFuente[i] < long(i)) marcas[i] |= kFuentesAbajo;
    grupo[i] = 1;
    for (std::size_t k : {8, 4, 2}) {
      if (!grupoLibre(i, k)) continue;
      grupo[i] = static_cast<std::uint8_t>(k);
      if (grupoComun(i, k)) marcas[i] |= kComunes;
      if (filasSeguidas(i, k)) marcas[i] |= kFilasSeguidas;
      break;
    }
  }
}

bool NucleoAgrupado::grupoLibre(std::size_t i, std::size_t k) const {
  if (i + k > Estado.NumNeuronas) return false;
  for (std::size_t j = i; j < i + k; ++j)
    if (maxFuente[j] >= long(i)) return false;
  return true;
}

bool NucleoAgrupado::grupoComun(std::size_t i, std::size_t k) const {
  const EstadoCompacto& e = Estado;
  for (std::size_t j = i; j < i + k; ++j)
    if ((marcas[j] & kFuentesSeguidas) == 0 || e.nEnt[j] != e.nEnt[i] ||
        e.desde[e.apunEnt[j]] != e.desde[e.apunEnt[i]])
      return false;
  return true;
}

bool NucleoAgrupado::filasSeguidas(std::size_t i, std::size_t k) const {
  const EstadoCompacto& e = Estado;
  if ((marcas[i] & kComunes) == 0) return false;
  for (std::size_t j = i; j < i + k; ++j)
    if ((marcas[j] & kRunSinFijas) == 0 ||
        e.apunEnt[j] != std::size_t(e.apunEnt[i]) + (j - i) * e.nEnt[i])
      return false;
  return true;
}

void NucleoAgrupado::propaga(const float* entradas) {
  EstadoCompacto& e = Estado;
  if (entradas != nullptr)
    for (std::uint16_t i = 0; i < e.NumEntradas; ++i) e.salida[i] = entradas[i];
  const std::size_t n = e.NumNeuronas;
  for (std::size_t i = e.NumEntradas; i < n;) i += propagaGrupoEn(static_cast<std::uint16_t>(i));
}

std::uint16_t NucleoAgrupado::propagaGrupoEn(std::uint16_t i) {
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

void NucleoAgrupado::propagaUna(std::uint16_t i) {
  EstadoCompacto& e = Estado;
  const std::uint16_t* d = e.desde.data() + e.apunEnt[i];
  const double* w = e.peso.data() + e.apunEnt[i];
  const double* x = e.salida.data();
  float s = 0.0f;
  for (std::uint16_t k = 0; k < e.nEnt[i]; ++k) s = acumula(s, x[d[k]], w[k]);
  e.salida[i] = e.transf[i](float(double(s) + e.umbral[i]));
}

// Each sum is a chain of float roundings whose every step waits for the previous
// one; K independent chains side by side keep the processor busy meanwhile. Every
// chain still adds its own connections in run order, so the results are those of
// one neuron at a time.
template <int K>
void NucleoAgrupado::propagaGrupo(std::uint16_t i) {
  EstadoCompacto& e = Estado;
  const std::uint16_t* d[K];
  const double* w[K];
  std::uint16_t largo[K];
  for (int j = 0; j < K; ++j) {
    d[j] = e.desde.data() + e.apunEnt[i + j];
    w[j] = e.peso.data() + e.apunEnt[i + j];
    largo[j] = e.nEnt[i + j];
  }
  const std::uint16_t comun = *std::min_element(largo, largo + K);
  const double* x = e.salida.data();
  float s[K] = {};
  for (std::uint16_t k = 0; k < comun; ++k) {
#pragma GCC unroll 8
    for (int j = 0; j < K; ++j) s[j] = acumula(s[j], x[d[j][k]], w[j][k]);
  }
  for (int j = 0; j < K; ++j) {
    for (std::uint16_t k = comun; k < largo[j]; ++k) s[j] = acumula(s[j], x[d[j][k]], w[j][k]);
    e.salida[i + j] = e.transf[i + j](float(double(s[j]) + e.umbral[i + j]));
  }
}

// The same for neurons reading one shared run of consecutive sources: each source
// output is loaded once for all K chains.
template <int K>
void NucleoAgrupado::propagaGrupoComun(std::uint16_t i) {
  EstadoCompacto& e = Estado;
  const double* w[K];
  for (int j = 0; j < K; ++j) w[j] = e.peso.data() + e.apunEnt[i + j];
  const double* x = e.salida.data() + (e.nEnt[i] ? e.desde[e.apunEnt[i]] : 0);
  const std::uint16_t largo = e.nEnt[i];
  float s[K] = {};
  for (std::uint16_t k = 0; k < largo; ++k) {
    const double xk = x[k];
#pragma GCC unroll 8
    for (int j = 0; j < K; ++j) s[j] = acumula(s[j], xk, w[j][k]);
  }
  for (int j = 0; j < K; ++j)
    e.salida[i + j] = e.transf[i + j](float(double(s[j]) + e.umbral[i + j]));
}

void NucleoAgrupado::cambiaPesos() {
  EstadoCompacto& e = Estado;
  const std::size_t n = e.NumNeuronas;
  // Every connection sits in its destination's run, inputs' runs included.
  for (std::size_t i = 0; i < n; ++i)
    if (e.nEnt[i] != 0)
      cambiaRun(static_cast<std::uint16_t>(i), double(e.error[i]) * double(e.Eta),
                double(e.Alpha), e.salida.data());
  for (std::size_t i = e.NumEntradas; i < n; ++i)
    if (e.fijoUmbral[i] == 0)
      paso(e.umbral[i], e.anteriorUmbral[i], double(e.error[i]) * double(e.Eta), e.Alpha);
}

void NucleoAgrupado::cambiaRun(std::uint16_t i, double errorPorEta, double alpha,
                               const double* fuentes) {
  EstadoCompacto& e = Estado;
  const std::size_t a = e.apunEnt[i], largo = e.nEnt[i];
  double* __restrict w = e.peso.data() + a;
  float* __restrict ant = e.anterior.data() + a;
  if ((marcas[i] & kRunSinFijas) == 0) {
    const std::uint16_t* f = e.fija.data() + a;
    for (std::size_t k = 0; k < largo; ++k)
      if (f[k] == 0) paso(w[k], ant[k], errorPorEta * fuentes[e.desde[a + k]], alpha);
    return;
  }
  if ((marcas[i] & kFuentesSeguidas) != 0) {
    // Consecutive sources: a plain streaming loop the compiler vectorises; short
    // runs stay inline, where the vector loop's set-up would cost more than it saves.
    if (largo >= 8)
      pasosSeguidosRapido(w, ant, fuentes + e.desde[a], largo, errorPorEta, alpha);
    else
      pasosSeguidos(w, ant, fuentes + e.desde[a], largo, errorPorEta, alpha);
    return;
  }
  const std::uint16_t* d = e.desde.data() + a;
  for (std::size_t k = 0; k < largo; ++k) paso(w[k], ant[k], errorPorEta * fuentes[d[k]], alpha);
}

// The group sizes the passes use.
template void NucleoAgrupado::propagaGrupo<2>(std::uint16_t);
template void NucleoAgrupado::propagaGrupo<4>(std::uint16_t);
template void NucleoAgrupado::propagaGrupo<8>(std::uint16_t);
template void NucleoAgrupado::propagaGrupoComun<2>(std::uint16_t);
template void NucleoAgrupado::propagaGrupoComun<4>(std::uint16_t);
template void NucleoAgrupado::propagaGrupoComun<8>(std::uint16_t);

}  // namespace gradel
