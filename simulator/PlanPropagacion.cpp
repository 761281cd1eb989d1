/*
 * Copies an ordered network into arrays that vector registers can read straight through, then runs
 * passes over them. preparaPlan cuts the neurons after the inputs into runs with equal sources;
 * propagaConPlan takes the runs in order, each reading from Plan::valores what the inputs and
 * earlier runs left there. Weights and thresholds are copies, so a change in the network reaches
 * the vector pass only through a new plan.
 */
#include "PlanPropagacion.h"

#include <cmath>

#include "Kelto.h"
#include "VectoresSimulacion.h"

namespace simulacion {

namespace {

// Neurons a and b take the same sources in the same order.
bool mismasFuentes(const NeuronaSim* neuronas, const ConexionSim* conexiones, std::uint16_t a,
                   std::uint16_t b) {
  const NeuronaSim& na = neuronas[a];
  const NeuronaSim& nb = neuronas[b];
  if (na.nConexionesEnt != nb.nConexionesEnt) return false;
  for (std::uint16_t k = 0; k < na.nConexionesEnt; ++k)
    if (conexiones[na.apunConexionesEnt + k].getDesde() != conexiones[nb.apunConexionesEnt + k].getDesde())
      return false;
  return true;
}

}  // namespace

std::vector<int> anchosDeGrupos(std::uint16_t n, int ancho) {
  // Fifteen neurons at width 8 give 8, 4, 2, 1; five at width 2 give 2, 2, 1.
  std::vector<int> anchos(n / ancho, ancho);
  int resto = n % ancho;
  for (int a : {4, 2, 1})
    if (a < ancho && resto >= a) {
      anchos.push_back(a);
      resto -= a;
    }
  return anchos;
}

int anchoDelTramo(std::uint16_t n, int ancho) { return n <= 16 ? 2 : ancho; }

Plan preparaPlan(const NeuronaSim* neuronas, std::uint16_t numNeuronas, std::uint16_t numEntradas,
                 const ConexionSim* conexiones, int ancho) {
  Plan plan;
  plan.ancho = ancho;
  plan.umbrales.assign(numNeuronas, 0.0);
  plan.valores.assign(numNeuronas, 0.0);
  for (std::uint16_t p = numEntradas; p < numNeuronas;) {
    Tramo t;
    t.primera = p;
    t.numFuentes = neuronas[p].nConexionesEnt;
    t.fuentes = std::uint32_t(plan.fuentes.size());
    t.pesos = std::uint32_t(plan.pesos.size());
    t.logisticos = true;
    std::uint16_t fin = p;
    // The first comparison sets p against itself and holds, so fin always moves past p and the
    // outer loop ends even when no two neurons share their sources.
    while (fin < numNeuronas && mismasFuentes(neuronas, conexiones, p, fin)) {
      plan.umbrales[fin] = neuronas[fin].getUmbral();
      t.logisticos = t.logisticos && neuronas[fin].funcTransf == funcSigmoide;
      ++fin;
    }
    t.cuantas = std::uint16_t(fin - p);
    t.ancho = anchoDelTramo(t.cuantas, ancho);
    for (std::uint16_t k = 0; k < t.numFuentes; ++k)
      plan.fuentes.push_back(conexiones[neuronas[p].apunConexionesEnt + k].getDesde());
    std::uint16_t primeraDelGrupo = p;
    for (int a : anchosDeGrupos(t.cuantas, t.ancho)) {
      // Sources outside, lanes inside, so that the weights one register needs lie together.
      // Neurons A, B, C with two sources, in groups of 2 and 1, are stored A0 B0 A1 B1 C0 C1: C
      // starts at 2 x 2 = 4.
      for (std::uint16_t k = 0; k < t.numFuentes; ++k)
        for (int j = 0; j < a; ++j) {
          const NeuronaSim& n = neuronas[primeraDelGrupo + j];
          plan.pesos.push_back(conexiones[n.apunConexionesEnt + k].getPeso());
        }
      primeraDelGrupo = std::uint16_t(primeraDelGrupo + a);
    }
    plan.tramos.push_back(t);
    p = fin;
  }
  return plan;
}

void propagaTramo(Plan& plan, const Tramo& t) {
  double* valores = plan.valores.data();
  // Results go into the same array the sources are read from. They do not collide, because the
  // sources stand before the run's first neuron.
  const VistaTramo v{plan.fuentes.data() + t.fuentes, plan.pesos.data() + t.pesos,
                     plan.umbrales.data() + t.primera, valores, valores + t.primera, t.cuantas,
                     t.numFuentes, t.logisticos, t.ancho};
  if (plan.ancho == 8) propagaTramo512(v);
  else propagaTramo256(v);
}

void propagaConPlan(Plan& plan, NeuronaSim* neuronas, const ConexionSim* conexiones,
                    std::uint16_t numEntradas, const float* vector) {
  tomaEntradas(plan, neuronas, numEntradas, vector);
  double* valores = plan.valores.data();
  for (const Tramo& t : plan.tramos) {
    propagaTramo(plan, t);
    // On false the loop below redoes the whole run from its first neuron, which is possible
    // because valores still holds the pass's results.
    if (entregaSalidas(plan, t, neuronas)) continue;
    for (std::uint16_t p = t.primera; p < t.primera + t.cuantas; ++p) {
      NeuronaSim& n = neuronas[p];
      float y = t.logisticos ? float(valores[p]) : n.funcTransf(float(valores[p]));
      // Which of two NaNs an addition keeps, and so the sign a NaN output shows, is
      // the choice of the compiled plain pass: a NaN is that pass's own result.
      if (std::isnan(y)) y = salidaCalculada(neuronas, conexiones, p);
      n.salida = y;
      // Later runs read their sources here, so the argument must give way to the output.
      valores[p] = y;
    }
  }
}

}  // namespace simulacion
