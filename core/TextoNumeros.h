// Number text forms shared by every file format: the general 6-significant-digit
// form for writing, locale-independent token reading.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

// The line end of every file the toolkit writes.
inline constexpr const char* kFinLinea = "\r\n";

// Room enough for any text escribeGeneral writes.
inline constexpr std::size_t kLargoMaxGeneral = 32;

// Writes the printf %g form of 'valor' at its default precision from 'p', whatever
// the process locale; returns the end of what it wrote (at most kLargoMaxGeneral).
char* escribeGeneral(char* p, double valor);
// The same as a string.
std::string formatoGeneral(double valor);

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
