// What the layered kernel derives from the structure, and the order of its passes.
// The sweeps themselves are in NucleoCapasBarrido.cpp and NucleoCapasAtras.cpp,
// compiled for AVX2 and FMA.
#include "plugin/nucleos/NucleoCapas.h"

#include <sched.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <utility>

#include "plugin/nucleos/CapasCompletas.h"
#include "plugin/nucleos/Cuadrilla.h"
#include "plugin/estado/IteracionEnLinea.h"
#include "plugin/nucleos/Procesador.h"

namespace gradel {
namespace {

// The cores this process may run on.
unsigned nucleosDisponibles() {
  cpu_set_t conjunto;
  if (sched_getaffinity(0, sizeof conjunto, &conjunto) != 0) return 1;
  return static_cast<unsigned>(std::max(1, CPU_COUNT(&conjunto)));
}

// The thread count the user set in GRADEL_HILOS (1 to kTopeHilosEntorno), or 0 when
// it is unset or not such a number.
unsigned hilosDelEntorno() {
  constexpr unsigned kTopeHilosEntorno = 64;
  const char* texto = std::getenv("GRADEL_HILOS");
  if (texto == nullptr) return 0;
  const char* fin = texto + std::strlen(texto);
  unsigned hilos = 0;
  const auto leido = std::from_chars(texto, fin, hilos);
  if (leido.ec != std::errc{} || leido.ptr != fin || hilos == 0 || hilos > kTopeHilosEntorno) return 0;
  return hilos;
}

}  // namespace

NucleoCapas::NucleoCapas(EstadoCompacto& estado) : Estado(estado) {}

NucleoCapas::~NucleoCapas() = default;

bool NucleoCapas::prepara(unsigned hilos, std::uint32_t minimo) {
  Preparado = false;
  if (!hayVectores() || !reconoceCapas()) {
    suelta();
    return false;
  }
  Ancho = hayVectores512() ? 8 : 4;
  const unsigned usados = reparteCapas(hilos, minimo);
  std::size_t lugares = 0;
  for (Capa& capa : Capas) agrupa(capa, usados > 1, lugares);
  disponePesos(lugares);
  const std::size_t n = Estado.salida.size();
  errorPorEta.assign(n, 0.0);
  errorDoble.assign(n, 0.0);
  salidaPrevia.assign(n, 0.0);
  derivadaLogistica.assign(n, 0);
  for (std::size_t i = 0; i < n; ++i) derivadaLogistica[i] = Estado.deri[i] == &derivSigmoide;
  arrancaHilos(usados);
  Preparado = true;
  return true;
}

void NucleoCapas::suelta() {
  Trabajadores.reset();
  Preparado = false;
}

unsigned NucleoCapas::hilos() const { return Trabajadores ? Trabajadores->hilos() : 1; }

bool NucleoCapas::reconoceCapas() {
  Capas.clear();
  Grupos.clear();
  std::vector<CapaCompleta> completas;
  if (!capasCompletas(Estado, completas)) return false;
  for (const CapaCompleta& c : completas) {
    Capa capa{};
    capa.primera = c.primera;
    capa.tam = c.tam;
    capa.fuente = c.fuente;
    capa.numFuentes = c.numFuentes;
    capa.base = c.base;
    Capas.push_back(capa);
  }
  return true;
}

// Wide groups (of Ancho neurons) from the layer's first neuron; narrower ones of
// four, two and one end it. Their weights follow each other from place 'lugares' on;
// with 'porPaginas', the share of each thread (as barreCapa splits the wide groups)
// starts on a page of its own.
void NucleoCapas::agrupa(Capa& capa, bool porPaginas, std::size_t& lugares) {
  const EstadoCompacto& e = Estado;
  // A page of floats; twice as many bytes of doubles, still whole pages.
  constexpr std::size_t kLugaresPorPagina = 1024;
  auto aPagina = [&] {
    if (porPaginas) lugares = (lugares + kLugaresPorPagina - 1) / kLugaresPorPagina * kLugaresPorPagina;
  };
  capa.primerGrupo = static_cast<std::uint16_t>(Grupos.size());
  const std::size_t anchos = capa.tam / Ancho;
  capa.anchos = static_cast<std::uint16_t>(anchos);
  unsigned parte = 0;
  aPagina();
  for (std::size_t j = 0; j < capa.tam;) {
    const std::size_t quedan = capa.tam - j;
    const std::size_t ancho = quedan >= Ancho ? Ancho : quedan >= 4 ? 4 : quedan >= 2 ? 2 : 1;
    // The next part's first wide group.
    if (ancho == Ancho && parte + 1 < capa.partes && j / Ancho == anchos * (parte + 1) / capa.partes) {
      ++parte;
      aPagina();
    }
    Grupo g{};
    g.primera = static_cast<std::uint16_t>(capa.primera + j);
    g.ancho = static_cast<std::uint8_t>(ancho);
    g.logisticos = g.umbralesLibres = true;
    for (std::size_t i = g.primera; i < g.primera + ancho; ++i) {
      g.logisticos = g.logisticos && e.transf[i] == &funcSigmoide && e.deri[i] == &derivSigmoide;
      g.umbralesLibres = g.umbralesLibres && e.fijoUmbral[i] == 0;
    }
    g.base = static_cast<std::uint32_t>(lugares);
    lugares += ancho * capa.numFuentes;
    Grupos.push_back(g);
    j += ancho;
  }
  capa.grupos = static_cast<std::uint16_t>(Grupos.size() - capa.primerGrupo);
}

// Connection (destination d, source k) of a group goes to base + k x width + lane.
void NucleoCapas::disponePesos(std::size_t lugares) {
  std::vector<std::uint32_t> lugar(Estado.NumConexiones);
  for (const Capa& capa : Capas)
    for (std::size_t g = capa.primerGrupo; g < std::size_t(capa.primerGrupo) + capa.grupos; ++g) {
      const Grupo& grupo = Grupos[g];
      for (std::size_t l = 0; l < grupo.ancho; ++l) {
        const std::size_t conexion = capa.base + (grupo.primera + l - capa.primera) * capa.numFuentes;
        for (std::size_t k = 0; k < capa.numFuentes; ++k)
          lugar[conexion + k] = static_cast<std::uint32_t>(grupo.base + k * grupo.ancho + l);
      }
    }
  Estado.dispone(lugar, lugares);
}

// With 'hilos' 0, the count GRADEL_HILOS sets, else one thread per core at hand, at
// most kMaxHilos; every layer of at least 'minimo' connections is shared by all of
// them. The threads needed.
unsigned NucleoCapas::reparteCapas(unsigned hilos, std::uint32_t minimo) {
  if (hilos == 0) hilos = hilosDelEntorno();
  if (hilos == 0) hilos = std::min(kMaxHilos, nucleosDisponibles());
  unsigned usados = 1;
  for (Capa& capa : Capas) {
    capa.partes = std::uint32_t(capa.tam) * capa.numFuentes >= minimo ? hilos : 1;
    usados = std::max(usados, capa.partes);
  }
  return usados;
}

void NucleoCapas::arrancaHilos(unsigned usados) {
  if (Trabajadores && Trabajadores->hilos() == usados) return;
  Trabajadores.reset();
  if (usados == 1) return;
  try {
    Trabajadores = std::make_unique<Cuadrilla>(usados);
  } catch (const std::system_error&) {
    // No threads to be had: this one trains alone.
    for (Capa& capa : Capas) capa.partes = 1;
  }
}

void NucleoCapas::barre(Paso paso) {
  for (const Capa& capa : Capas) {
    if (paso != Paso::Adelante) erroresPorEta(capa);
    if (capa.partes == 1) {
      barreCapa(capa, paso, 0, 1);
      continue;
    }
    auto parte = [&](unsigned p, unsigned partes) { barreCapa(capa, paso, p, partes); };
    Trabajadores->reparte(parte, capa.partes);
  }
}

void NucleoCapas::atras() {
  // Each layer's error terms, read as doubles by the layer below's sums.
  for (std::size_t c = Capas.size(); c-- > 1;) {
    const Capa& capa = Capas[c];
    erroresDobles(capa);
    if (capa.partes == 1) {
      atrasCapa(capa, 0, 1);
      continue;
    }
    auto parte = [&](unsigned p, unsigned partes) { atrasCapa(capa, p, partes); };
    Trabajadores->reparte(parte, capa.partes);
  }
}

void NucleoCapas::erroresDeSalida(const float* objetivo) {
  EstadoCompacto& e = Estado;
  const std::size_t n = e.NumNeuronas, base = e.primeraSalida();
  for (std::size_t p = base; p < n; ++p) {
    const float y = float(e.salida[p]);
    // derivSigmoide written out where it is the derivative: the same arithmetic
    // without a call through a pointer per output.
    const float derivada = derivadaLogistica[p] ? float(double(y) * (1.0 - double(y))) : e.deri[p](y);
    e.error[p] = float(double(derivada) * (double(objetivo[p - base]) - e.salida[p]));
  }
}

void NucleoCapas::propaga(const float* entradas) {
  if (!Preparado) return;
  EstadoCompacto& e = Estado;
  if (entradas != nullptr)
    for (std::size_t i = 0; i < e.NumEntradas; ++i) e.salida[i] = entradas[i];
  fuentesNuevas = fuentesPrevias = e.salida.data();
  barre(Paso::Adelante);
  limpiaVectores();
}

void NucleoCapas::bpropaga(const float* objetivo) {
  if (!Preparado) return;
  erroresDeSalida(objetivo);
  atras();
  limpiaVectores();
}

void NucleoCapas::cambiaPesos() {
  if (!Preparado) return;
  // The step learns from the outputs the error terms were computed on.
  fuentesPrevias = fuentesNuevas = Estado.salida.data();
  barre(Paso::Cambio);
  limpiaVectores();
}

// The previous pattern's step, learning from its outputs (kept in salidaPrevia), and
// the forward pass of 'entradas', each layer's sums made with its weights just changed.
void NucleoCapas::avanzaFusionado(const float* entradas) {
  EstadoCompacto& e = Estado;
  std::swap(e.salida, salidaPrevia);
  for (std::size_t i = 0; i < e.NumEntradas; ++i) e.salida[i] = entradas[i];
  fuentesPrevias = salidaPrevia.data();
  fuentesNuevas = e.salida.data();
  barre(Paso::Fusionado);
  // Before the output error terms and the error measures, plain SSE code that would
  // run slower with the halves in use.
  limpiaVectores();
}

void NucleoCapas::iteracion(const float* filas, std::uint16_t numPatrones,
                            std::uint16_t tamPatrones, float& rms, float& max) {
  if (!Preparado) return;
  iteracionEnLinea(*this, Estado, filas, numPatrones, tamPatrones, rms, max,
                   [this](const float* fila) { avanzaFusionado(fila); });
}

}  // namespace gradel
