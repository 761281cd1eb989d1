// The training kernel for networks made of fully connected layers: the inputs, then
// layers each of whose neurons reads every neuron of the layer before in order, the
// last layer being the outputs. It lays each layer's weights out as
// [group of neurons][source][neuron of the group], so that one 256-bit register holds
// the running sums of four neurons (a 512-bit one eight, where the processor has them)
// and several registers of sums are formed at once;
// a pattern's weight change shares one sweep with the next pattern's forward pass,
// and the backward pass reads the weights four sources at a time. Large layers are
// shared among persistent worker threads by groups of neurons.
//
// Every neuron still adds its own terms in run order and every float is rounded where
// the plain arithmetic rounds it, so the results are those of the plain scalar
// rendering to the last bit. The vector code is compiled for AVX2 and FMA; prepara
// refuses a network when the processor lacks them.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "plugin/estado/EstadoCompacto.h"
#include "plugin/nucleos/NucleoEntrenamiento.h"

namespace gradel {

class Cuadrilla;

class NucleoCapas final : public NucleoEntrenamiento {
 public:
  // A kernel working on 'estado', which it never owns.
  explicit NucleoCapas(EstadoCompacto& estado);
  ~NucleoCapas() override;
  NucleoCapas(const NucleoCapas&) = delete;
  NucleoCapas& operator=(const NucleoCapas&) = delete;

  // True when the ordered state is a network of fully connected layers this kernel
  // runs on this processor; it then lays the weights out in groups of eight where
  // 512-bit vectors are allowed (else of four), sizes its scratch and starts
  // hilos - 1 workers (0: as GRADEL_HILOS says, else one per core at hand, at most
  // kMaxHilos), which share every layer of at least 'minimo' connections. False
  // leaves the state as it was and the kernel idle.
  bool prepara(unsigned hilos, std::uint32_t minimo = kMinimoParaHilos);
  // Forward pass over the non-input positions; entradas may be null.
  void propaga(const float* entradas) override;
  // Backward pass against the targets of the output positions.
  void bpropaga(const float* objetivo) override;
  // One learning step on every weight and threshold (thresholds marked fixed stay).
  void cambiaPesos() override;
  // One online pass over the rows (inputs, then targets); the mean root error and
  // the largest output error met, a NaN or infinity carried through.
  void iteracion(const float* filas, std::uint16_t numPatrones, std::uint16_t tamPatrones,
                 float& rms, float& max) override;

  // Stops the workers and leaves the kernel idle, until the next prepara.
  void suelta();
  // The threads that train, this one included (1 without workers).
  unsigned hilos() const override;
  // Connections a layer needs before workers share it: fewer, and the threads would
  // wait on each other longer than they save.
  static constexpr std::uint32_t kMinimoParaHilos = 20000;
  // The most threads the automatic count gives. Each pattern of a large layer costs a
  // fork and a join whose trips between cores do not shrink with more workers, and the
  // slowest share sets the pace: 200-200-10's 25 groups of eight go at most four to a
  // thread from seven threads on (five with five or six). On a 15-core machine seven
  // trained it 4 to 11 % faster than six and about 10 % faster than four; eight, no
  // faster again, stalled under load when a spinning worker lost its core.
  static constexpr unsigned kMaxHilos = 7;

  // Neurons side by side in a group; the narrower ones end a layer.
  struct Grupo {
    std::uint16_t primera;  // position of its first neuron
    std::uint8_t ancho;     // 8 (on 512-bit vectors), 4, 2 or 1 neurons
    bool logisticos;        // every neuron runs funcSigmoide and derivSigmoide
    bool umbralesLibres;    // no neuron keeps a fixed threshold
    std::uint32_t base;     // place of its first weight (connection (d, k): base + k x ancho + lane)
  };
  // A fully connected layer and what its loops need.
  struct Capa {
    std::uint16_t primera, tam;         // its neurons
    std::uint16_t fuente, numFuentes;   // the layer it reads
    std::uint16_t primerGrupo, grupos;  // in Grupos
    std::uint16_t anchos;  // wide groups (of Ancho); then at most one of 4 (when Ancho
                           // is 8), one of 2 and one of 1
    std::uint32_t base;    // index of its first connection
    unsigned partes;       // threads that share its sweeps (1: none)
  };

  // What a sweep up a layer does: the forward pass, the learning step, or the step of
  // the pattern before together with the forward pass of the next.
  enum class Paso { Adelante, Cambio, Fusionado };

 private:
  bool reconoceCapas();
  unsigned reparteCapas(unsigned hilos, std::uint32_t minimo);
  void agrupa(Capa& capa, bool porPaginas, std::size_t& lugares);
  void disponePesos(std::size_t lugares);
  void arrancaHilos(unsigned usados);

  // The layer's sweep for the threads' part 'parte' of 'partes'.
  void barreCapa(const Capa& capa, Paso paso, unsigned parte, unsigned partes);
  void barre(Paso paso);
  // The layer's error terms times Eta, and as doubles (x 1, the same value).
  void erroresPorEta(const Capa& capa);
  void erroresDobles(const Capa& capa);
  void atrasCapa(const Capa& capa, unsigned parte, unsigned partes);
  void atras();
  void erroresDeSalida(const float* objetivo);
  void avanzaFusionado(const float* entradas);

  EstadoCompacto& Estado;
  // The width of the wide groups: 8 on 512-bit vectors, else 4.
  std::size_t Ancho = 4;
  std::vector<Capa> Capas;
  std::vector<Grupo> Grupos;
  // Per neuron: error x Eta, as the learning step multiplies it, and the error term
  // as a double, as the backward pass reads it.
  std::vector<double> errorPorEta, errorDoble;
  // Per neuron: 1 when its derivative is derivSigmoide, which the backward pass
  // computes in vector form.
  std::vector<std::uint8_t> derivadaLogistica;
  // The outputs of the pattern before, while a fused sweep computes the next ones;
  // swapped with the state's outputs, so sized like them.
  std::vector<double> salidaPrevia;
  // Where the sweeps of the current step read their sources: before and now.
  const double* fuentesPrevias = nullptr;
  const double* fuentesNuevas = nullptr;
  // Workers for the large layers; null when this thread trains alone.
  std::unique_ptr<Cuadrilla> Trabajadores;
  bool Preparado = false;
};

}  // namespace gradel
