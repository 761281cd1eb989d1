// CSV data read a row at a time from a stream: what a caller keeps of each row is
// all that stays in memory besides one line, and an endless input stops at a bound.
#pragma once

#include <cstddef>
#include <deque>
#include <istream>
#include <optional>
#include <string>

#include "lormi/Fallo.h"
#include "lormi/TablaDatos.h"

namespace lormi {

// How a CSV text is read; what is not given is found from the text.
struct LecturaCsv {
  std::optional<char> separador;  // ',', ';', '\t', '|' or ' ' (blanks and tabs)
  std::optional<bool> cabecera;   // the first line names the columns
};

// The most bytes a row may take, counting the empty and comment lines before it:
// a row gives at most a pattern file's 16383 values, and 64 bytes is more than any
// number needs, so a longer line cannot be data that fits (an endless line, say).
inline constexpr std::size_t kMaxBytesFila = std::size_t(16383) * 64;

// Reads the rows of CSV text. Empty lines and lines starting with "#" are skipped;
// fields may be quoted with double quotes; every row must have as many fields as
// the first line; a UTF-8 byte-order mark at the start is no part of the data.
class LectorCsv {
 public:
  LectorCsv(std::istream& entrada, std::string archivo, LecturaCsv lectura);

  // Reads the first lines: the separator, the header and the decimal comma. The
  // shape (header, separator, number of columns) is then in forma(), without rows.
  Fallo empieza();
  const TablaDatos& forma() const { return Forma; }

  // The next row; 'hay' is false at the end of the data.
  Fallo siguiente(FilaDatos& fila, bool& hay);

 private:
  // The next line with data, its fields not yet split; false at the end.
  Fallo lineaConDatos(FilaDatos& linea, bool& hay);
  // Splits 'fila' (one line in campos[0]) and checks its number of fields.
  Fallo parte(FilaDatos& fila);

  std::istream& Entrada;
  std::string Archivo;
  LecturaCsv Lectura;
  TablaDatos Forma;
  std::deque<FilaDatos> Pendientes;  // rows read ahead to find the shape
  std::size_t Linea = 0;             // the last line read
  std::size_t LineaPrimera = 0;      // the line whose fields fix the width
  std::string Campo;                 // scratch, kept to reuse its memory
};

// Reads the whole CSV text into 'tabla', as LectorCsv reads it.
Fallo leeCsv(const std::string& texto, const std::string& archivo, const LecturaCsv& lectura,
             TablaDatos& tabla);

}  // namespace lormi
