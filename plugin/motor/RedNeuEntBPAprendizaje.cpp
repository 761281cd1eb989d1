// Online back-propagation on the ordered network: its kernel works on the flat
// state. Every product and sum is formed in double; whatever is stored in a float
// (outputs, error terms, momentum memories and the running sums) is rounded to
// float at that point.
#include <atomic>
#include <chrono>
#include <random>

#include "plugin/motor/RedNeuEntBP.h"

namespace gradel {

namespace {

// sum + a x b with the product and the addition in double, rounded to float.
inline float acumula(float suma, double a, double b) {
  return static_cast<float>(double(suma) + a * b);
}

// A generator seeded from the clock in nanoseconds and a count of the generators
// made: two initialisations never draw alike, even within one tick of a coarse clock.
std::mt19937 generadorDelReloj() {
  static std::atomic<std::uint32_t> hechos{0};
  const auto ns = static_cast<std::uint64_t>(
      std::chrono::system_clock::now().time_since_epoch() / std::chrono::nanoseconds(1));
  std::seed_seq semilla{std::uint32_t(ns), std::uint32_t(ns >> 32), hechos++};
  return std::mt19937(semilla);
}

}  // namespace

void RedNeuEntBP::propaga(const float* entradas) {
  if (!Ordenada) return;
  Activo->propaga(entradas);
}

void RedNeuEntBP::Bpropaga(const float* objetivo) {
  if (!Ordenada) return;
  Activo->bpropaga(objetivo);
}

void RedNeuEntBP::cambiaPesos() {
  if (!Ordenada) return;
  Activo->cambiaPesos();
}

void RedNeuEntBP::inicializaPesos() {
  std::mt19937 generador = generadorDelReloj();
  sorteaPesos(generador);
}

void RedNeuEntBP::inicializaPesos(std::uint32_t semilla) {
  std::mt19937 generador(semilla);
  sorteaPesos(generador);
}

void RedNeuEntBP::sorteaPesos(std::mt19937& generador) {
  std::uniform_int_distribution<int> r(0, 32767);
  auto aleatorio = [&] { return 1.0 - double(r(generador)) * 2.0 / 32767.0; };
  for (std::uint16_t k = 0; k < Estado.NumConexiones; ++k) {
    if (Estado.fija[k] != 0) continue;
    Estado.pesoDe(k) = aleatorio();
    Estado.anteriorDe(k) = 0.0f;
  }
  for (std::uint16_t i = Estado.NumEntradas; i < Estado.NumNeuronas; ++i) {
    if (Estado.fijoUmbral[i] != 0) continue;
    Estado.umbral[i] = aleatorio();
    Estado.anteriorUmbral[i] = 0.0f;
  }
}

float RedNeuEntBP::errorRMS(const float* objetivo) const { return Estado.errorRMS(objetivo); }

float RedNeuEntBP::errorRMS() const {
  float suma = 0.0f;
  for (std::uint16_t p = primeraSalida(); p < Estado.NumNeuronas; ++p)
    suma = acumula(suma, Estado.error[p], Estado.error[p]);
  return static_cast<float>(double(suma) / 2.0);
}

float RedNeuEntBP::errorMAX(const float* objetivo) const { return Estado.errorMAX(objetivo); }

}  // namespace gradel
