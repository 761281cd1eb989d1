#include "lormi/Argumentos.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace lormi {

namespace {

const Opcion kAyuda{"ayuda", 'h', false};

const Opcion* buscaLarga(std::span<const Opcion> opciones, const std::string& nombre) {
  // Help is matched before the caller's table, so an entry there with the same name would never be
  // found.
  if (nombre == kAyuda.largo) return &kAyuda;
  for (const Opcion& o : opciones)
    if (nombre == o.largo) return &o;
  return nullptr;
}

const Opcion* buscaCorta(std::span<const Opcion> opciones, char c) {
  if (c == kAyuda.corto) return &kAyuda;
  // A corto of 0 marks an option without a short form.
  for (const Opcion& o : opciones)
    if (o.corto != 0 && o.corto == c) return &o;
  return nullptr;
}

}  // namespace

Fallo Argumentos::analiza(const std::vector<std::string>& palabras,
                          std::span<const Opcion> opciones) {
  bool soloNombres = false;
  for (std::size_t i = 0; i < palabras.size(); ++i) {
    const std::string& p = palabras[i];
    if (soloNombres || p == "-" || p.empty() || p[0] != '-') {
      Nombres.push_back(p);
      continue;
    }
    if (p == "--") {
      soloNombres = true;
      continue;
    }
    const Opcion* o = nullptr;
    std::optional<std::string> pegado;
    std::string escrita;
    if (p.rfind("--", 0) == 0) {
      std::string nombre = p.substr(2);
      if (std::size_t igual = nombre.find('='); igual != std::string::npos) {
        pegado = nombre.substr(igual + 1);
        nombre.resize(igual);
      }
      o = buscaLarga(opciones, nombre);
      escrita = "--" + nombre;
    } else {
      o = p.size() == 2 ? buscaCorta(opciones, p[1]) : nullptr;
      escrita = p;
    }
    if (o == nullptr) return falla(Salida::Uso, "opción desconocida: " + escrita);
    if (!o->conValor) {
      if (pegado) return falla(Salida::Uso, "la opción " + escrita + " no lleva valor");
      Dadas[o->largo] = "";
      continue;
    }
    if (!pegado) {
      if (i + 1 == palabras.size())
        return falla(Salida::Uso, "falta el valor de la opción " + escrita);
      pegado = palabras[++i];
    }
    Dadas[o->largo] = *pegado;
    Todas[o->largo].push_back(*pegado);
  }
  return bien();
}

std::optional<std::string> Argumentos::valor(const std::string& largo) const {
  auto it = Dadas.find(largo);
  if (it == Dadas.end()) return std::nullopt;
  return it->second;
}

std::vector<std::string> parteEn(const std::string& texto, char separador) {
  std::vector<std::string> partes;
  std::size_t inicio = 0;
  for (;;) {
    const std::size_t fin = texto.find(separador, inicio);
    // Empty parts are kept: "a,,b" split at ',' gives "a", "" and "b", and an empty text gives one
    // empty part.
    partes.push_back(texto.substr(inicio, fin == std::string::npos ? std::string::npos : fin - inicio));
    if (fin == std::string::npos) return partes;
    inicio = fin + 1;
  }
}

bool leeNumero(std::string_view texto, double& valor) {
  // from_chars refuses a leading '+', so one is removed first; "+5" is read as 5 and "++5" is
  // refused.
  if (!texto.empty() && texto[0] == '+') texto.remove_prefix(1);
  if (texto.empty() || texto[0] == '+') return false;
  // from_chars would also take "inf", "nan" and hexadecimal forms: only digits,
  // a point, a sign and an exponent make the numbers meant here.
  for (char c : texto)
    if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E'))
      return false;
  double leido = 0.0;
  auto [fin, ec] = std::from_chars(texto.data(), texto.data() + texto.size(), leido,
                                   std::chars_format::general);
  // The whole text must be used: "1.5-" stops before its end and is refused, as is "1e999" for its
  // range. valor is written only on success.
  if (ec != std::errc() || fin != texto.data() + texto.size() || !std::isfinite(leido))
    return false;
  valor = leido;
  return true;
}

Fallo enteroDeOpcion(const std::string& opcion, const std::string& texto, std::uint64_t minimo,
                     std::uint64_t maximo, std::uint64_t& valor) {
  std::uint64_t leido = 0;
  // For an unsigned type from_chars accepts no sign, so "-1" is refused instead of wrapping to a
  // huge number.
  auto [fin, ec] = std::from_chars(texto.data(), texto.data() + texto.size(), leido);
  if (texto.empty() || ec != std::errc() || fin != texto.data() + texto.size() ||
      leido < minimo || leido > maximo)
    return falla(Salida::Uso, "--" + opcion + " espera un número entero de " +
                                  std::to_string(minimo) + " a " + std::to_string(maximo) +
                                  ", no «" + texto + "»");
  valor = leido;
  return bien();
}

bool cabeEnFloat(double valor) {
  return std::fabs(valor) <= kRangoFloat.maximo &&
         (valor == 0.0 || std::fabs(valor) >= std::numeric_limits<float>::min());
}

Fallo realDeOpcion(const std::string& opcion, const std::string& texto, double& valor,
                   const RangoReal& rango) {
  double leido = 0.0;
  if (!leeNumero(texto, leido))
    return falla(Salida::Uso, "--" + opcion + " espera un número, no «" + texto + "»");
  const bool dentro = (rango.sinMinimo ? leido > rango.minimo : leido >= rango.minimo) &&
                      leido <= rango.maximo;
  if (!dentro)
    return falla(Salida::Uso, "--" + opcion + " espera un número " + rango.dicho + ", no «" + texto + "»");
  if (!cabeEnFloat(leido))
    return falla(Salida::Uso, "--" + opcion + ": «" + texto +
                                  "» es tan pequeño que valdría 0 (el menor que se admite es 1.2e-38)");
  valor = leido;
  return bien();
}

Fallo rangoDeOpcion(const std::string& opcion, const std::string& texto, double& bajo,
                    double& alto) {
  const std::size_t dos = texto.find(':');
  // Both ends are used as floats: they must stand in one and stay apart there.
  if (dos == std::string::npos || !leeNumero(texto.substr(0, dos), bajo) ||
      !leeNumero(texto.substr(dos + 1), alto) || !cabeEnFloat(bajo) || !cabeEnFloat(alto) ||
      !(static_cast<float>(bajo) < static_cast<float>(alto)))
    return falla(Salida::Uso, "--" + opcion + " espera MÍNIMO:MÁXIMO con MÍNIMO < MÁXIMO, números " +
                                  kRangoFloat.dicho + ", no «" + texto + "»");
  return bien();
}

std::vector<std::string> Argumentos::valores(const std::string& largo) const {
  auto it = Todas.find(largo);
  return it == Todas.end() ? std::vector<std::string>{} : it->second;
}

}  // namespace lormi
