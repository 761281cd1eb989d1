#include "lormi/Importacion.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <random>
#include <set>

#include "lormi/Argumentos.h"
#include "lormi/TextoCorto.h"

namespace lormi {

namespace {

bool natural(const std::string& texto, std::size_t& valor) {
  auto [fin, ec] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
  return !texto.empty() && ec == std::errc() && fin == texto.data() + texto.size();
}

std::string nombreColumna(const TablaDatos& tabla, std::size_t columna) {
  std::string nombre = "columna " + std::to_string(columna + 1);
  if (columna < tabla.cabecera.size() && !tabla.cabecera[columna].empty())
    nombre += " (" + tabla.cabecera[columna] + ")";
  return nombre;
}

// A column by number (from 1) or by its header name.
bool columnaDe(const std::string& texto, const TablaDatos& tabla, std::size_t ancho,
               std::size_t& columna) {
  if (natural(texto, columna)) {
    if (columna < 1 || columna > ancho) return false;
    --columna;
    return true;
  }
  auto it = std::find(tabla.cabecera.begin(), tabla.cabecera.end(), texto);
  if (it == tabla.cabecera.end()) return false;
  columna = static_cast<std::size_t>(it - tabla.cabecera.begin());
  return true;
}

std::size_t anchoDe(const TablaDatos& tabla) {
  return tabla.filas.empty() ? tabla.cabecera.size() : tabla.filas.front().campos.size();
}

// A uniform integer in [0, n) from the generator's 32-bit outputs, the same on
// every platform (the standard distributions and shuffle are not).
std::uint32_t uniforme(std::mt19937& generador, std::uint32_t n) {
  const std::uint64_t rango = std::uint64_t(1) << 32;
  const std::uint64_t limite = rango - rango % n;
  for (;;) {
    const std::uint64_t r = generador();
    if (r < limite) return static_cast<std::uint32_t>(r % n);
  }
}

// The rows in the order they are split: the file's, or shuffled from the seed.
std::vector<std::size_t> ordenDeFilas(std::size_t n, const std::optional<std::uint32_t>& semilla) {
  std::vector<std::size_t> orden(n);
  for (std::size_t i = 0; i < n; ++i) orden[i] = i;
  if (!semilla) return orden;
  std::mt19937 generador(*semilla);
  for (std::size_t i = n; i > 1; --i)
    std::swap(orden[i - 1], orden[uniforme(generador, static_cast<std::uint32_t>(i))]);
  return orden;
}

// The rows, taken in 'orden', for training (true) or held out: with share q held
// out, position p is held out when the count floor(p q) steps up at it, so that the
// held-out rows spread evenly over the order.
std::vector<bool> paraEntrenar(std::size_t n, double fraccion) {
  const double q = 1.0 - fraccion;
  std::vector<bool> entrena(n, true);
  if (q <= 0.0) return entrena;
  for (std::size_t p = 0; p < n; ++p)
    entrena[p] = std::floor(double(p + 1) * q) <= std::floor(double(p) * q);
  return entrena;
}

// The numbers of one row: inputs, numeric targets, and the class label.
struct FilaLeida {
  std::vector<double> entradas, objetivos;
  std::string clase;
};

Fallo leeFila(const TablaDatos& tabla, const FilaDatos& fila, const std::string& archivo,
              const PlanImportacion& plan, FilaLeida& leida) {
  auto numero = [&](std::size_t columna, std::vector<double>& destino) {
    double v = 0;
    if (!numeroDeCampo(fila.campos[columna], tabla.comaDecimal, v))
      return falla(Salida::DatosInvalidos,
                   nombreColumna(tabla, columna) + ": «" + fila.campos[columna] +
                       "» no es un número" +
                       (fila.campos[columna].empty() ? " (el campo está vacío)" : ""),
                   archivo, fila.linea);
    destino.push_back(v);
    return bien();
  };
  for (std::size_t c : plan.entradas)
    if (Fallo f = numero(c, leida.entradas); !f.ok()) return f;
  for (std::size_t c : plan.objetivos)
    if (Fallo f = numero(c, leida.objetivos); !f.ok()) return f;
  if (plan.clase) leida.clase = fila.campos[*plan.clase];
  return bien();
}

// The class order: numbers by value, other labels alphabetically.
std::vector<std::string> clasesEncontradas(const std::vector<FilaLeida>& filas) {
  std::set<std::string> distintas;
  for (const FilaLeida& f : filas) distintas.insert(f.clase);
  std::vector<std::string> clases(distintas.begin(), distintas.end());
  double a = 0, b = 0;
  const bool numericas = std::all_of(clases.begin(), clases.end(),
                                     [&](const std::string& c) { return leeNumero(c, a); });
  if (numericas)
    std::stable_sort(clases.begin(), clases.end(), [&](const std::string& x, const std::string& y) {
      leeNumero(x, a);
      leeNumero(y, b);
      return a < b;
    });
  return clases;
}

// The minimum and maximum of 'columna' over the training rows, unless given.
Rango factorDe(const std::vector<FilaLeida>& filas, const std::vector<bool>& entrena,
               const std::vector<std::size_t>& orden, bool esEntrada, std::size_t indice) {
  Rango r{INFINITY, -INFINITY};
  for (std::size_t p = 0; p < orden.size(); ++p) {
    if (!entrena[p]) continue;
    const FilaLeida& f = filas[orden[p]];
    const double v = esEntrada ? f.entradas[indice] : f.objetivos[indice];
    r.bajo = std::min(r.bajo, v);
    r.alto = std::max(r.alto, v);
  }
  return r;
}

double escalado(double v, const Rango& factor, const Rango& destino) {
  if (!(factor.alto > factor.bajo)) return (destino.bajo + destino.alto) / 2.0;
  return destino.bajo + (v - factor.bajo) * (destino.alto - destino.bajo) / (factor.alto - factor.bajo);
}


}  // namespace

Fallo leeColumnas(const std::string& opcion, const std::string& texto, const TablaDatos& tabla,
                  std::vector<std::size_t>& columnas) {
  columnas.clear();
  const std::size_t ancho = anchoDe(tabla);
  auto mal = [&](const std::string& parte) {
    return falla(Salida::Uso, "--" + opcion + ": «" + parte + "» no es una columna de 1 a " +
                                  std::to_string(ancho) + " ni un nombre de la cabecera");
  };
  for (const std::string& parte : parteEn(texto, ',')) {
    std::size_t guion = parte.find('-');
    std::size_t a = 0, b = 0;
    if (guion != std::string::npos && natural(parte.substr(0, guion), a) &&
        natural(parte.substr(guion + 1), b)) {
      if (a < 1 || b > ancho || a > b) return mal(parte);
      for (std::size_t c = a; c <= b; ++c) columnas.push_back(c - 1);
      continue;
    }
    std::size_t c = 0;
    if (!columnaDe(parte, tabla, ancho, c)) return mal(parte);
    columnas.push_back(c);
  }
  return bien();
}

Fallo leeFactores(const std::string& texto, const TablaDatos& tabla,
                  std::map<std::size_t, Rango>& factores) {
  factores.clear();
  for (const std::string& parte : parteEn(texto, ',')) {
    const std::size_t igual = parte.find('=');
    const std::size_t dos = parte.find(':', igual == std::string::npos ? 0 : igual);
    std::size_t columna = 0;
    Rango r;
    if (igual == std::string::npos || dos == std::string::npos ||
        !columnaDe(parte.substr(0, igual), tabla, anchoDe(tabla), columna) ||
        !leeNumero(parte.substr(igual + 1, dos - igual - 1), r.bajo) ||
        !leeNumero(parte.substr(dos + 1), r.alto) || r.bajo > r.alto)
      return falla(Salida::Uso, "--factores: «" + parte +
                                    "» no es COLUMNA=MÍNIMO:MÁXIMO con MÍNIMO <= MÁXIMO");
    factores[columna] = r;
  }
  return bien();
}

std::string textoRango(const Rango& rango) {
  return textoCorto(rango.bajo) + ":" + textoCorto(rango.alto);
}

std::string textoFactores(const std::map<std::size_t, Rango>& factores) {
  std::string texto;
  for (const auto& [columna, r] : factores) {
    if (!texto.empty()) texto += ',';
    texto += std::to_string(columna + 1) + "=" + textoRango(r);
  }
  return texto;
}

Fallo importa(const TablaDatos& tabla, const std::string& archivo, const PlanImportacion& plan,
              Importados& resultado) {
  resultado = Importados{};
  std::vector<FilaLeida> filas(tabla.filas.size());
  for (std::size_t i = 0; i < tabla.filas.size(); ++i)
    if (Fallo f = leeFila(tabla, tabla.filas[i], archivo, plan, filas[i]); !f.ok()) return f;

  if (plan.clase) {
    resultado.clases = plan.clases.empty() ? clasesEncontradas(filas) : plan.clases;
    for (std::size_t i = 0; i < filas.size(); ++i)
      if (std::find(resultado.clases.begin(), resultado.clases.end(), filas[i].clase) ==
          resultado.clases.end())
        return falla(Salida::DatosInvalidos,
                     nombreColumna(tabla, *plan.clase) + ": la clase «" + filas[i].clase +
                         "» no está entre las dadas con --clases",
                     archivo, tabla.filas[i].linea);
  }

  const std::vector<std::size_t> orden = ordenDeFilas(filas.size(), plan.semilla);
  const std::vector<bool> entrena = paraEntrenar(filas.size(), plan.fraccion);

  // Scaling factors: given, or the minimum and maximum over the training rows.
  auto factor = [&](bool esEntrada, std::size_t indice, std::size_t columna) {
    auto dado = plan.factores.find(columna);
    Rango r = dado != plan.factores.end() ? dado->second
                                          : factorDe(filas, entrena, orden, esEntrada, indice);
    resultado.factores[columna] = r;
    if (!(r.alto > r.bajo)) resultado.constantes.push_back(columna);
    return r;
  };
  std::vector<Rango> factoresEntrada, factoresObjetivo;
  if (plan.escala)
    for (std::size_t k = 0; k < plan.entradas.size(); ++k)
      factoresEntrada.push_back(factor(true, k, plan.entradas[k]));
  if (plan.escalaObjetivos)
    for (std::size_t k = 0; k < plan.objetivos.size(); ++k)
      factoresObjetivo.push_back(factor(false, k, plan.objetivos[k]));

  for (std::size_t p = 0; p < orden.size(); ++p) {
    const FilaLeida& f = filas[orden[p]];
    const FilaDatos& origen = tabla.filas[orden[p]];
    std::vector<float> fila;
    auto agrega = [&](double v, std::size_t columna) {
      const float comoFloat = static_cast<float>(v);
      if (!std::isfinite(comoFloat))
        return falla(Salida::DatosInvalidos,
                     nombreColumna(tabla, columna) + ": «" + origen.campos[columna] +
                         "» no cabe en un número de precisión simple",
                     archivo, origen.linea);
      fila.push_back(comoFloat);
      return bien();
    };
    for (std::size_t k = 0; k < f.entradas.size(); ++k) {
      const double v = plan.escala ? escalado(f.entradas[k], factoresEntrada[k], *plan.escala)
                                   : f.entradas[k];
      if (Fallo e = agrega(v, plan.entradas[k]); !e.ok()) return e;
    }
    for (std::size_t k = 0; k < f.objetivos.size(); ++k) {
      const double v = plan.escalaObjetivos
                           ? escalado(f.objetivos[k], factoresObjetivo[k], *plan.escalaObjetivos)
                           : f.objetivos[k];
      if (Fallo e = agrega(v, plan.objetivos[k]); !e.ok()) return e;
    }
    for (const std::string& c : resultado.clases)
      fila.push_back(static_cast<float>(c == f.clase ? plan.valoresClase.alto : plan.valoresClase.bajo));
    (entrena[p] ? resultado.entrenamiento : resultado.generalizacion).push_back(std::move(fila));
  }
  return bien();
}

}  // namespace lormi
