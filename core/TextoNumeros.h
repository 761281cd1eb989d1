// Number text forms shared by every file format and every dialog: the general
// 6-significant-digit form for writing, the fixed form and the lenient reading of
// the dialogs' edit fields, locale-independent token reading.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

// The line end of every file the toolkit writes.
inline constexpr const char* kFinLinea = "\r\n";

// Room enough for any text escribeGeneral writes.
inline constexpr std::size_t kLargoMaxGeneral = 32;

// Writes the printf %g form of 'valor' at its default precision from 'p', whatever
// the process locale; returns the end of what it wrote (at most kLargoMaxGeneral).
// 'p' must have kLargoMaxGeneral bytes of room: past the end returned, some of
// them may have been written over.
char* escribeGeneral(char* p, double valor);
// Writes the %g form of each of the 'n' values, each followed by a blank, from 'p';
// returns the end. 'p' must have n * (kLargoMaxGeneral + 1) bytes of room.
char* escribeGeneralesConBlanco(char* p, const float* valores, std::size_t n);
// Whether escribeGeneralesConBlanco may work the digits out eight values at a time
// with 512-bit vectors, where the processor has AVX-512F (the default); tests turn it
// off to compare the two ways. For the whole process.
void permiteVectoresFormato(bool permitir);
// True when escribeGeneralesConBlanco uses 512-bit vectors now.
bool formatoConVectores();
// The same as a string.
std::string formatoGeneral(double valor);

// The printf %.*f form of 'valor' with 'decimales' (0 to 60) decimals, whatever the
// process locale: 0.5 with 6 gives "0.500000", a long number is written in full.
std::string formatoFijo(double valor, int decimales);
// The number the old C conversion (atof) reads at the start of 'texto', whatever the
// process locale, as the dialogs read their edit fields: blanks skipped, an optional
// sign, digits with an optional point and exponent, up to the first character that
// does not fit ("2.5xyz" is 2.5, "1,5" is 1). 0 when no number starts there, when
// it lies beyond double range, and for "inf" or "nan", which that conversion never read.
double decimalAlInicio(std::string_view texto);
// The same number as a float field takes it (the double read, then narrowed): 0 as
// well for one beyond float range ("1e39"), which would else become an infinity.
float decimalFloatAlInicio(std::string_view texto);

// The whole of [inicio, fin) as an unsigned decimal of at most 'maximo'; on
// failure 'valor' is left alone.
bool convierteEntero(const char* inicio, const char* fin, std::uint32_t maximo,
                     std::uint32_t& valor);
// The same for a signed decimal in [minimo, maximo].
bool convierteEnteroConSigno(const char* inicio, const char* fin, std::int32_t minimo,
                             std::int32_t maximo, std::int32_t& valor);
// The same for a finite decimal floating-point number (sign, digits, point,
// exponent): a value beyond double range, a nan or an infinity is refused.
bool convierteReal(const char* inicio, const char* fin, double& valor);

// Reads the next whitespace-delimited token as an unsigned decimal of at most
// 'maximo'. On failure sets failbit and leaves 'valor' alone.
bool leeEntero(std::istream& s, std::uint32_t maximo, std::uint32_t& valor);
// The same for a signed decimal in [minimo, maximo].
bool leeEnteroConSigno(std::istream& s, std::int32_t minimo, std::int32_t maximo,
                       std::int32_t& valor);
// The same for a finite decimal floating-point token, as convierteReal.
bool leeReal(std::istream& s, double& valor);
