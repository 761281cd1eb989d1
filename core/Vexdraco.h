// The network file (.RED): the only reader and writer of the format.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>

#include "RedNeu.h"
#include "TextoRegistros.h"

class EscrituraSegura;

// Where the two counts go in the count line, a constant of each writing deliverable.
struct LineaCuenta {
  int desplazamiento;  // byte offset of the neuron count from the start of the file
  int blancos;         // blanks between the neuron count and the connection count
};
// The back-propagation plug-in writes from byte 12 with three blanks.
inline constexpr LineaCuenta kCuentaPlugin{12, 3};
// The designer writes from byte 11 with one blank.
inline constexpr LineaCuenta kCuentaDisenador{11, 1};

// The most bytes a network file can take: the magic and count lines, then 65535
// neuron and 65535 connection records of at most 512 bytes each (the programs
// write under 100). A longer input (an endless pipe, /dev/zero) is no network
// file, and the reader stops there instead of holding it all in memory.
inline constexpr std::size_t kMaxBytesRegistroRed = 512;
inline constexpr std::size_t kMaxBytesRed = 10 + 44 + 2 * std::size_t{UINT16_MAX} * kMaxBytesRegistroRed;

// A network file opened for one load or one save, over a path or over a stream.
// The whole text is held in memory: a load reads it in one snapshot, a save builds
// it record by record, patches the counts and hands it on in one write. By path,
// a save writes beside the target and replaces it only when the file was completed
// in good state, so a failed save never destroys the previous file.
class RedNeuDisco : public RedNeu {
 public:
  enum Modo { entrada = 0, salida = 1 };

  // form 0 opens 'arch' for reading; any other value creates it for writing with
  // the count layout 'cuenta'. 'com' is added to every ID read.
  RedNeuDisco(const char* arch, int form, std::uint16_t com, LineaCuenta cuenta = kCuentaPlugin);
  // Reads a network from what is left of 'origen', to its end; 'com' as above.
  RedNeuDisco(std::istream& origen, std::uint16_t com);
  // Writes a network to 'destino' with the count layout 'cuenta'; the text goes
  // out in one piece when the file is completed (terminar), nothing before.
  RedNeuDisco(std::ostream& destino, LineaCuenta cuenta);
  // Writing: completes the file (see terminar); reading: closes it.
  ~RedNeuDisco() override;
  RedNeuDisco(const RedNeuDisco&) = delete;
  RedNeuDisco& operator=(const RedNeuDisco&) = delete;

  // Reading: hands the file's records to destino, stopping at the first record
  // that fails to read.
  void copiar(RedNeu& destino) override;
  // Writing: appends one neuron line; 1 when the target can still take the file
  // (by path: the disk holds room for it so far), else 0. A record beyond the
  // 65535 the count line holds, or one with a threshold or weight that is no
  // finite number (which no reader takes), is refused and fails the save.
  std::uint16_t add(const Neurona& origen) override;
  // Writing: appends one connection line; the same result.
  std::int16_t add(const Conexion& origen) override;
  std::uint16_t numNeuronas() override { return NumNeuronas; }
  std::uint16_t numConexiones() override { return NumConexiones; }
  // 1 while the object is usable (file opened, header written or read), else 0.
  int getAbierto() const { return Abierto; }

  // Reading: true when copiar handed on every record the header announced.
  bool getCompleto() const { return Completo; }
  // Writing: patches the count line and hands the text on: by path, written,
  // synced and put in place; to a stream, written and flushed. True when the
  // target now holds the complete new file. Runs once; the destructor calls it
  // when the caller did not.
  bool terminar();

 private:
  bool leeCabecera();
  void empiezaEscritura();
  template <typename Registro>
  int agrega(const Registro& origen, std::uint16_t& cuenta);
  bool cuentaOtra(std::uint16_t& cuenta);
  bool haySitio();
  bool escribeCuentas();
  bool entrega();

  int Abierto = 1;
  int Form = 0;
  std::int16_t Comienzo = 0;
  std::uint16_t NumNeuronas = 0;
  std::uint16_t NumConexiones = 0;

  LineaCuenta Cuenta = kCuentaPlugin;
  std::string Texto;   // the whole file: as read, or as written so far
  LectorTokens Lector{nullptr, nullptr};  // reading: where the records go on
  std::unique_ptr<EscrituraSegura> Archivo;  // writing by path
  std::ostream* Flujo = nullptr;             // writing to a stream
  bool Terminado = false;  // terminar has run
  bool Guardado = false;   // terminar put the new file in place
  bool Completo = false;
  bool SinSitio = false;   // the target could not take the text: the save fails
  bool Rechazado = false;  // a record the format cannot hold was refused: the save fails
};

// Saves 'red' into 'arch' with the count layout 'cuenta'; true when it succeeded.
bool guardaRed(RedNeu& red, const char* arch, LineaCuenta cuenta);
