// The network's elements: filling, looking, changing, and the element records the
// ordering works on.
#include "RedNeuEntBP.h"

#include <iostream>
#include <new>
#include <utility>

#include "TextoNumeros.h"

namespace gradel {

namespace {

// Sizes with 'dimensiona'; when memory runs out, sizes to nothing and answers 1.
template <class Dimensiona>
int dimensionaOVacia(Dimensiona dimensiona, std::uint16_t nuevo) {
  try {
    dimensiona(nuevo);
  } catch (const std::bad_alloc&) {
    // Asking for size 0 after the failure makes the caller's 1 mean an emptied store, not one left
    // half resized. Exceptions other than bad_alloc pass through.
    dimensiona(0);
    return 1;
  }
  return 0;
}

}  // namespace

int RedNeuEntBP::putMaxNeuronas(std::uint16_t nuevo) {
  // The element records go first, so none of the old size outlives the resize.
  rellena();
  return dimensionaOVacia([this](std::uint16_t n) { Estado.dimensionaNeuronas(n); }, nuevo);
}

int RedNeuEntBP::putMaxConexiones(std::uint16_t nuevo) {
  rellena();
  return dimensionaOVacia([this](std::uint16_t n) { Estado.dimensionaConexiones(n); }, nuevo);
}

std::uint16_t RedNeuEntBP::add(const Neurona& origen) {
  // Tested before rellena, so a refused neuron leaves the order and the records as they were.
  if (NumNeuronas == Estado.MaxNeuronas) return 0;
  rellena();
  // The count before the increment is the index: with 3 neurons held, the new one goes to index 3
  // and the count becomes 4.
  Estado.guardaNeurona(NumNeuronas++, NeuronaEnt(origen, 0, 0, 0, 0));
  return 1;
}

std::int16_t RedNeuEntBP::add(const Conexion& origen) {
  if (NumConexiones == Estado.MaxConexiones) return 0;
  // The ends are stored as given, as IDs; they become positions when the network is ordered.
  rellena();
  // fija is kept whole, as the file has it.
  Estado.guardaConexion(NumConexiones++, ConexionEnt(origen.getDesde(), origen.getHasta(),
                                                     origen.getPeso(), origen.getFija(), 0.0f));
  return 1;
}

void RedNeuEntBP::copiar(RedNeu& destino) {
  for (std::uint16_t i = 0; i < NumNeuronas; ++i)
    destino.add(static_cast<const Neurona&>(Estado.neurona(i)));
  for (std::uint16_t k = 0; k < NumConexiones; ++k) {
    // Works on a copy, so the stored ends stay positions: a connection held as 0 to 4 is handed
    // over as 1 to 5.
    ConexionEnt comoArchivo = Estado.conexion(k);
    comoArchivo.putDesde(static_cast<std::uint16_t>(comoArchivo.getDesde() + 1));
    comoArchivo.putHasta(static_cast<std::uint16_t>(comoArchivo.getHasta() + 1));
    destino.add(static_cast<const Conexion&>(comoArchivo));
  }
}

ConexionEnt RedNeuEntBP::consulta(std::uint16_t desde, std::uint16_t hasta) const {
  // Compares the ends as stored, so after ordering the arguments are positions, not IDs. Among
  // duplicates the lowest index wins, and the result is a copy.
  for (std::uint16_t k = 0; k < NumConexiones; ++k)
    if (Estado.desde[k] == desde && Estado.hasta[k] == hasta) return Estado.conexion(k);
  return ConexionEnt();
}

void RedNeuEntBP::putNeurona(std::uint16_t i, const NeuronaEnt& n) {
  Estado.guardaNeurona(i, n);
  reestructura();
}

void RedNeuEntBP::putConexion(std::uint16_t k, const ConexionEnt& c) {
  Estado.guardaConexion(k, c);
  reestructura();
}

void RedNeuEntBP::cadaNeurona(iterFuncType accion, void* paramList) {
  for (std::uint16_t i = 0; i < NumNeuronas; ++i) {
    // The action changes a copy that is written back right after its call; the rebuild waits until
    // the loop has ended, so it runs once.
    NeuronaEnt n = Estado.neurona(i);
    accion(n, paramList);
    Estado.guardaNeurona(i, n);
  }
  reestructura();
}

void RedNeuEntBP::cadaConexion(iterFuncType accion, void* paramList) {
  for (std::uint16_t k = 0; k < NumConexiones; ++k) {
    ConexionEnt c = Estado.conexion(k);
    accion(c, paramList);
    Estado.guardaConexion(k, c);
  }
  reestructura();
}

void RedNeuEntBP::intercambiar(std::uint16_t a, std::uint16_t b) {
  // While the ordering runs, the records are the working state and Estado catches up in compacto.
  // Connection ends are not touched here, so the ordering must update iden after each swap.
  if (Neuronas) {
    std::swap(Neuronas[a], Neuronas[b]);
    return;
  }
  Estado.intercambiaNeuronas(a, b);
  reestructura();
}

namespace {

// iden of the first source, among the 'largo' given by fuente(k), that sits at or
// after position i; kSinFuente when none.
template <class Fuente>
std::uint16_t primeraFuenteTardia(std::uint16_t i, std::uint16_t largo, Fuente fuente,
                                  const std::uint16_t* iden) {
  for (std::uint16_t k = 0; k < largo; ++k) {
    std::uint16_t posicion = iden[fuente(k)];
    // Equality counts as late, so a neuron feeding itself is reported. The answer is the first
    // late source in run order, not the farthest: for i = 3 and sources at 1, 5 and 4 it is 5.
    if (posicion >= i) return posicion;
  }
  return RedNeuEntBP::kSinFuente;
}

}  // namespace

std::uint16_t RedNeuEntBP::verifica(std::uint16_t i, const std::uint16_t* iden) const {
  // Both branches look iden up by the stored source, which must therefore still be an ID, as it is
  // until renumbering.
  if (Neuronas) {
    const NeuronaEnt& n = Neuronas[i];
    auto fuente = [&](std::uint16_t k) { return Conexiones[n.apunConexionesEnt + k].getDesde(); };
    return primeraFuenteTardia(i, n.nConexionesEnt, fuente, iden);
  }
  const std::uint16_t* desde = Estado.desde.data() + Estado.apunEnt[i];
  return primeraFuenteTardia(i, Estado.nEnt[i], [desde](std::uint16_t k) { return desde[k]; },
                             iden);
}

void RedNeuEntBP::printOn(std::ostream& sal) {
  auto espera = [] { std::cin.get(); };
  sal << "Entradas=" << NumEntradas << "  Salidas=" << NumSalidas << kFinLinea;
  for (std::uint16_t i = 0; i < NumNeuronas; ++i) Estado.neurona(i).printOn(sal);
  espera();
  for (std::uint16_t k = 0; k < NumConexiones; ++k) Estado.conexion(k).printOn(sal);
  espera();
  for (std::uint16_t k = 0; k < NumConexiones; ++k)
    sal << k << ' ' << Estado.salientes[k] << kFinLinea;
  espera();
}

void RedNeuEntBP::modificaObjetos() {
  // Cleared first, so that reestructura does nothing until compacto. The ordering then works on
  // copies, and one that fails leaves the contents of Estado as loaded.
  Ordenada = false;
  Neuronas.reset(new NeuronaEnt[NumNeuronas]);
  Conexiones.reset(new ConexionEnt[NumConexiones]);
  ConexionesHasta.reset(new std::uint16_t[NumConexiones]);
  for (std::uint16_t i = 0; i < NumNeuronas; ++i) Neuronas[i] = Estado.neurona(i);
  for (std::uint16_t k = 0; k < NumConexiones; ++k) {
    Conexiones[k] = Estado.conexion(k);
    ConexionesHasta[k] = Estado.salientes[k];
  }
}

void RedNeuEntBP::compacto() {
  for (std::uint16_t i = 0; i < NumNeuronas; ++i) Estado.guardaNeurona(i, Neuronas[i]);
  for (std::uint16_t k = 0; k < NumConexiones; ++k) {
    Estado.guardaConexion(k, Conexiones[k]);
    Estado.salientes[k] = ConexionesHasta[k];
  }
  // Freed once copied back, so that intercambiar and verifica turn to Estado again; prepara comes
  // last because it needs the ordered contents in place.
  liberaRegistros();
  Ordenada = true;
  Nucleo.prepara();
}

void RedNeuEntBP::reestructura() {
  // Before ordering there is nothing to rebuild, since compacto prepares the core itself.
  if (Ordenada) Nucleo.prepara();
}

void RedNeuEntBP::rellena() {
  // New contents void the earlier order, so the network has to pass through ordena again.
  Ordenada = false;
  liberaRegistros();
}

void RedNeuEntBP::liberaRegistros() {
  Neuronas.reset();
  Conexiones.reset();
  ConexionesHasta.reset();
}

}  // namespace gradel
