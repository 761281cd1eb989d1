// Online back-propagation on the ordered network. Every product and sum is formed
// in double; whatever is stored in a float (outputs, error terms, momentum
// memories and the running sums) is rounded to float at that point.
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
  if (entradas != nullptr)
    for (std::uint16_t i = 0; i < NumEntradas; ++i) Neuronas[i].salida = entradas[i];
  for (std::uint16_t i = NumEntradas; i < NumNeuronas; ++i) {
    NeuronaEnt& n = Neuronas[i];
    const ConexionEnt* c = Conexiones.get() + n.apunConexionesEnt;
    float suma = 0.0f;
    for (std::uint16_t k = 0; k < n.nConexionesEnt; ++k)
      suma = acumula(suma, Neuronas[c[k].getDesde()].salida, c[k].getPeso());
    n.salida = n.funcTransf(static_cast<float>(double(suma) + n.getUmbral()));
  }
}

void RedNeuEntBP::Bpropaga(const float* objetivo) {
  std::uint16_t base = primeraSalida();
  for (std::uint16_t p = base; p < NumNeuronas; ++p) {
    NeuronaEnt& n = Neuronas[p];
    n.error = static_cast<float>(double(n.funcDeri(n.salida)) *
                                 (double(objetivo[p - base]) - double(n.salida)));
  }
  for (std::uint16_t i = base; i-- > NumEntradas;) {
    NeuronaEnt& n = Neuronas[i];
    const std::uint16_t* indice = ConexionesHasta.get() + n.apunConexionesSal;
    float suma = 0.0f;
    for (std::uint16_t k = 0; k < n.nConexionesSal; ++k) {
      const ConexionEnt& c = Conexiones[indice[k]];
      suma = acumula(suma, Neuronas[c.getHasta()].error, c.getPeso());
    }
    n.error = static_cast<float>(double(n.funcDeri(n.salida)) * double(suma));
  }
}

void RedNeuEntBP::cambiaPesos() {
  const double eta = Eta, alpha = Alpha;
  for (std::uint16_t k = 0; k < NumConexiones; ++k) {
    ConexionEnt& c = Conexiones[k];
    if (c.getFija() != 0) continue;
    float delta = static_cast<float>(double(Neuronas[c.getHasta()].error) * eta *
                                         double(Neuronas[c.getDesde()].salida) +
                                     double(c.anterior) * alpha);
    c.putPeso(c.getPeso() + double(delta));
    c.anterior = delta;
  }
  for (std::uint16_t i = NumEntradas; i < NumNeuronas; ++i) {
    NeuronaEnt& n = Neuronas[i];
    if (n.getFijoUmbral() != 0) continue;
    float delta = static_cast<float>(double(n.error) * eta + double(n.anterior) * alpha);
    n.putUmbral(n.getUmbral() + double(delta));
    n.anterior = delta;
  }
}

void RedNeuEntBP::inicializaPesos() {
  std::mt19937 generador(static_cast<std::mt19937::result_type>(std::time(nullptr)));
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
  std::uint16_t base = primeraSalida();
  float suma = 0.0f;
  for (std::uint16_t p = base; p < NumNeuronas; ++p) {
    float d = static_cast<float>(double(objetivo[p - base]) - double(Neuronas[p].salida));
    suma = acumula(suma, d, d);
  }
  return static_cast<float>(std::sqrt(double(suma) / 2.0));
}

float RedNeuEntBP::errorRMS() const {
  float suma = 0.0f;
  for (std::uint16_t p = primeraSalida(); p < NumNeuronas; ++p)
    suma = acumula(suma, Neuronas[p].error, Neuronas[p].error);
  return static_cast<float>(double(suma) / 2.0);
}

float RedNeuEntBP::errorMAX(const float* objetivo) const {
  std::uint16_t base = primeraSalida();
  float m = 0.0f;
  for (std::uint16_t p = base; p < NumNeuronas; ++p) {
    float d =
        static_cast<float>(std::fabs(double(objetivo[p - base]) - double(Neuronas[p].salida)));
    if (d > m) m = d;
  }
  return m;
}
