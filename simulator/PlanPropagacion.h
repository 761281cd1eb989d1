// The feed-forward pass of a simulation network laid out for vector registers.
//
// Each neuron's sum is a chain of additions, each rounded to a float before the next
// (sum = float(sum + source x weight), in double), so one neuron alone waits on every
// addition. Neurons that follow one another and are fed by the same sources in the
// same order (a layer) form a run, and the run's neurons go side by side in the
// lanes of the registers, several groups of lanes at once, each lane still adding
// its own neuron's terms in its own order: the results are the plain pass's to the
// last bit, on every path.
#pragma once

#include <cstdint>
#include <vector>

class NeuronaSim;
class ConexionSim;

namespace simulacion {

// Consecutive neurons fed by the same sources in the same order.
struct Tramo {
  std::uint16_t primera = 0;     // position of its first neuron
  std::uint16_t cuantas = 0;     // neurons in the run
  std::uint16_t numFuentes = 0;  // sources of each
  std::uint32_t fuentes = 0;     // where its sources' positions start in Plan::fuentes
  std::uint32_t pesos = 0;       // where its weights start in Plan::pesos
  bool logisticos = false;       // every neuron has the logistic function
  int ancho = 0;                 // lanes of its groups: the plan's, or 2 for a narrow run
};

// What one run's pass reads and writes. The run's neurons are cut into groups of
// lanes (see anchosDeGrupos); the group whose first neuron is the o-th of the run,
// 'a' lanes wide, holds the weight of its lane j from source k at
// pesos[o x numFuentes + a x k + j].
struct VistaTramo {
  const std::uint16_t* fuentes;
  const double* pesos;
  const double* umbrales;  // the run's neurons' thresholds, in order
  const double* valores;   // every neuron's output by position, the sources' among them
  double* salidas;         // where the run's results go, in order
  std::uint16_t cuantas;
  std::uint16_t numFuentes;
  bool logisticos;
  int ancho;
};

// The network prepared for the pass with groups 'ancho' lanes wide (4 or 8).
struct Plan {
  int ancho = 0;
  std::vector<Tramo> tramos;
  std::vector<std::uint16_t> fuentes;
  std::vector<double> pesos;
  std::vector<double> umbrales;
  std::vector<double> valores;
};

// The widths of the groups a run of n neurons is cut into for groups 'ancho' wide:
// whole groups, then at most one each of 4 (only when ancho is 8), 2 and 1 lanes.
std::vector<int> anchosDeGrupos(std::uint16_t n, int ancho);
// The lanes of the groups of a run of n neurons in a plan for groups 'ancho' wide.
// A narrow run in wide groups would be one or two long chains, each waiting on its
// own additions, and a wide register's round trip to float and back takes longer
// than a narrow one's: such a run goes in pairs, several chains side by side.
int anchoDelTramo(std::uint16_t n, int ancho);

// Lays out the neurons from numEntradas on, which stand after their sources.
Plan preparaPlan(const NeuronaSim* neuronas, std::uint16_t numNeuronas, std::uint16_t numEntradas,
                 const ConexionSim* conexiones, int ancho);

// One pass with the plan: the inputs' outputs from 'vector' when given (else as they
// stand), then every other neuron's. The plan must match the network.
void propagaConPlan(Plan& plan, NeuronaSim* neuronas, const ConexionSim* conexiones,
                    std::uint16_t numEntradas, const float* vector);

// The pass of run t of the plan, the registers chosen by the plan's width: its
// neurons' logistic outputs into Plan::valores when the run is all logistic, else
// their arguments, for each neuron's own function. The outputs of the run's sources
// must be in Plan::valores.
void propagaTramo(Plan& plan, const Tramo& t);

// The inputs' outputs into Plan::valores, first set from 'vector' when given.
void tomaEntradas(Plan& plan, NeuronaSim* neuronas, std::uint16_t numEntradas, const float* vector);

// After run t's pass, when the run is all logistic: each neuron's output from
// Plan::valores into the neuron. False, with some written or none, when the run is
// not all logistic or an output is NaN: those are the caller's to finish.
bool entregaSalidas(const Plan& plan, const Tramo& t, NeuronaSim* neuronas);

// A run's pass on 256-bit and on 512-bit registers: the pre-activation of every
// neuron of the run into 'valores', or its logistic output when all are logistic.
void propagaTramo256(const VistaTramo& v);
void propagaTramo512(const VistaTramo& v);

}  // namespace simulacion
