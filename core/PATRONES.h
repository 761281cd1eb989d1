// A pattern set (.PAT): one row of single-precision values per parenthesised line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>

// Result codes of readFrom and setNumTamPatrones; 5 is set by callers.
enum CodigoPatrones : int {
  PatOk = 0,
  PatSintaxisLinea = 1,   // a line without its parentheses
  PatSintaxisValor = 2,   // a malformed value, or a line of another size
  PatVacio = 3,           // no line with at least one value
  PatSinMemoria = 4,      // the value array cannot be had (more than 16383 values)
  PatNoCorresponde = 5,   // the caller's: the size does not fit the network
};

// The most values a pattern set holds: its array's byte size is a 16-bit number.
inline constexpr std::uint32_t kMaxValoresPatrones = 16383;
// The most bytes a pattern file can take: every value given the room of a whole
// line of the format (1022 characters and a line end). A longer input (an endless
// pipe, /dev/zero) cannot be a pattern file and is refused with PatSinMemoria
// before it is read whole.
inline constexpr std::size_t kMaxBytesPatrones = std::size_t{kMaxValoresPatrones} * 1024;

class Patrones {
 public:
  // An empty set.
  Patrones() = default;

  // Loads the file named NA; 0 or a code of CodigoPatrones. After a nonzero code
  // the set holds no values.
  int readFrom(const char* NA);
  // The same for a file's whole content.
  int readFromTexto(const std::string& texto);
  std::uint16_t getNumPatrones() const { return numPatrones; }
  std::uint16_t getTamPatrones() const { return tamPatrones; }
  // The first value of pattern i, or null when i >= numPatrones.
  float* getPatron(std::uint32_t i);
  // Copies tamPatrones values into row num; 1 and nothing changed when out of range.
  int setPatron(std::uint32_t num, const float* patron);
  // One line per pattern: "( ", each value and a blank, " )", CR LF; one flush at the end.
  void printOn(std::ostream& s) const;
  // The first pass: checks the file, counts rows and columns, allocates the array.
  int setNumTamPatrones(const char* NA);
  // The first pass over a file's whole content.
  int setNumTamPatronesTexto(const std::string& texto);
  // Checks one prepared line (" v1 v2 ... "); sets tamPatrones to its count of
  // values counted on from 'valor'. 0 when every value is well formed.
  int analizaPatron(char* linea, int valor);

 private:
  // Runs 'paso' on the whole content of the file NA; a file that cannot be read
  // leaves an empty set and gives PatVacio.
  int conArchivo(const char* NA, int (Patrones::*paso)(const std::string&));
  void libera();
  // Checks the text line by line, as the first pass of the format does, counting
  // the rows into 'filas'; with Convierte, also converts every value and leaves
  // the set loaded. 0 or a code of CodigoPatrones.
  template <bool Convierte>
  int recorre(const std::string& texto, std::uint32_t& filas);

  std::uint16_t numPatrones = 0;
  std::uint16_t tamPatrones = 0;
  std::unique_ptr<float[]> contenido;
};

// Strips the blanks at the end (never the first character); then, when the line
// is "(...)", blanks both parentheses and returns 0; otherwise returns 1.
int eliminaParentesis(char* linea);
// Shortens every run of two or more blanks to one blank.
void eliminaBlancos(char* linea);
// Copies 'longitud' characters of origen from index 'inicial' into destino and
// terminates it; the copy stops at the end of origen.
void strsub(char* destino, const char* origen, int inicial, int longitud);
