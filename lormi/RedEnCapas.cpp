/*
 * Turns a shape and a list of activations into a fully connected layered network in memory.
 * leeForma and leeActivaciones parse the text into the layer sizes and codes that a FormaRed
 * carries. construyeRedEnCapas checks the number of connections, has disponeEnColumnas place the
 * neurons, then adds the neurons and after them the connections. All random values come from one
 * generator seeded by the FormaRed, so the order of the draws is part of the result: changing it
 * gives a different network for the same seed.
 */
#include "lormi/RedEnCapas.h"

#include <charconv>
#include <cmath>
#include <random>

#include "lormi/Argumentos.h"
#include "core/GRILLA.h"

namespace lormi {

namespace {

// Leaves 'codigo' untouched when the name is unknown.
bool codigoActivacion(const std::string& nombre, std::uint16_t& codigo) {
  if (nombre == "logistica" || nombre == "logística" || nombre == "sigmoide") codigo = FunLogistica;
  else if (nombre == "tangh" || nombre == "tanh") codigo = FunTangh;
  else if (nombre == "lineal") codigo = FunLineal;
  else return false;
  return true;
}

// A value in [-amplitud, amplitud] from the generator's next 32 bits, computed the
// same way on every platform (the standard distributions are not).
double aleatorio(std::mt19937& generador, double amplitud) {
  // Dividing by 2^32 puts u in [0, 1), so the upper end is never reached: a draw of 2^31 gives u =
  // 0.5 and a value of 0.
  const double u = double(generador()) / 4294967296.0;
  return amplitud * (2.0 * u - 1.0);
}

}  // namespace

Fallo leeForma(const std::string& texto, std::vector<std::uint16_t>& capas) {
  capas.clear();
  for (const std::string& parte : parteEn(texto, '-')) {
    unsigned n = 0;
    auto [fin, ec] = std::from_chars(parte.data(), parte.data() + parte.size(), n);
    // from_chars stops at the first character that is not a digit, so 'fin' must be at the end for
    // "4x" to be refused. Values too large for an unsigned come back through 'ec'.
    if (parte.empty() || ec != std::errc() || fin != parte.data() + parte.size() || n < 1 ||
        n > kCeldasGrilla)
      return falla(Salida::Uso, "la forma «" + texto +
                                    "» no es válida: se esperan capas de 1 a 900 neuronas "
                                    "separadas por guiones, como 4-6-3");
    capas.push_back(static_cast<std::uint16_t>(n));
  }
  if (capas.size() < 2)
    return falla(Salida::Uso, "la forma «" + texto + "» necesita al menos dos capas, como 4-3");
  return bien();
}

Fallo leeActivaciones(const std::string& texto, std::size_t capasCalculadas,
                      std::vector<std::uint16_t>& codigos) {
  codigos.clear();
  for (const std::string& nombre : parteEn(texto, ',')) {
    std::uint16_t codigo = 0;
    if (!codigoActivacion(nombre, codigo))
      return falla(Salida::Uso, "función de activación desconocida: «" + nombre +
                                    "» (use logistica, tangh o lineal)");
    codigos.push_back(codigo);
  }
  // A single name is repeated for every computed layer. For 4-6-3, "tangh" becomes two codes, and
  // a list must have exactly two names.
  if (codigos.size() == 1) codigos.assign(capasCalculadas, codigos.front());
  if (codigos.size() != capasCalculadas)
    return falla(Salida::Uso, "--activacion da " + std::to_string(codigos.size()) +
                                  " funciones y la red tiene " + std::to_string(capasCalculadas) +
                                  " capas después de las entradas: dé una o una por capa");
  return bien();
}

Fallo disponeEnColumnas(const std::vector<std::uint16_t>& capas, std::vector<PosGrilla>& celdas) {
  std::vector<int> columnas;
  int usadas = 0;
  for (std::uint16_t n : capas) {
    // Rounds up: 30 neurons take one column and 31 take two.
    columnas.push_back((n + kLadoGrilla - 1) / kLadoGrilla);
    usadas += columnas.back();
  }
  if (usadas > kLadoGrilla)
    return falla(Salida::Uso, "la red no cabe en la grilla de 30 x 30: sus capas necesitan " +
                                  std::to_string(usadas) + " columnas de 30 neuronas");
  // The free columns become the margins and the gaps between layers, evenly.
  const int libres = kLadoGrilla - usadas;
  const int huecos = static_cast<int>(capas.size()) + 1;
  // Subtracting rounded-down multiples makes the gaps add up exactly to 'libres'. For 4-6-3, 27
  // free columns in 4 gaps give 6, 7, 7 and 7, which puts the layers in columns 6, 14 and 22.
  auto hueco = [&](int i) { return (i + 1) * libres / huecos - i * libres / huecos; };
  celdas.clear();
  int x = hueco(0);
  for (std::size_t c = 0; c < capas.size(); ++c) {
    const int filas = (capas[c] + columnas[c] - 1) / columnas[c];
    // Neurons are set on alternate rows while they fit, up to 15 rows (29 cells); from 16 rows on
    // they are adjacent. A layer of 6 starts at row (30 - 11) / 2 = 9 and ends at row 19.
    const int paso = (filas - 1) * 2 + 1 <= kLadoGrilla ? 2 : 1;
    const int arriba = (kLadoGrilla - ((filas - 1) * paso + 1)) / 2;
    for (int j = 0; j < capas[c]; ++j)
      celdas.push_back(PosGrilla{static_cast<std::int16_t>(x + j / filas),
                                 static_cast<std::int16_t>(arriba + (j % filas) * paso)});
    x += columnas[c] + hueco(static_cast<int>(c) + 1);
  }
  return bien();
}

double amplitudDe(const FormaRed& forma, std::uint16_t entradas) {
  // Zero inputs fall back to the fixed amplitude, which avoids dividing by zero. With
  // 'porEntradas', 100 inputs give 0.1.
  if (!forma.porEntradas || entradas == 0) return forma.amplitud;
  return 1.0 / std::sqrt(double(entradas));
}

Fallo construyeRedEnCapas(const FormaRed& forma, RedEnMemoria& red) {
  // Summed in 64 bits because two layers alone can pass the limit: 256-256 already needs 65536
  // connections.
  std::uint64_t conexiones = 0;
  for (std::size_t c = 1; c < forma.capas.size(); ++c)
    conexiones += std::uint64_t(forma.capas[c - 1]) * forma.capas[c];
  if (conexiones > UINT16_MAX)
    return falla(Salida::Uso, "la red tendría " + std::to_string(conexiones) +
                                  " conexiones y un archivo de red admite 65535");
  std::vector<PosGrilla> celdas;
  if (Fallo f = disponeEnColumnas(forma.capas, celdas); !f.ok()) return f;

  std::mt19937 generador(forma.semilla);
  // The caller's network is replaced only after both checks have passed, so a failure leaves it as
  // it was.
  red = RedEnMemoria{};
  std::vector<std::uint16_t> primera;  // the ID of each layer's first neuron
  std::uint16_t id = 1;
  for (std::size_t c = 0; c < forma.capas.size(); ++c) {
    primera.push_back(id);
    const bool ultima = c + 1 == forma.capas.size();
    const std::uint16_t tipo = c == 0 ? NeuEntrada : ultima ? NeuSalida : NeuOculta;
    // Inputs take a fixed code and a zero threshold without drawing a number. 'activaciones' must
    // hold one code for each later layer, as it is indexed without a check.
    const std::uint16_t activacion = c == 0 ? std::uint16_t{FunLogistica} : forma.activaciones[c - 1];
    for (std::uint16_t k = 0; k < forma.capas[c]; ++k, ++id) {
      const double umbral = c == 0 ? 0.0 : aleatorio(generador, amplitudDe(forma, forma.capas[c - 1]));
      red.add(Neurona(id, umbral, tipo, activacion, celdas[id - 1]));
    }
  }
  // Connections need the first IDs of both layers, hence the second pass; for 4-6-3 'primera'
  // holds 1, 5 and 11. They are added grouped by destination: 1 to 4 into neuron 5, then 1 to 4
  // into neuron 6.
  for (std::size_t c = 1; c < forma.capas.size(); ++c) {
    const double amplitud = amplitudDe(forma, forma.capas[c - 1]);
    for (std::uint16_t d = 0; d < forma.capas[c]; ++d)
      for (std::uint16_t f = 0; f < forma.capas[c - 1]; ++f)
        red.add(Conexion(static_cast<std::uint16_t>(primera[c - 1] + f),
                         static_cast<std::uint16_t>(primera[c] + d),
                         aleatorio(generador, amplitud), 0));
  }
  return bien();
}

}  // namespace lormi
