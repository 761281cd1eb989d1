// The sweeps themselves are PasosPorLotes.h's, compiled three times below: plainly, for
// processors with 256-bit vectors and for those with 512-bit ones, the one that runs
// chosen per group (the vectors withheld, hayVectores false, leave the plain one).
#include "plugin/porlotes/GradientePorLotes.h"

#include <algorithm>
#include <thread>

#include "plugin/nucleos/ConAvx2.h"
#include "plugin/nucleos/Procesador.h"
#include "plugin/porlotes/ConAvx512.h"
#include "plugin/porlotes/OrdenSumas.h"
#include "plugin/porlotes/PasosPorLotes.h"

namespace gradel {

namespace {

// One group of L lanes through the network and into the partial sums.
template <unsigned L>
void grupoPlano(const EstadoCompacto& e, double* s, double* err, unsigned cuantos, double* parcial, int paso) {
  if (paso == 0) pasos::adelante<L>(e, s);
  else if (paso == 1) pasos::atrasOcultas<L>(e, s, err);
  else pasos::acumula<L>(e, s, err, cuantos, parcial);
}

}  // namespace

RN_AVX2_INICIO
namespace {

template <unsigned L>
void grupoVector(const EstadoCompacto& e, double* s, double* err, unsigned cuantos, double* parcial, int paso) {
  if (paso == 0) pasos::adelante<L>(e, s);
  else if (paso == 1) pasos::atrasOcultas<L>(e, s, err);
  else pasos::acumula<L>(e, s, err, cuantos, parcial);
}

}  // namespace
RN_AVX2_FIN

namespace {

unsigned hilosPorDefecto() {
  const unsigned nucleos = std::max(1u, std::thread::hardware_concurrency());
  return std::min(nucleos, 4u);
}

}  // namespace

RN_AVX512_AUTO_INICIO
namespace {

template <unsigned L>
void grupoAncho(const EstadoCompacto& e, double* s, double* err, unsigned cuantos, double* parcial, int paso) {
  if (paso == 0) pasos::adelante<L>(e, s);
  else if (paso == 1) pasos::atrasOcultas<L>(e, s, err);
  else pasos::acumula<L>(e, s, err, cuantos, parcial);
}

}  // namespace
RN_AVX512_AUTO_FIN

namespace {

// One sweep (paso: 0 forward, 1 hidden error terms, 2 sums) of a group of 'carriles'
// lanes, with the build the processor runs.
void barre(bool vectores, unsigned carriles, int paso, const EstadoCompacto& e, double* s, double* err,
           unsigned cuantos, double* parcial) {
  if (carriles == kCarriles && vectores && hayAvx512Auto())
    grupoAncho<kCarriles>(e, s, err, cuantos, parcial, paso);
  else if (carriles == kCarriles)
    (vectores ? grupoVector<kCarriles> : grupoPlano<kCarriles>)(e, s, err, cuantos, parcial, paso);
  else
    (vectores ? grupoVector<kCarrilesMenos> : grupoPlano<kCarrilesMenos>)(e, s, err, cuantos, parcial, paso);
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
    b.salida.assign(n * kCarriles, 0.0);
    b.error.assign(n * kCarriles, 0.0);
    b.parcial.assign((c + n) * kParciales, 0.0);
  }
  Franjas.assign(kFranjas * (c + n), 0.0);
  Suma.assign(c + n, 0.0);
}

void GradientePorLotes::calcula(const float* filas, std::uint16_t numPatrones,
                                std::uint16_t tamPatrones, float& rms, float& max) {
  Filas = filas;
  Vectores = hayVectores();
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
  std::fill(b.parcial.begin(), b.parcial.end(), 0.0);
  // Every group starts at a multiple of kParciales within the stripe, so that lane l
  // of a group feeds partial l mod kParciales.
  for (std::size_t j = inicioFranja(f, NumPatrones); j < fin;) {
    const unsigned carriles = fin - j >= kCarriles ? kCarriles : kCarrilesMenos;
    const unsigned cuantos = static_cast<unsigned>(std::min<std::size_t>(carriles, fin - j));
    cargaGrupo(b, j, carriles, cuantos);
    barre(Vectores, carriles, 0, Estado, b.salida.data(), b.error.data(), cuantos, nullptr);
    midePatrones(b, j, carriles, cuantos);
    atras(b, j, carriles, cuantos);
    barre(Vectores, carriles, 2, Estado, b.salida.data(), b.error.data(), cuantos, b.parcial.data());
    j += cuantos;
  }
  double* franja = Franjas.data() + f * Suma.size();
  for (std::size_t k = 0; k < Suma.size(); ++k) {
    const double* p = b.parcial.data() + k * kParciales;
    double suma = p[0];
    for (unsigned q = 1; q < kParciales; ++q) suma += p[q];
    franja[k] = suma;
  }
}

void GradientePorLotes::cargaGrupo(Borrador& b, std::size_t primero, unsigned L, unsigned cuantos) {
  const EstadoCompacto& e = Estado;
  for (std::size_t i = 0; i < e.NumEntradas; ++i)
    for (unsigned l = 0; l < L; ++l)
      b.salida[i * L + l] = l < cuantos ? Filas[(primero + l) * TamPatrones + i] : 0.0f;
}

void GradientePorLotes::midePatrones(const Borrador& b, std::size_t primero, unsigned L, unsigned cuantos) {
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

void GradientePorLotes::atras(Borrador& b, std::size_t primero, unsigned L, unsigned cuantos) const {
  const EstadoCompacto& e = Estado;
  const std::size_t base = e.primeraSalida();
  double* s = b.salida.data();
  double* err = b.error.data();
  for (std::size_t p = base; p < e.NumNeuronas; ++p)
    for (unsigned l = 0; l < L; ++l) {
      const float y = float(s[p * L + l]);
      const double t = l < cuantos ? Filas[(primero + l) * TamPatrones + e.NumEntradas + p - base] : y;
      err[p * L + l] = float(double(e.deri[p](y)) * (t - double(y)));
    }
  barre(Vectores, L, 1, e, s, err, cuantos, nullptr);
}

}  // namespace gradel
