// Every lane repeats exactly the scalar arithmetic of Gradel's passes (products and
// sums in double, what is stored as a float rounded there); the lane loops are plain
// so that the compiler runs the lanes of one neuron or weight in one vector.
#include "plugin/porlotes/GradientePorLotes.h"

#include <algorithm>
#include <thread>

#include "plugin/porlotes/OrdenSumas.h"

namespace gradel {

namespace {

constexpr unsigned L = kCarriles;

unsigned hilosPorDefecto() {
  const unsigned nucleos = std::max(1u, std::thread::hardware_concurrency());
  return std::min(nucleos, 4u);
}

}  // namespace

void GradientePorLotes::prepara(unsigned hilos) {
  EstadoCompacto& e = Estado;
  if (!e.enOrden()) e.disponeEnOrden();
  const std::size_t n = e.NumNeuronas, c = e.NumConexiones;
  unsigned total = std::min(hilos == 0 ? hilosPorDefecto() : hilos, kFranjas);
  Trabajo.reset();
  if (total > 1) Trabajo = std::make_unique<Cuadrilla>(total);
  Borradores.assign(total, Borrador{});
  for (Borrador& b : Borradores) {
    b.salida.assign(n * L, 0.0);
    b.error.assign(n * L, 0.0);
    b.carril.assign((c + n) * L, 0.0);
  }
  Franjas.assign(kFranjas * (c + n), 0.0);
  Suma.assign(c + n, 0.0);
}

void GradientePorLotes::calcula(const float* filas, std::uint16_t numPatrones,
                                std::uint16_t tamPatrones, float& rms, float& max) {
  Filas = filas;
  NumPatrones = numPatrones;
  TamPatrones = tamPatrones;
  RmsPatron.resize(numPatrones);
  MaxPatron.resize(numPatrones);
  auto parte = [this](unsigned p, unsigned partes) {
    for (unsigned f = p; f < kFranjas; f += partes) calculaFranja(f, Borradores[p]);
  };
  if (Trabajo)
    Trabajo->reparte(parte, Trabajo->hilos());
  else
    parte(0, 1);
  // The stripes in order, then the errors in pattern order, as Gradel sums them.
  const std::size_t ancho = Suma.size();
  std::fill(Suma.begin(), Suma.end(), 0.0);
  for (unsigned f = 0; f < kFranjas; ++f) {
    const double* franja = Franjas.data() + f * ancho;
    for (std::size_t k = 0; k < ancho; ++k) Suma[k] += franja[k];
  }
  rms = 0.0f;
  max = 0.0f;
  for (std::size_t j = 0; j < NumPatrones; ++j) {
    max = mayorError(max, MaxPatron[j]);
    rms = float(double(rms) + double(RmsPatron[j]));
  }
  rms = float(double(rms) / double(numPatrones));
}

void GradientePorLotes::calculaFranja(unsigned f, Borrador& b) {
  const std::size_t fin = inicioFranja(f + 1, NumPatrones);
  std::fill(b.carril.begin(), b.carril.end(), 0.0);
  for (std::size_t j = inicioFranja(f, NumPatrones); j < fin; j += L) {
    const unsigned cuantos = static_cast<unsigned>(std::min<std::size_t>(L, fin - j));
    cargaGrupo(b, j, cuantos);
    adelante(b);
    midePatrones(b, j, cuantos);
    atras(b, j, cuantos);
    acumula(b);
  }
  cierraFranja(b, f);
}

void GradientePorLotes::cargaGrupo(Borrador& b, std::size_t primero, unsigned cuantos) {
  const EstadoCompacto& e = Estado;
  for (std::size_t i = 0; i < e.NumEntradas; ++i)
    for (unsigned l = 0; l < L; ++l)
      b.salida[i * L + l] = l < cuantos ? Filas[(primero + l) * TamPatrones + i] : 0.0f;
}

void GradientePorLotes::adelante(Borrador& b) const {
  const EstadoCompacto& e = Estado;
  const double* peso = e.peso.data();
  double* s = b.salida.data();
  for (std::size_t i = e.NumEntradas; i < e.NumNeuronas; ++i) {
    float suma[L] = {};
    const std::size_t fin = std::size_t(e.apunEnt[i]) + e.nEnt[i];
    for (std::size_t k = e.apunEnt[i]; k < fin; ++k) {
      const double* fuente = s + std::size_t(e.desde[k]) * L;
      const double w = peso[k];
      for (unsigned l = 0; l < L; ++l) suma[l] = float(double(suma[l]) + fuente[l] * w);
    }
    for (unsigned l = 0; l < L; ++l) s[i * L + l] = e.transf[i](float(double(suma[l]) + e.umbral[i]));
  }
}

void GradientePorLotes::midePatrones(const Borrador& b, std::size_t primero, unsigned cuantos) {
  const EstadoCompacto& e = Estado;
  const std::size_t base = e.primeraSalida();
  for (unsigned l = 0; l < cuantos; ++l) {
    const float* objetivo = Filas + (primero + l) * TamPatrones + e.NumEntradas;
    // EstadoCompacto's measures, on this lane's outputs.
    float suma = 0.0f, m = 0.0f;
    bool diverge = false;
    for (std::size_t p = base; p < e.NumNeuronas; ++p) {
      const double y = b.salida[p * L + l];
      const float d = float(double(objetivo[p - base]) - y);
      suma = float(double(suma) + double(d) * double(d));
      const float a = float(std::fabs(double(objetivo[p - base]) - y));
      diverge |= std::isnan(a);
      m = a > m ? a : m;
    }
    RmsPatron[primero + l] = float(std::sqrt(double(suma) / 2.0));
    MaxPatron[primero + l] = diverge ? std::numeric_limits<float>::quiet_NaN() : m;
  }
}

void GradientePorLotes::atras(Borrador& b, std::size_t primero, unsigned cuantos) const {
  const EstadoCompacto& e = Estado;
  const std::size_t base = e.primeraSalida();
  const double* peso = e.peso.data();
  double* s = b.salida.data();
  double* err = b.error.data();
  for (std::size_t p = base; p < e.NumNeuronas; ++p)
    for (unsigned l = 0; l < L; ++l) {
      const float y = float(s[p * L + l]);
      const double t = l < cuantos ? Filas[(primero + l) * TamPatrones + e.NumEntradas + p - base] : y;
      err[p * L + l] = float(double(e.deri[p](y)) * (t - double(y)));
    }
  for (std::size_t i = base; i-- > e.NumEntradas;) {
    float suma[L] = {};
    const std::size_t fin = std::size_t(e.apunSal[i]) + e.nSal[i];
    for (std::size_t r = e.apunSal[i]; r < fin; ++r) {
      const std::size_t k = e.salientes[r];
      const double* destino = err + std::size_t(e.hasta[k]) * L;
      const double w = peso[k];
      for (unsigned l = 0; l < L; ++l) suma[l] = float(double(suma[l]) + destino[l] * w);
    }
    for (unsigned l = 0; l < L; ++l) {
      const float y = float(s[i * L + l]);
      err[i * L + l] = float(double(e.deri[i](y)) * double(suma[l]));
    }
  }
  // Lanes past the stripe's end add nothing: an error term and an output of 0.
  for (std::size_t i = 0; cuantos < L && i < e.NumNeuronas; ++i)
    for (unsigned l = cuantos; l < L; ++l) err[i * L + l] = s[i * L + l] = 0.0;
}

void GradientePorLotes::acumula(Borrador& b) const {
  const EstadoCompacto& e = Estado;
  const double* s = b.salida.data();
  const double* err = b.error.data();
  double* carril = b.carril.data();
  for (std::size_t k = 0; k < e.NumConexiones; ++k) {
    const double* fuente = s + std::size_t(e.desde[k]) * L;
    const double* destino = err + std::size_t(e.hasta[k]) * L;
    double* c = carril + k * L;
    for (unsigned l = 0; l < L; ++l) c[l] += destino[l] * fuente[l];
  }
  double* umbrales = carril + std::size_t(e.NumConexiones) * L;
  for (std::size_t i = e.NumEntradas * L; i < std::size_t(e.NumNeuronas) * L; ++i)
    umbrales[i] += err[i];
}

void GradientePorLotes::cierraFranja(Borrador& b, unsigned f) {
  const std::size_t ancho = Suma.size();
  double* franja = Franjas.data() + f * ancho;
  for (std::size_t k = 0; k < ancho; ++k) {
    double suma = 0.0;
    for (unsigned l = 0; l < L; ++l) suma += b.carril[k * L + l];
    franja[k] = suma;
  }
}

}  // namespace gradel
