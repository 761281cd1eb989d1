/*
 * Turns a network's records into weight matrices ready to draw, with sources as columns, targets
 * as rows and thresholds in a last column. diagramaDe first checks numbering and connection ends,
 * then asks capasDe for layers: a strictly layered network gives one matrix per pair of
 * neighbouring layers, and any other gives a single matrix of everything. The helpers index
 * neurons by identifier minus one without checking, so they depend on those tests having passed.
 */
#include "simulator/vistas/model/DiagramaPesos.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <queue>

#include "core/TextoNumeros.h"

namespace vistas {

namespace {

NeuronaEtiquetada etiquetada(const Neurona& n) { return {n.getID(), n.getPOS()}; }

// Longest path from a neuron nothing feeds; empty when there is a cycle.
std::vector<std::size_t> profundidades(const RedEnMemoria& red) {
  const std::size_t n = red.Neuronas.size();
  std::vector<std::vector<std::size_t>> salen(n);
  std::vector<std::size_t> entran(n, 0), prof(n, 0);
  for (const Conexion& c : red.Conexiones) {
    // Repeated connections are harmless: each adds one entry here and one to the count below, and
    // both are used up together.
    salen[c.getDesde() - 1].push_back(c.getHasta() - 1);
    ++entran[c.getHasta() - 1];
  }
  std::queue<std::size_t> listos;
  for (std::size_t i = 0; i < n; ++i)
    if (entran[i] == 0) listos.push(i);
  std::size_t vistos = 0;
  while (!listos.empty()) {
    const std::size_t i = listos.front();
    listos.pop();
    ++vistos;
    for (std::size_t j : salen[i]) {
      // A neuron enters the queue only after its last incoming connection is counted off, so
      // prof[i] is final when i is taken out. With 1→2, 2→3 and 1→3 the depths are 0, 1 and 2: the
      // longer path decides for neuron 3.
      prof[j] = std::max(prof[j], prof[i] + 1);
      if (--entran[j] == 0) listos.push(j);
    }
  }
  // Neurons on a cycle, or fed from one, never see their count reach 0, so fewer than n are
  // visited.
  if (vistos != n) return {};
  return prof;
}

// Only records whose connections name neurons of the network are drawn.
bool extremosValidos(const RedEnMemoria& red) {
  const std::size_t n = red.Neuronas.size();
  return std::all_of(red.Conexiones.begin(), red.Conexiones.end(), [n](const Conexion& c) {
    return c.getDesde() >= 1 && c.getDesde() <= n && c.getHasta() >= 1 && c.getHasta() <= n;
  });
}

void anadeUmbrales(MatrizPesos& m, const RedEnMemoria& red) {
  const std::size_t columna = m.columnas.size();
  // Identifier 0 marks the threshold column, since neurons start at 1; textoDePeso and etiquetaDe
  // recognise it by that. The column takes the next free index, so every source must already be in
  // m.columnas.
  m.columnas.push_back({0, {}});
  for (std::size_t f = 0; f < m.filas.size(); ++f) {
    const std::uint16_t id = m.filas[f].id;
    m.pesos.push_back({f, columna, red.Neuronas[id - 1].getUmbral(), 0, id});
  }
}

void anadeConexiones(MatrizPesos& m, const RedEnMemoria& red) {
  std::map<std::uint16_t, std::size_t> fila, columna;
  for (std::size_t f = 0; f < m.filas.size(); ++f) fila[m.filas[f].id] = f;
  for (std::size_t k = 0; k < m.columnas.size(); ++k) columna[m.columnas[k].id] = k;
  for (const Conexion& c : red.Conexiones) {
    auto f = fila.find(c.getHasta());
    auto k = columna.find(c.getDesde());
    // Connections with an end outside this matrix are skipped, which lets matricesEnCapas pass the
    // whole network for each pair of layers.
    if (f != fila.end() && k != columna.end())
      m.pesos.push_back({f->second, k->second, c.getPeso(), c.getDesde(), c.getHasta()});
  }
}

std::vector<MatrizPesos> matricesEnCapas(const RedEnMemoria& red,
                                         const std::vector<std::size_t>& capa) {
  // 'capa' must not be empty. Depths count from 0, so a deepest layer of 2 means three layers and
  // two matrices, titled with layers counted from 1.
  const std::size_t ultima = *std::max_element(capa.begin(), capa.end());
  std::vector<MatrizPesos> matrices(ultima);
  for (std::size_t l = 1; l <= ultima; ++l) {
    MatrizPesos& m = matrices[l - 1];
    m.titulo = "Capa " + std::to_string(l) + " → capa " + std::to_string(l + 1);
    for (const Neurona& n : red.Neuronas) {
      if (capa[n.getID() - 1] == l - 1) m.columnas.push_back(etiquetada(n));
      if (capa[n.getID() - 1] == l) m.filas.push_back(etiquetada(n));
    }
    anadeConexiones(m, red);
    anadeUmbrales(m, red);
  }
  return matrices;
}

// Every connection: its targets (and every neuron that is not an input) as rows,
// its sources as columns.
MatrizPesos matrizGeneral(const RedEnMemoria& red) {
  MatrizPesos m;
  m.titulo = "Todas las conexiones (columna → fila)";
  std::vector<bool> fuente(red.Neuronas.size()), destino(red.Neuronas.size());
  for (const Conexion& c : red.Conexiones) {
    fuente[c.getDesde() - 1] = true;
    destino[c.getHasta() - 1] = true;
  }
  for (const Neurona& n : red.Neuronas) {
    if (fuente[n.getID() - 1]) m.columnas.push_back(etiquetada(n));
    // A neuron that is not an input gets a row even when nothing feeds it, so its threshold is
    // still shown. One that both sends and receives appears as a row and as a column.
    if (destino[n.getID() - 1] || n.getTipo() != NeuEntrada) m.filas.push_back(etiquetada(n));
  }
  anadeConexiones(m, red);
  anadeUmbrales(m, red);
  return m;
}

bool numeradaEnOrden(const RedEnMemoria& red) {
  for (std::size_t i = 0; i < red.Neuronas.size(); ++i)
    if (red.Neuronas[i].getID() != i + 1) return false;
  return true;
}

}  // namespace

std::string etiquetaDe(const NeuronaEtiquetada& n) {
  if (n.id == 0) return "umbral";
  return std::to_string(n.id) + " (" + std::to_string(n.celda.X) + "," +
         std::to_string(n.celda.Y) + ")";
}

std::vector<std::size_t> capasDe(const RedEnMemoria& red) {
  if (red.Neuronas.empty() || !extremosValidos(red)) return {};
  std::vector<std::size_t> capa = profundidades(red);
  if (capa.empty()) return {};
  // Each connection must go exactly one layer forward. In the example 1→2, 2→3, 1→3 the last one
  // jumps from depth 0 to 2, so the network has no layers.
  for (const Conexion& c : red.Conexiones)
    if (capa[c.getHasta() - 1] != capa[c.getDesde() - 1] + 1) return {};
  // All depths are 0 only when there are no connections, and then there is no pair of layers to
  // draw.
  if (*std::max_element(capa.begin(), capa.end()) == 0) return {};
  return capa;
}

DiagramaPesos diagramaDe(const RedEnMemoria& red) {
  DiagramaPesos d;
  // Records that fail either test give a diagram without matrices.
  if (!numeradaEnOrden(red) || !extremosValidos(red)) return d;
  const std::vector<std::size_t> capa = capasDe(red);
  d.enCapas = !capa.empty();
  if (d.enCapas) d.matrices = matricesEnCapas(red, capa);
  else if (!red.Neuronas.empty()) d.matrices.push_back(matrizGeneral(red));
  for (const MatrizPesos& m : d.matrices)
    for (const PesoDibujado& p : m.pesos) d.mayorMagnitud = std::max(d.mayorMagnitud, std::fabs(p.peso));
  return d;
}

std::string textoDePeso(const DiagramaPesos& d, std::size_t matriz, std::size_t indice) {
  // An index outside the diagram throws std::out_of_range, because at() checks it.
  const MatrizPesos& m = d.matrices.at(matriz);
  const PesoDibujado& p = m.pesos.at(indice);
  const std::string hasta = etiquetaDe(m.filas.at(p.fila));
  if (p.desde == 0) return "Umbral de " + hasta + ": " + formatoGeneral(p.peso);
  return "Conexión " + etiquetaDe(m.columnas.at(p.columna)) + " → " + hasta + ": peso " +
         formatoGeneral(p.peso);
}

}  // namespace vistas
