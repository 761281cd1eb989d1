// The network's elements: filling, looking and changing them.
#include "plugin/motor/RedNeuEntBP.h"

#include <iostream>
#include <new>
#include <utility>

#include "core/TextoNumeros.h"

namespace gradel {

namespace {

// Sizes with 'dimensiona'; when memory runs out, sizes to nothing and answers 1.
template <class Dimensiona>
int dimensionaOVacia(Dimensiona dimensiona, std::uint16_t nuevo) {
  try {
    dimensiona(nuevo);
  } catch (const std::bad_alloc&) {
    // Sizing to zero after a failed allocation leaves the state empty instead of half sized, so
    // later calls see no elements.
    dimensiona(0);
    return 1;
  }
  return 0;
}

}  // namespace

int RedNeuEntBP::putMaxNeuronas(std::uint16_t nuevo) {
  // Cleared before the arrays change, and so even when sizing fails: a kernel prepared for the old
  // arrays must not run again until ordena succeeds.
  Ordenada = false;
  return dimensionaOVacia([this](std::uint16_t n) { Estado.dimensionaNeuronas(n); }, nuevo);
}

int RedNeuEntBP::putMaxConexiones(std::uint16_t nuevo) {
  Ordenada = false;
  return dimensionaOVacia([this](std::uint16_t n) { Estado.dimensionaConexiones(n); }, nuevo);
}

std::uint16_t RedNeuEntBP::add(const Neurona& origen) {
  if (Estado.NumNeuronas == Estado.MaxNeuronas) return 0;
  Ordenada = false;
  Estado.guardaNeurona(Estado.NumNeuronas++, NeuronaEnt(origen, 0, 0, 0, 0));
  return 1;
}

// The ends are stored as the record gives them, as IDs; ordena later turns them into positions.
std::int16_t RedNeuEntBP::add(const Conexion& origen) {
  if (Estado.NumConexiones == Estado.MaxConexiones) return 0;
  Ordenada = false;
  // fija is kept whole, as the file has it.
  Estado.guardaConexion(Estado.NumConexiones++, ConexionEnt(origen.getDesde(), origen.getHasta(),
                                                     origen.getPeso(), origen.getFija(), 0.0f));
  return 1;
}

void RedNeuEntBP::copiar(RedNeu& destino) {
  for (std::uint16_t i = 0; i < Estado.NumNeuronas; ++i)
    destino.add(static_cast<const Neurona&>(Estado.neurona(i)));
  for (std::uint16_t k = 0; k < Estado.NumConexiones; ++k) {
    // Works on a copy, so the +1 never reaches the state: ends 0 and 3 go out as IDs 1 and 4.
    // Before ordena the stored ends are still IDs and would come out one too high.
    ConexionEnt comoArchivo = Estado.conexion(k);
    comoArchivo.putDesde(static_cast<std::uint16_t>(comoArchivo.getDesde() + 1));
    comoArchivo.putHasta(static_cast<std::uint16_t>(comoArchivo.getHasta() + 1));
    destino.add(static_cast<const Conexion&>(comoArchivo));
  }
}

ConexionEnt RedNeuEntBP::consulta(std::uint16_t desde, std::uint16_t hasta) const {
  for (std::uint16_t k = 0; k < Estado.NumConexiones; ++k)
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
  for (std::uint16_t i = 0; i < Estado.NumNeuronas; ++i) {
    // The action gets an element built from the state, so its changes last only because the
    // element is stored back. The kernel is prepared once after the loop, not per element.
    NeuronaEnt n = Estado.neurona(i);
    accion(n, paramList);
    Estado.guardaNeurona(i, n);
  }
  reestructura();
}

void RedNeuEntBP::cadaConexion(iterFuncType accion, void* paramList) {
  for (std::uint16_t k = 0; k < Estado.NumConexiones; ++k) {
    ConexionEnt c = Estado.conexion(k);
    accion(c, paramList);
    Estado.guardaConexion(k, c);
  }
  reestructura();
}

void RedNeuEntBP::intercambiar(std::uint16_t a, std::uint16_t b) {
  Estado.intercambiaNeuronas(a, b);
  reestructura();
}

// Position i's incoming connections are the run of nEnt[i] entries starting at apunEnt[i]. With i
// = 3 and sources mapped by iden to 1 and 5, the answer is 5; a source mapped to 3 itself would
// count too.
std::uint16_t RedNeuEntBP::verifica(std::uint16_t i, const std::uint16_t* iden) const {
  const std::uint16_t* desde = Estado.desde.data() + Estado.apunEnt[i];
  for (std::uint16_t k = 0; k < Estado.nEnt[i]; ++k) {
    std::uint16_t posicion = iden[desde[k]];
    if (posicion >= i) return posicion;
  }
  return kSinFuente;
}

void RedNeuEntBP::printOn(std::ostream& sal) {
  auto espera = [] { std::cin.get(); };
  sal << "Entradas=" << Estado.NumEntradas << "  Salidas=" << Estado.NumSalidas << kFinLinea;
  for (std::uint16_t i = 0; i < Estado.NumNeuronas; ++i) Estado.neurona(i).printOn(sal);
  espera();
  for (std::uint16_t k = 0; k < Estado.NumConexiones; ++k) Estado.conexion(k).printOn(sal);
  espera();
  for (std::uint16_t k = 0; k < Estado.NumConexiones; ++k)
    sal << k << ' ' << Estado.salientes[k] << kFinLinea;
  espera();
}

void RedNeuEntBP::reestructura() {
  // Before ordering there is nothing to prepare, since ordena calls preparaNucleo itself when it
  // succeeds.
  if (Ordenada) preparaNucleo();
}

void RedNeuEntBP::eligeNucleo(Nucleo eleccion) {
  Eleccion = eleccion;
  reestructura();
}

void RedNeuEntBP::putHilos(unsigned hilos, std::uint32_t minimo) {
  Hilos = hilos;
  MinimoPorHilo = minimo;
  reestructura();
}

// Tries the kernels in turn: tiny, layered, then scalar if asked for, else grouped. A forced tiny
// or layered kernel that cannot run on this structure therefore ends on the grouped one.
void RedNeuEntBP::preparaNucleo() {
  // Below 16 connections a layered network trains fastest on the tiny networks'
  // kernel, and so it does below 64 while no layer after the inputs has more than six
  // neurons (1.5 to 1.7 times the layered kernel at one hidden layer of up to four,
  // 1.2 to 1.4 at 6-6-2, 5-5-5 and 4-4-4-4); wider, the layered kernel's vectors win
  // (7-7-1, 3-10-3, 2-16-1). From 16 connections on the layered kernel is as fast as
  // the grouped one (4-4-2) or up to a fifth faster (4-8-1, 4-6-3).
  constexpr std::uint16_t kConexionesEnCapas = 16;
  constexpr std::uint16_t kConexionesDiminuto = 64;
  constexpr std::uint16_t kAnchoDiminuto = 6;
  const bool pequena = Estado.NumConexiones < kConexionesEnCapas;
  const bool enCapas = Eleccion == Nucleo::Capas || (Eleccion == Nucleo::Automatico && !pequena);
  // prepara comes before the size test because anchoMayor is read from the prepared kernel. Fully
  // connected between neighbouring layers, 4-4-4-4 has 48 connections and width 4, so it stays
  // here; 7-7-1 has 56 but width 7, so automatic choice moves on.
  if ((Eleccion == Nucleo::Diminuto || Eleccion == Nucleo::Automatico) && Diminuto.prepara()) {
    const bool paga = pequena || (Estado.NumConexiones < kConexionesDiminuto &&
                                  Diminuto.anchoMayor() <= kAnchoDiminuto);
    if (Eleccion == Nucleo::Diminuto || paga) {
      Capas.suelta();
      Activo = &Diminuto;
      return;
    }
  }
  // Reached when the tiny kernel was not asked for, cannot run or does not pay; what it prepared
  // is released before another takes over.
  Diminuto.suelta();
  if (enCapas && Capas.prepara(Hilos, MinimoPorHilo)) {
    Activo = &Capas;
    return;
  }
  Capas.suelta();
  if (Eleccion == Nucleo::Escalar) {
    Escalar.prepara();
    Activo = &Escalar;
    return;
  }
  // Automatic choice also lands here for networks below 16 connections that the tiny kernel cannot
  // take, as enCapas is false for them.
  Agrupado.prepara();
  Activo = &Agrupado;
}

}  // namespace gradel
