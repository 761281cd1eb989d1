// The gradient of a batch iteration: every pattern passed forward and backward with
// the same weights, and the products of error term and source output summed per
// weight (and the error terms per threshold) in the fixed order of OrdenSumas.h.
// Patterns travel up to kCarriles at a time, side by side, and the stripes are shared out
// among worker threads; neither changes a bit of the result.
//
// Each neuron's incoming connections are one run of the ordered state's connection
// array; consecutive neurons with the same sources (a layer) are swept together
// (TramosPorLotes.h), and the slopes of a batch of up to kGruposTanda groups are summed
// weight pair by weight pair with the partials in registers (AcumulaPorLotes.h).
//
// Outputs, error terms and both error measures are those of Gradel's forward and
// backward pass, to the last bit: the same network state gives the same errorRMS and
// errorMAX whichever algorithm trains it.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "plugin/estado/EstadoCompacto.h"
#include "plugin/nucleos/Cuadrilla.h"
#include "plugin/porlotes/TramosPorLotes.h"

namespace gradel {

class GradientePorLotes {
 public:
  // Bound to one state for life.
  explicit GradientePorLotes(EstadoCompacto& estado) : Estado(estado) {}
  GradientePorLotes(const GradientePorLotes&) = delete;
  GradientePorLotes& operator=(const GradientePorLotes&) = delete;

  // Sizes the scratch for the ordered state (puts its weights in array order) and
  // starts 'hilos' threads in all (0: one per core at hand, at most four; 1: none
  // beside the caller). Throws std::bad_alloc.
  void prepara(unsigned hilos = 0);
  // The threads that compute, the calling one included.
  unsigned hilos() const { return Trabajo ? Trabajo->hilos() : 1; }

  // Passes the rows (inputs, then targets) forward and backward; suma() then holds
  // the summed slopes and rms, max the errors as Gradel's iteration reports them.
  void calcula(const float* filas, std::uint16_t numPatrones, std::uint16_t tamPatrones,
               float& rms, float& max);
  // Per connection index k at k, per threshold of position i at NumConexiones + i: the
  // sum over patterns of error term times source output (of the error term).
  const std::vector<double>& suma() const { return Suma; }

 private:
  // One thread's scratch: outputs and error terms per neuron and lane of the group
  // passing; the runs' source pairs and the doubled error quads of each group of a
  // batch; the stripe's partial sums per weight and threshold.
  struct Borrador {
    std::vector<double> salida, error, pares, errorDoble, parcial;
  };
  void calculaFranja(unsigned f, Borrador& b);
  // One group forward and backward.
  void pasaGrupo(Borrador& b, std::size_t primero, unsigned carriles, unsigned cuantos);
  // Its source pairs and doubled error quads into the batch's place 'grupo'.
  void copiaGrupo(Borrador& b, unsigned grupo, unsigned carriles);
  void cargaGrupo(Borrador& b, std::size_t primero, unsigned carriles, unsigned cuantos);
  void atras(double* s, double* err, std::size_t primero, unsigned carriles, unsigned cuantos) const;
  void midePatrones(const Borrador& b, std::size_t primero, unsigned carriles, unsigned cuantos);

  EstadoCompacto& Estado;
  std::vector<Borrador> Borradores;
  std::vector<TramoPorLotes> Tramos;  // the forward sweep's runs of neurons
  TramosAtras Atras;                  // and the backward sweep's
  std::vector<std::size_t> InicioPares;  // each run's first source pair in a group's copy
  std::size_t PasoError = 0, PasoPares = 0;  // a group's share of errorDoble and pares
  std::unique_ptr<Cuadrilla> Trabajo;
  std::vector<double> Franjas;  // kFranjas rows of one sum per weight and threshold
  std::vector<double> Suma;
  std::vector<float> RmsPatron, MaxPatron;
  // The rows of the call running.
  const float* Filas = nullptr;
  std::size_t NumPatrones = 0, TamPatrones = 0;
  bool Vectores = false;  // the sweeps compiled for 256-bit vectors run
};

}  // namespace gradel
