// Online back-propagation on the ordered network, run on its flat learning state
// (EstadoCompacto). Every product and sum is formed in double; whatever is stored
// in a float (outputs, error terms, momentum memories and the running sums) is
// rounded to float at that point.
#include <cmath>
#include <ctime>
#include <random>

#include "RedNeuEntBP.h"

namespace {

// sum + a x b with the product and the addition in double, rounded to float.
inline float acumula(float suma, double a, double b) {
  return static_cast<float>(double(suma) + a * b);
}

}  // namespace

void RedNeuEntBP::propaga(const float* entradas) {
  compacto().propaga(entradas, NumEntradas);
  ObjetosVigentes = false;
}

void RedNeuEntBP::Bpropaga(const float* objetivo) {
  compacto().bpropaga(objetivo, NumEntradas, NumSalidas);
  ObjetosVigentes = false;
}

void RedNeuEntBP::cambiaPesos() {
  compacto().cambiaPesos(NumEntradas, Eta, Alpha);
  ObjetosVigentes = false;
}

void RedNeuEntBP::inicializaPesos() {
  inicializaPesos(static_cast<std::uint32_t>(std::time(nullptr)));
}

void RedNeuEntBP::inicializaPesos(std::uint32_t semilla) {
  modificaObjetos();
  std::mt19937 generador(semilla);
  std::uniform_int_distribution<int> r(0, 32767);
  auto aleatorio = [&] { return 1.0 - double(r(generador)) * 2.0 / 32767.0; };
  for (std::uint16_t k = 0; k < NumConexiones; ++k) {
    ConexionEnt& c = Conexiones[k];
    if (c.getFija() != 0) continue;
    c.putPeso(aleatorio());
    c.anterior = 0.0f;
  }
  for (std::uint16_t i = NumEntradas; i < NumNeuronas; ++i) {
    NeuronaEnt& n = Neuronas[i];
    if (n.getFijoUmbral() != 0) continue;
    n.putUmbral(aleatorio());
    n.anterior = 0.0f;
  }
}

float RedNeuEntBP::errorRMS(const float* objetivo) const {
  return compacto().errorRMS(objetivo, NumSalidas);
}

float RedNeuEntBP::errorRMS() const {
  const EstadoCompacto& e = compacto();
  float suma = 0.0f;
  for (std::uint16_t p = primeraSalida(); p < NumNeuronas; ++p)
    suma = acumula(suma, e.error[p], e.error[p]);
  return static_cast<float>(double(suma) / 2.0);
}

float RedNeuEntBP::errorMAX(const float* objetivo) const {
  return compacto().errorMAX(objetivo, NumSalidas);
}
