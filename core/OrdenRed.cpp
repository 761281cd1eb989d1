#include "OrdenRed.h"

#include <algorithm>
#include <numeric>

namespace {

// No source of the neuron stands at or after it.
constexpr std::uint16_t kSinFuenteTardia = 0xFFFF;

// Calls registra(key, run) for every maximal run of entries 0..n-1 whose key,
// clave(entry), is the same.
template <class Clave, class Registra>
void porTramos(std::size_t n, Clave clave, Registra registra) {
  for (std::size_t a = 0; a < n;) {
    const std::uint16_t valor = clave(a);
    std::size_t fin = a;
    while (fin < n && clave(fin) == valor) ++fin;
    registra(valor, Tramo{static_cast<std::uint16_t>(a), static_cast<std::uint16_t>(fin - a)});
    a = fin;
  }
}

}  // namespace

int OrdenRed::ordena(std::span<const Neurona> neuronas, std::span<const Conexion> conexiones,
                     ModoOrden modo) {
  *this = OrdenRed();
  // Every step below indexes by ID; a record naming a neuron outside 1..N, or a
  // neuron out of its place, would send them out of bounds or astray.
  if (!numeracionValida(neuronas, conexiones)) return 1;
  Neuronas.resize(neuronas.size());
  std::iota(Neuronas.begin(), Neuronas.end(), std::uint16_t{0});
  Posicion = Neuronas;
  agrupaEntrantes(conexiones);
  if (modo == ModoOrden::EnCapas) {
    entradasAlFrente(neuronas);
    salidasAlFondo(neuronas);
    if (!ordenaOcultas(conexiones) || quedaFuenteTardia(neuronas, conexiones)) return 1;
  }
  agrupaSalientes(conexiones);
  Entrantes.resize(Neuronas.size());
  for (std::size_t p = 0; p < Neuronas.size(); ++p) Entrantes[p] = EntrantesCargadas[Neuronas[p]];
  EntrantesCargadas.clear();
  return 0;
}

bool OrdenRed::numeracionValida(std::span<const Neurona> neuronas,
                                std::span<const Conexion> conexiones) const {
  for (std::size_t k = 0; k < neuronas.size(); ++k)
    if (neuronas[k].getID() != k + 1) return false;
  auto existe = [&](std::uint16_t id) { return id >= 1 && id <= neuronas.size(); };
  for (const Conexion& c : conexiones)
    if (!existe(c.getDesde()) || !existe(c.getHasta())) return false;
  return true;
}

void OrdenRed::agrupaEntrantes(std::span<const Conexion> conexiones) {
  Conexiones.resize(conexiones.size());
  std::iota(Conexiones.begin(), Conexiones.end(), std::uint16_t{0});
  // Stable, so that a run keeps the file's order: the order of summation, and so
  // every output to the last bit, is then the same for whoever loads the file.
  std::stable_sort(Conexiones.begin(), Conexiones.end(), [&](std::uint16_t x, std::uint16_t y) {
    return conexiones[x].getHasta() < conexiones[y].getHasta();
  });
  EntrantesCargadas.assign(Neuronas.size(), Tramo{});
  porTramos(
      Conexiones.size(), [&](std::size_t k) { return conexiones[Conexiones[k]].getHasta(); },
      [&](std::uint16_t hasta, Tramo run) { EntrantesCargadas[hasta - 1] = run; });
}

void OrdenRed::intercambia(std::uint16_t a, std::uint16_t b) {
  std::swap(Neuronas[a], Neuronas[b]);
  Posicion[Neuronas[a]] = a;
  Posicion[Neuronas[b]] = b;
}

void OrdenRed::entradasAlFrente(std::span<const Neurona> neuronas) {
  for (std::size_t i = 0; i < Neuronas.size(); ++i) {
    if (neuronas[Neuronas[i]].getTipo() != NeuEntrada) continue;
    // A swap, not a shift: the neuron displaced to i changes its relative order,
    // and saved files depend on exactly this final order.
    intercambia(NumEntradas, static_cast<std::uint16_t>(i));
    ++NumEntradas;
  }
}

void OrdenRed::salidasAlFondo(std::span<const Neurona> neuronas) {
  for (std::size_t i = Neuronas.size(); i-- > 0;) {
    if (neuronas[Neuronas[i]].getTipo() != NeuSalida) continue;
    ++NumSalidas;
    intercambia(primeraSalida(), static_cast<std::uint16_t>(i));
  }
  // The swaps that brought the inputs forward may have carried outputs out of
  // their loaded order; the pattern file's target columns and the .SAL columns
  // follow the outputs in the order of the network file. Sorting only the
  // outputs' block leaves every other neuron where the swaps put it.
  std::sort(Neuronas.begin() + primeraSalida(), Neuronas.end());
  for (std::size_t p = primeraSalida(); p < Neuronas.size(); ++p)
    Posicion[Neuronas[p]] = static_cast<std::uint16_t>(p);
}

bool OrdenRed::ordenaOcultas(std::span<const Conexion> conexiones) {
  std::vector<char> visto(Neuronas.size());
  for (std::uint16_t i = NumEntradas; i < primeraSalida(); ++i) {
    std::fill(visto.begin(), visto.end(), 0);
    // Pulls the chain of predecessors forward one by one; meeting one twice
    // while filling the same position means they feed each other.
    for (std::uint16_t j = fuenteNoAnterior(i, conexiones); j != kSinFuenteTardia;
         j = fuenteNoAnterior(i, conexiones)) {
      char& marca = visto[Neuronas[j]];
      if (marca) return false;
      marca = 1;
      intercambia(j, i);
    }
  }
  return true;
}

bool OrdenRed::quedaFuenteTardia(std::span<const Neurona> neuronas,
                                 std::span<const Conexion> conexiones) const {
  // Pulling an output forward to feed a hidden neuron sends that hidden neuron
  // behind the outputs, where the hidden order never looks at it again. When it
  // is fed from its own position or later (itself, or a cycle through it), a
  // forward sweep cannot evaluate it.
  for (std::size_t p = primeraSalida(); p < Neuronas.size(); ++p)
    if (neuronas[Neuronas[p]].getTipo() != NeuSalida &&
        fuenteNoAnterior(static_cast<std::uint16_t>(p), conexiones) != kSinFuenteTardia)
      return true;
  return false;
}

std::uint16_t OrdenRed::fuenteNoAnterior(std::uint16_t i,
                                         std::span<const Conexion> conexiones) const {
  const Tramo run = EntrantesCargadas[Neuronas[i]];
  for (std::uint16_t k = 0; k < run.Cuenta; ++k) {
    const std::uint16_t posicion = posicionDe(conexiones[Conexiones[run.Inicio + k]].getDesde());
    if (posicion >= i) return posicion;
  }
  return kSinFuenteTardia;
}

void OrdenRed::agrupaSalientes(std::span<const Conexion> conexiones) {
  ConexionesHasta.resize(Conexiones.size());
  std::iota(ConexionesHasta.begin(), ConexionesHasta.end(), std::uint16_t{0});
  auto desde = [&](std::uint16_t lugar) { return conexiones[Conexiones[lugar]].getDesde(); };
  std::stable_sort(ConexionesHasta.begin(), ConexionesHasta.end(),
                   [&](std::uint16_t x, std::uint16_t y) { return desde(x) < desde(y); });
  Salientes.assign(Neuronas.size(), Tramo{});
  porTramos(
      ConexionesHasta.size(), [&](std::size_t k) { return desde(ConexionesHasta[k]); },
      [&](std::uint16_t fuente, Tramo run) { Salientes[posicionDe(fuente)] = run; });
}
