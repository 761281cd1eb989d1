// The command line of one command: its options, by long name, and the file names
// that stand on their own, with the numbers and ranges options take.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "lormi/Fallo.h"

namespace lormi {

// One option a command accepts: "--largo", "-c" when corto is not 0, and whether
// it takes a value ("--largo VALOR", "--largo=VALOR", "-c VALOR").
struct Opcion {
  const char* largo;
  char corto;
  bool conValor;
};

// The options and names given to one command.
class Argumentos {
 public:
  // Reads 'palabras' against 'opciones'. "--ayuda" and "-h" are known to every
  // command; "--" ends the options; a lone "-" is a name. A repeated option keeps
  // its last value.
  Fallo analiza(const std::vector<std::string>& palabras, std::span<const Opcion> opciones);

  // True when the option was given.
  bool tiene(const std::string& largo) const { return Dadas.count(largo) != 0; }
  // The value of an option that takes one, when given.
  std::optional<std::string> valor(const std::string& largo) const;
  // Every value given to an option that takes one, in order (a repeated option's too).
  std::vector<std::string> valores(const std::string& largo) const;
  // The names, in order.
  const std::vector<std::string>& nombres() const { return Nombres; }
  // True when help was asked for.
  bool pideAyuda() const { return tiene("ayuda"); }

 private:
  std::map<std::string, std::string> Dadas;
  std::map<std::string, std::vector<std::string>> Todas;
  std::vector<std::string> Nombres;
};

// The option's value as a whole number in [minimo, maximo]; a usage failure
// naming the option otherwise.
Fallo enteroDeOpcion(const std::string& opcion, const std::string& texto, std::uint64_t minimo,
                     std::uint64_t maximo, std::uint64_t& valor);
// The range a number option takes, as its help page states it.
struct RangoReal {
  double minimo, maximo;
  bool sinMinimo;     // the minimum itself is refused: a value must be above it
  const char* dicho;  // the range, as the message says it
};
// Any number a float holds: the options that end up as floats take no more.
inline constexpr RangoReal kRangoFloat{-3.4028234663852886e38, 3.4028234663852886e38, false,
                                       "de -3.4e38 a 3.4e38"};

// The option's value as a finite decimal number (an exponent is allowed) within
// 'rango'; a value other than 0 too small for a float, which would become 0, is
// refused too. A usage failure naming the option and its range otherwise.
Fallo realDeOpcion(const std::string& opcion, const std::string& texto, double& valor,
                   const RangoReal& rango = kRangoFloat);
// True when 'valor' stands in a float as a finite number that is 0 only when it is 0.
bool cabeEnFloat(double valor);
// "A:B" as two numbers a float holds, with A < B as floats.
Fallo rangoDeOpcion(const std::string& opcion, const std::string& texto, double& bajo,
                    double& alto);

// The pieces of 'texto' between the separators ("a,,b" gives "a", "", "b").
std::vector<std::string> parteEn(const std::string& texto, char separador);

// Reads a finite decimal number, as numeric tools write them: an optional sign,
// digits with one point, an optional exponent. Nothing else may follow.
bool leeNumero(std::string_view texto, double& valor);

}  // namespace lormi
