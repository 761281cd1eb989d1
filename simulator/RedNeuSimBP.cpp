#include <vector>

#include "Kelto.h"

RedNeuSimBP::~RedNeuSimBP() = default;

void RedNeuSimBP::intercambiaYRegistra(std::uint16_t a, std::uint16_t b, std::uint16_t* iden) {
  intercambiar(a, b);
  iden[Neuronas[a].getID()] = a;
  iden[Neuronas[b].getID()] = b;
}

void RedNeuSimBP::separaEntradasYSalidas(std::uint16_t* iden) {
  for (std::uint16_t m = 0; m < NumNeuronas; ++m)
    if (Neuronas[m].getTipo() == NeuEntrada) intercambiaYRegistra(NumEntradas++, m, iden);
  for (int l = NumNeuronas - 1; l >= 0; --l) {
    if (Neuronas[l].getTipo() != NeuSalida) continue;
    ++NumSalidas;
    intercambiaYRegistra(static_cast<std::uint16_t>(NumNeuronas - NumSalidas),
                         static_cast<std::uint16_t>(l), iden);
  }
}

bool RedNeuSimBP::ordenaOcultas(std::uint16_t* iden) {
  std::vector<char> visitada(NumNeuronas + 1u);
  for (int m = NumEntradas; m < NumNeuronas - NumSalidas; ++m) {
    const auto posicion = static_cast<std::uint16_t>(m);
    std::fill(visitada.begin(), visitada.end(), 0);
    // Pulling the same neuron forward twice for one position means it depends on
    // itself through the neurons pulled in between.
    for (std::uint16_t t = verifica(posicion, iden); t != 0xFFFF; t = verifica(posicion, iden)) {
      char& marca = visitada[Neuronas[t].getID()];
      if (marca) return false;
      marca = 1;
      intercambiaYRegistra(t, posicion, iden);
    }
  }
  return true;
}

bool RedNeuSimBP::quedaFuenteTardia(const std::uint16_t* iden) {
  // Pulling an output forward to feed a hidden neuron sends that hidden neuron
  // behind the outputs, where the hidden order never looks at it again. When it
  // is fed from its own position or later (itself, or a cycle through it), one
  // forward pass cannot evaluate it: the network is not a feed-forward one.
  for (std::uint16_t p = static_cast<std::uint16_t>(NumNeuronas - NumSalidas); p < NumNeuronas; ++p)
    if (Neuronas[p].getTipo() != NeuSalida && verifica(p, iden) != 0xFFFF) return true;
  return false;
}

std::uint16_t RedNeuSimBP::ordena() {
  if (!numeracionValida()) return 1;
  rangosEntrada();
  std::vector<std::uint16_t> iden(NumNeuronas + 1u, 0);
  for (std::uint32_t k = 1; k <= NumNeuronas; ++k) iden[k] = static_cast<std::uint16_t>(k - 1);
  NumEntradas = NumSalidas = 0;
  separaEntradasYSalidas(iden.data());
  if (NumEntradas + NumSalidas < NumNeuronas && !ordenaOcultas(iden.data())) return 1;
  if (quedaFuenteTardia(iden.data())) return 1;
  for (std::uint16_t p = 0; p < NumNeuronas; ++p) {
    NeuronaSim& n = Neuronas[p];
    n.putID(static_cast<std::uint16_t>(iden[n.getID()] + 1));
  }
  conviertePosiciones(iden.data());
  return 0;
}

void RedNeuSimBP::propaga(float* vector) {
  if (vector != nullptr)
    for (std::uint16_t p = 0; p < NumEntradas; ++p) Neuronas[p].salida = vector[p];
  for (std::uint16_t p = NumEntradas; p < NumNeuronas; ++p) Neuronas[p].salida = calculaSalida(p);
}

void RedNeuSimBP::salidas(float* vector) {
  if (vector == nullptr) return;
  for (std::uint16_t k = 0; k < NumSalidas; ++k)
    vector[k] = Neuronas[NumNeuronas - NumSalidas + k].salida;
}
