// The sweeps themselves are PasosPorLotes.h's and AcumulaPorLotes.h's, compiled three
// times below: plainly, for processors with 256-bit vectors and for those with 512-bit
// ones, the one that runs chosen per group (the vectors withheld, hayVectores false,
// leave the plain one).
#include "plugin/porlotes/GradientePorLotes.h"

#include <algorithm>
#include <thread>

#include "plugin/nucleos/ConAvx2.h"
#include "plugin/nucleos/Procesador.h"
#include "plugin/porlotes/AcumulaPorLotes.h"
#include "plugin/porlotes/ConAvx512.h"
#include "plugin/porlotes/OrdenSumas.h"
#include "plugin/porlotes/PasosPorLotes.h"

namespace gradel {

namespace {

// What one sweep of a group (or of a batch of groups) needs.
struct Barrido {
  const EstadoCompacto& e;
  const std::vector<TramoPorLotes>& tramos;
  const TramosAtras* atras;
  const std::vector<std::size_t>& inicioPares;
  // s and err are set for kAdelante and kAtras and null for kAcumula; parcial and tanda are the
  // reverse.
  double* s;
  double* err;
  double* parcial;
  const pasos::Tanda* tanda;
};

enum Paso { kAdelante, kAtras, kAcumula };

// One sweep of L lanes, up to B neurons (BJ x BP weights) at a time, W lanes a
// register.
template <unsigned L, unsigned B, unsigned BJ, unsigned BP, unsigned W>
[[gnu::always_inline]] inline void sweep(const Barrido& b, Paso paso) {
  if (paso == kAdelante) pasos::adelante<L, B, W>(b.e, b.tramos, b.s);
  else if (paso == kAtras) pasos::atrasOcultas<L, B, W>(b.e, *b.atras, b.s, b.err);
  else pasos::acumulaTanda<L, BJ, BP, W>(b.e, b.tramos, b.inicioPares, *b.tanda, b.parcial);
}

// One neuron at a time, two doubles a register: 32 lanes take 16 registers per neuron.
template <unsigned L>
void grupoPlano(const Barrido& b, Paso paso) { sweep<L, 1, 1, 1, 2>(b, paso); }

}  // namespace

RN_AVX2_INICIO
namespace {

// Two neurons at a time, four doubles a register: 32 lanes take 8 registers per neuron.
template <unsigned L>
void grupoVector(const Barrido& b, Paso paso) { sweep<L, 2, 2, 2, 4>(b, paso); }

}  // namespace
RN_AVX2_FIN

namespace {

unsigned hilosPorDefecto() {
  // hardware_concurrency() may answer 0 when the count is unknown, which becomes 1 here; 16 cores
  // give 4.
  const unsigned nucleos = std::max(1u, std::thread::hardware_concurrency());
  return std::min(nucleos, 4u);
}

}  // namespace

RN_AVX512_AUTO_INICIO
namespace {

template <unsigned L>
void grupoAncho(const Barrido& b, Paso paso) { sweep<L, 4, 4, 4, 8>(b, paso); }

}  // namespace
RN_AVX512_AUTO_FIN

namespace {

// One sweep of a group of 'carriles' lanes, with the build the processor runs.
void barre(bool vectores, unsigned carriles, Paso paso, const Barrido& b) {
  // The lane count is a template argument, so it is matched to a compiled width here; anything but
  // kCarriles runs as kCarrilesMenos, and callers must pass one of the two.
  if (vectores && hayAvx512Auto())
    (carriles == kCarriles ? grupoAncho<kCarriles> : grupoAncho<kCarrilesMenos>)(b, paso);
  else if (carriles == kCarriles)
    (vectores ? grupoVector<kCarriles> : grupoPlano<kCarriles>)(b, paso);
  else
    (vectores ? grupoVector<kCarrilesMenos> : grupoPlano<kCarrilesMenos>)(b, paso);
}

}  // namespace

// Must have run before calcula, and may run again to change the number of threads: every buffer is
// then sized anew and the old threads are replaced.
void GradientePorLotes::prepara(unsigned hilos) {
  EstadoCompacto& e = Estado;
  // The runs found below are stretches of the connection array, so the weights must be in order
  // before tramosDe looks at them.
  if (!e.enOrden()) e.disponeEnOrden();
  const std::size_t n = e.NumNeuronas, c = e.NumConexiones;
  Tramos = tramosDe(e);
  Atras = tramosAtrasDe(e);
  InicioPares.clear();
  // Running total: a run starts where the pairs of the runs before it end, the first at 0. The
  // neurons of a run share their sources, so the first one's input count serves for all.
  std::size_t pares = 0;
  for (const TramoPorLotes& t : Tramos) {
    InicioPares.push_back(pares);
    pares += pasos::paresDe(e.nEnt[t.primera]);
  }
  // Both steps are sized for the wide group, two doubles per lane: 10 neurons take 10 * 2 * 32 =
  // 640. Narrow groups use only the front of their place.
  PasoError = n * 2 * kCarriles;
  PasoPares = pares * 2 * kCarriles;
  // A thread beyond kFranjas would find no stripe to compute, so a request for 6 gives 4. A total
  // of 1 leaves Trabajo null and the caller does the work.
  unsigned total = std::min(hilos == 0 ? hilosPorDefecto() : hilos, kFranjas);
  Trabajo.reset();
  if (total > 1) Trabajo = std::make_unique<Cuadrilla>(total);
  Borradores.assign(total, Borrador{});
  for (Borrador& b : Borradores) {
    b.salida.assign(n * kCarriles, 0.0);
    b.error.assign(n * kCarriles, 0.0);
    b.errorDoble.assign(kGruposTanda * PasoError, 0.0);
    b.pares.assign(kGruposTanda * PasoPares, 0.0);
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
  // Sized before the threads start: each pattern has its own slot, so threads write side by side
  // without a lock.
  RmsPatron.resize(numPatrones);
  MaxPatron.resize(numPatrones);
  auto parte = [this](unsigned p, unsigned partes) {
    // Thread p takes stripes p, p + partes and so on; with 3 threads, thread 0 computes stripes 0
    // and 3. Scratch belongs to the thread and result rows to the stripe.
    for (unsigned f = p; f < kFranjas; f += partes) calculaFranja(f, Borradores[p]);
  };
  if (Trabajo)
    Trabajo->reparte(parte, Trabajo->hilos());
  else
    parte(0, 1);
  // The stripes in order, then the errors in pattern order, as Gradel sums them.
  const std::size_t ancho = Suma.size();
  // Added by the caller alone once the stripes are done: floating-point sums depend on their
  // order, so adding in order of completion would make the weights vary between runs.
  std::fill(Suma.begin(), Suma.end(), 0.0);
  for (unsigned f = 0; f < kFranjas; ++f) {
    const double* franja = Franjas.data() + f * ancho;
    for (std::size_t k = 0; k < ancho; ++k) Suma[k] += franja[k];
  }
  rms = 0.0f;
  max = 0.0f;
  for (std::size_t j = 0; j < NumPatrones; ++j) {
    max = mayorError(max, MaxPatron[j]);
    // Rounded to a float after every pattern, so this sum too depends on keeping pattern order.
    rms = float(double(rms) + double(RmsPatron[j]));
  }
  rms = float(double(rms) / double(numPatrones));
}

void GradientePorLotes::calculaFranja(unsigned f, Borrador& b) {
  const std::size_t fin = inicioFranja(f + 1, NumPatrones);
  double* franja = Franjas.data() + f * Suma.size();
  // Batches of up to kGruposTanda groups of one width. Every group starts at a multiple
  // of kParciales within the stripe, so that lane l of a group feeds partial l mod
  // kParciales.
  bool primera = true;
  for (std::size_t j = inicioFranja(f, NumPatrones); j < fin;) {
    // A stripe of 75 patterns goes as one batch of two 32-lane groups, then one of two 8-lane
    // groups holding 8 and 3 patterns.
    const unsigned carriles = fin - j >= kCarriles ? kCarriles : kCarrilesMenos;
    pasos::Tanda tanda{b.errorDoble.data(), b.pares.data(), PasoError, PasoPares, 0, 0, primera, nullptr};
    // The last condition ends the batch when the remaining patterns call for the other width,
    // since one accumulating sweep handles a single width.
    while (tanda.grupos < kGruposTanda && j < fin && (fin - j >= kCarriles) == (carriles == kCarriles)) {
      const unsigned cuantos = static_cast<unsigned>(std::min<std::size_t>(carriles, fin - j));
      pasaGrupo(b, j, carriles, cuantos);
      copiaGrupo(b, tanda.grupos, carriles);
      // Only the last group of a stripe can be short, so one count per batch is enough.
      tanda.cuantosUltimo = cuantos;
      ++tanda.grupos;
      j += cuantos;
    }
    // Only the batch that ends the stripe gets the row to write; b.parcial carries the sums from
    // one batch to the next.
    if (j == fin) tanda.franja = franja;
    const Barrido barrido{Estado, Tramos, &Atras, InicioPares, nullptr, nullptr, b.parcial.data(), &tanda};
    barre(Vectores, carriles, kAcumula, barrido);
    primera = false;
  }
}

// The order matters: the forward sweep reads the loaded inputs, and the backward one needs the
// outputs. The next group overwrites salida and error, so copiaGrupo must come before it.
void GradientePorLotes::pasaGrupo(Borrador& b, std::size_t primero, unsigned carriles, unsigned cuantos) {
  cargaGrupo(b, primero, carriles, cuantos);
  const Barrido barrido{Estado, Tramos, &Atras, InicioPares, b.salida.data(), b.error.data(), nullptr, nullptr};
  barre(Vectores, carriles, kAdelante, barrido);
  midePatrones(b, primero, carriles, cuantos);
  atras(b.salida.data(), b.error.data(), primero, carriles, cuantos);
}

void GradientePorLotes::copiaGrupo(Borrador& b, unsigned grupo, unsigned carriles) {
  // Groups are always a full wide step apart, while runs inside a narrow group are packed by its
  // own 8 lanes.
  double* pares = b.pares.data() + grupo * PasoPares;
  double* doble = b.errorDoble.data() + grupo * PasoError;
  if (carriles == kCarriles) {
    for (std::size_t r = 0; r < Tramos.size(); ++r)
      pasos::copiaPares<kCarriles>(Estado, Tramos[r], b.salida.data(), pares + InicioPares[r] * 2 * kCarriles);
    pasos::duplicaErrores<kCarriles>(Estado, b.error.data(), doble);
  } else {
    for (std::size_t r = 0; r < Tramos.size(); ++r)
      pasos::copiaPares<kCarrilesMenos>(Estado, Tramos[r], b.salida.data(),
                                        pares + InicioPares[r] * 2 * kCarrilesMenos);
    pasos::duplicaErrores<kCarrilesMenos>(Estado, b.error.data(), doble);
  }
}

// Values lie neuron by neuron, lanes together: with 8 lanes, neuron 2 in lane 3 is at 2 * 8 + 3 =
// 19. Lanes past cuantos get zeros rather than the previous group's inputs.
void GradientePorLotes::cargaGrupo(Borrador& b, std::size_t primero, unsigned L, unsigned cuantos) {
  const EstadoCompacto& e = Estado;
  for (std::size_t i = 0; i < e.NumEntradas; ++i)
    for (unsigned l = 0; l < L; ++l)
      b.salida[i * L + l] = l < cuantos ? Filas[(primero + l) * TamPatrones + i] : 0.0f;
}

void GradientePorLotes::midePatrones(const Borrador& b, std::size_t primero, unsigned L, unsigned cuantos) {
  const EstadoCompacto& e = Estado;
  const std::size_t base = e.primeraSalida();
  // Filler lanes are left out, as they have no pattern and no slot in RmsPatron or MaxPatron.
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
      // A NaN fails the comparison below and would vanish from the maximum, so it is remembered
      // apart.
      diverge |= std::isnan(a);
      m = a > m ? a : m;
    }
    // Half the squared sum under the root: two outputs each off by 1 give sqrt(2 / 2) = 1.
    RmsPatron[primero + l] = float(std::sqrt(double(suma) / 2.0));
    MaxPatron[primero + l] = diverge ? std::numeric_limits<float>::quiet_NaN() : m;
  }
}

void GradientePorLotes::atras(double* s, double* err, std::size_t primero, unsigned L, unsigned cuantos) const {
  const EstadoCompacto& e = Estado;
  const std::size_t base = e.primeraSalida();
  for (std::size_t p = base; p < e.NumNeuronas; ++p)
    for (unsigned l = 0; l < L; ++l) {
      const float y = float(s[p * L + l]);
      // A filler lane takes its own output as target, so with finite values its error term is 0,
      // and so are those passed back from it.
      const double t = l < cuantos ? Filas[(primero + l) * TamPatrones + e.NumEntradas + p - base] : y;
      err[p * L + l] = float(double(e.deri[p](y)) * (t - double(y)));
    }
  const Barrido barrido{e, Tramos, &Atras, InicioPares, s, err, nullptr, nullptr};
  // The hidden neurons' terms are built from the outputs' terms just written, so this sweep comes
  // last.
  barre(Vectores, L, kAtras, barrido);
}

}  // namespace gradel
