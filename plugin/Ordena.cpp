// The one-time ordering of a freshly loaded training network.
#include <algorithm>
#include <vector>

#include "RedNeuEntBP.h"

int RedNeuEntBP::ordena() {
  // The steps below index by ID; a record naming a neuron outside 1..N would send
  // them out of bounds, so such a network is refused like an unorderable one.
  modificaObjetos();
  if (!extremosValidos()) return 1;
  ordenaEntrantes();
  // iden[ID] is the current position of the neuron with that ID.
  std::vector<std::uint16_t> iden(std::size_t(NumNeuronas) + 1);
  for (std::uint16_t k = 1; k <= NumNeuronas; ++k) iden[k] = k - 1;
  entradasAlFrente(iden.data());
  salidasAlFondo(iden.data());
  if (ordenaOcultas(iden.data()) != 0) return 1;
  if (quedaFuenteTardia(iden.data())) return 1;
  ordenaSalientes(iden.data());
  renumera(iden.data());
  // Sizing the flat state here keeps the first training iteration free of
  // allocation.
  compacto();
  return 0;
}

bool RedNeuEntBP::extremosValidos() const {
  auto dentro = [this](std::uint16_t id) { return id >= 1 && id <= NumNeuronas; };
  for (std::uint16_t i = 0; i < NumNeuronas; ++i)
    if (!dentro(Neuronas[i].getID())) return false;
  for (std::uint16_t k = 0; k < NumConexiones; ++k)
    if (!dentro(Conexiones[k].getDesde()) || !dentro(Conexiones[k].getHasta())) return false;
  return true;
}

void RedNeuEntBP::ordenaEntrantes() {
  // Stable, so that a run keeps the file's order: saved files and summation order
  // then do not depend on the sort implementation.
  std::stable_sort(
      Conexiones.get(), Conexiones.get() + NumConexiones,
      [](const ConexionEnt& a, const ConexionEnt& b) { return a.getHasta() < b.getHasta(); });
  for (std::uint16_t a = 0; a < NumConexiones;) {
    std::uint16_t h = Conexiones[a].getHasta();
    std::uint16_t fin = a;
    while (fin < NumConexiones && Conexiones[fin].getHasta() == h) ++fin;
    Neuronas[h - 1].nConexionesEnt = fin - a;
    Neuronas[h - 1].apunConexionesEnt = a;
    a = fin;
  }
}

void RedNeuEntBP::entradasAlFrente(std::uint16_t* iden) {
  NumEntradas = 0;
  NumSalidas = 0;
  for (std::uint16_t i = 0; i < NumNeuronas; ++i) {
    if (Neuronas[i].getTipo() != NeuEntrada) continue;
    // A swap, not a shift: the neuron displaced to i changes its relative order,
    // and saved files depend on exactly this final order.
    intercambiar(NumEntradas, i);
    iden[Neuronas[NumEntradas].getID()] = NumEntradas;
    iden[Neuronas[i].getID()] = i;
    ++NumEntradas;
  }
}

void RedNeuEntBP::salidasAlFondo(std::uint16_t* iden) {
  for (std::uint16_t i = NumNeuronas; i-- > 0;) {
    if (Neuronas[i].getTipo() != NeuSalida) continue;
    ++NumSalidas;
    std::uint16_t p = NumNeuronas - NumSalidas;
    intercambiar(p, i);
    iden[Neuronas[p].getID()] = p;
    iden[Neuronas[i].getID()] = i;
  }
}

int RedNeuEntBP::ordenaOcultas(std::uint16_t* iden) {
  if (NumEntradas + NumSalidas >= NumNeuronas) return 0;
  std::vector<bool> visto(std::size_t(NumNeuronas) + 1);
  for (std::uint16_t i = NumEntradas; i < primeraSalida(); ++i) {
    std::fill(visto.begin(), visto.end(), false);
    // Pulls the chain of predecessors forward one by one; meeting one twice
    // while filling the same position means they feed each other.
    for (std::uint16_t j = verifica(i, iden); j != kSinFuente; j = verifica(i, iden)) {
      std::uint16_t id = Neuronas[j].getID();
      if (visto[id]) return 1;
      visto[id] = true;
      intercambiar(j, i);
      iden[Neuronas[i].getID()] = i;
      iden[Neuronas[j].getID()] = j;
    }
  }
  return 0;
}

bool RedNeuEntBP::quedaFuenteTardia(const std::uint16_t* iden) const {
  // Pulling an output forward to feed a hidden neuron sends that hidden neuron
  // behind the outputs, where the hidden order never looks at it again. When it
  // is fed from its own position or later (itself, or a cycle through it), a
  // forward sweep cannot evaluate it: the network is not a layered one.
  for (std::uint16_t p = primeraSalida(); p < NumNeuronas; ++p)
    if (Neuronas[p].getTipo() != NeuSalida && verifica(p, iden) != kSinFuente) return true;
  return false;
}

void RedNeuEntBP::ordenaSalientes(const std::uint16_t* iden) {
  for (std::uint16_t k = 0; k < NumConexiones; ++k) ConexionesHasta[k] = k;
  // Conexiones does not change while its index is sorted, so it serves as the
  // key table directly.
  const ConexionEnt* clave = Conexiones.get();
  std::stable_sort(ConexionesHasta.get(), ConexionesHasta.get() + NumConexiones,
                   [clave](std::uint16_t x, std::uint16_t y) {
                     return clave[x].getDesde() < clave[y].getDesde();
                   });
  for (std::uint16_t a = 0; a < NumConexiones;) {
    std::uint16_t d = Conexiones[ConexionesHasta[a]].getDesde();
    std::uint16_t fin = a;
    while (fin < NumConexiones && Conexiones[ConexionesHasta[fin]].getDesde() == d) ++fin;
    NeuronaEnt& fuente = Neuronas[iden[d]];
    fuente.nConexionesSal = fin - a;
    fuente.apunConexionesSal = a;
    a = fin;
  }
}

void RedNeuEntBP::renumera(const std::uint16_t* iden) {
  for (std::uint16_t p = 0; p < NumNeuronas; ++p)
    Neuronas[p].putID(static_cast<std::uint16_t>(iden[Neuronas[p].getID()] + 1));
  for (std::uint16_t k = 0; k < NumConexiones; ++k) {
    ConexionEnt& c = Conexiones[k];
    c.putDesde(iden[c.getDesde()]);
    c.putHasta(iden[c.getHasta()]);
  }
}
