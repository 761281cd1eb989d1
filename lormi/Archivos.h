// Reading the command's input files and writing its output files so that an
// output is either complete or not there at all.
#pragma once

#include <fstream>
#include <memory>
#include <streambuf>
#include <string>
#include <vector>

#include "lormi/Consola.h"
#include "core/EscrituraSegura.h"
#include "lormi/Fallo.h"

namespace lormi {

// The whole content of 'ruta' ("-" reads the standard input); a failure of kind
// ArchivoIlegible naming the file otherwise.
Fallo leeEntrada(const std::string& ruta, std::string& texto);
// A failure of kind ArchivoIlegible when 'ruta' cannot be opened for reading.
Fallo entradaLegible(const std::string& ruta);
// A failure of kind EscrituraFallida when 'ruta' cannot be written: its folder is
// missing or not writable, it is a folder, or an existing file may not be written.
// Checked before long work, so that its result is not lost at the end.
Fallo salidaPosible(const std::string& ruta);
// Writes 'contenido' to 'ruta' ("-" writes the standard output), beside the
// target first and then in its place.
Fallo escribeSalida(Consola& consola, const std::string& ruta, const std::string& contenido);

// An output written as it is produced: into a file beside the target, which
// replaces the target only when confirmed; otherwise it is removed.
class SalidaDiferida {
 public:
  // Creates the file beside 'ruta'; see abierta().
  explicit SalidaDiferida(std::string ruta);
  ~SalidaDiferida();
  SalidaDiferida(const SalidaDiferida&) = delete;
  SalidaDiferida& operator=(const SalidaDiferida&) = delete;

  // True while the output can still be completed.
  bool abierta() const { return Archivo.abierta(); }
  // Where the content goes.
  std::ostream& flujo() { return Flujo; }
  // Completes the file and puts it in place of the target; true when it is there.
  bool confirma();

 private:
  // Hands the stream's text to the file in pieces, so a long output is never
  // held whole in memory.
  class Tampon : public std::streambuf {
   public:
    explicit Tampon(EscrituraSegura& archivo);
    // Writes what the buffer holds; false when the file refused it.
    bool vacia();

   protected:
    int_type overflow(int_type c) override;
    int sync() override;

   private:
    EscrituraSegura& Archivo;
    std::vector<char> Datos;
  };

  EscrituraSegura Archivo;
  Tampon Buffer;
  std::ostream Flujo;
  bool Confirmada = false;
};

}  // namespace lormi
