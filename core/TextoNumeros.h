// Number text forms shared by every file format: the general 6-significant-digit
// form for writing, locale-independent token reading.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

// The line end of every file the toolkit writes.
inline constexpr const char* kFinLinea = "\r\n";

// The printf %g form at its default precision, whatever the process locale.
std::string formatoGeneral(double valor);

// Reads the next whitespace-delimited token as an unsigned decimal of at most
// 'maximo'. On failure sets failbit and leaves 'valor' alone.
bool leeEntero(std::istream& s, std::uint32_t maximo, std::uint32_t& valor);
// The same for a signed decimal in [minimo, maximo].
bool leeEnteroConSigno(std::istream& s, std::int32_t minimo, std::int32_t maximo,
                       std::int32_t& valor);
// The same for a decimal floating-point token (sign, digits, point, exponent).
bool leeReal(std::istream& s, double& valor);
