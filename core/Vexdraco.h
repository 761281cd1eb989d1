// The network file (.RED): the only reader and writer of the format.
#pragma once

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

#include "RedNeu.h"

// Where the two counts go in the count line, a constant of each writing deliverable.
struct LineaCuenta {
  int desplazamiento;  // byte offset of the neuron count from the start of the file
  int blancos;         // blanks between the neuron count and the connection count
};
// The back-propagation plug-in writes from byte 12 with three blanks.
inline constexpr LineaCuenta kCuentaPlugin{12, 3};
// The designer writes from byte 11 with one blank.
inline constexpr LineaCuenta kCuentaDisenador{11, 1};

// A network file opened for one load or one save. Saving writes beside the target
// and replaces it only when the file was completed in good state, so a failed save
// never destroys the previous file.
class RedNeuDisco : public RedNeu {
 public:
  enum Modo { entrada = 0, salida = 1 };

  // form 0 opens 'arch' for reading; any other value creates it for writing with
  // the count layout 'cuenta'. 'com' is added to every ID read.
  RedNeuDisco(const char* arch, int form, std::uint16_t com,
              LineaCuenta cuenta = kCuentaPlugin);
  // Writing: completes the file (see terminar); reading: closes it.
  ~RedNeuDisco() override;
  RedNeuDisco(const RedNeuDisco&) = delete;
  RedNeuDisco& operator=(const RedNeuDisco&) = delete;

  // Reading: hands the file's records to destino, stopping at the first record
  // that fails to read.
  void copiar(RedNeu& destino) override;
  // Writing: appends one neuron line; 1 when the stream is still good, else 0.
  // A record beyond the 65535 the count line holds is refused and fails the save.
  std::uint16_t add(const Neurona& origen) override;
  // Writing: appends one connection line; 1 when the stream is still good, else 0.
  std::int16_t add(const Conexion& origen) override;
  std::uint16_t numNeuronas() override { return NumNeuronas; }
  std::uint16_t numConexiones() override { return NumConexiones; }
  // 1 while the object is usable (file opened, header written or read), else 0.
  int getAbierto() const { return Abierto; }

  // Reading: true when copiar handed on every record the header announced.
  bool getCompleto() const { return Completo; }
  // Writing: patches the count line, flushes, closes and puts the file in place.
  // True when the target now holds the complete new file. Runs once; the
  // destructor calls it when the caller did not.
  bool terminar();

 private:
  bool abreLectura(const char* arch);
  bool abreEscritura(const char* arch);
  bool escribeCuentas();
  bool cuentaOtra(std::uint16_t& cuenta);
  void descartaTemporal();

  std::fstream Archivo;        // writing: the file beside the target
  std::istringstream Lectura;  // reading: the whole file, taken once when opened
  int Abierto = 1;
  int Form = 0;
  std::int16_t Comienzo = 0;
  std::uint16_t NumNeuronas = 0;
  std::uint16_t NumConexiones = 0;

  LineaCuenta Cuenta;
  std::string Destino;     // the target path when writing
  std::string Temporal;    // the file written beside it
  bool Terminado = false;  // terminar has run
  bool Guardado = false;   // terminar put the new file in place
  bool Completo = false;
  bool Desbordado = false;  // a record beyond 65535 was refused; the save fails
};

// Saves 'red' into 'arch' with the count layout 'cuenta'; true when it succeeded.
bool guardaRed(RedNeu& red, const char* arch, LineaCuenta cuenta);
