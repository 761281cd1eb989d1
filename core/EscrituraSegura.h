// The one way the toolkit writes a whole file: beside the target, synced, and
// put in its place by a rename only once complete, so a failed or interrupted
// write never destroys the file it was to replace.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// One write of 'ruta'. An existing target must be a regular file the user may
// write; the new file keeps its access rights and, behind a link, goes where the
// link points. A character device the user may write (/dev/null, a terminal)
// holds no file to lose: it is written straight into. Anything else (a folder, a
// block device, a pipe, a socket) is refused rather than replaced by a regular
// file. Without a successful completa the target is untouched and nothing is
// left beside it.
class EscrituraSegura {
 public:
  // Checks the target and creates the file beside it.
  explicit EscrituraSegura(const std::string& ruta);
  // Removes the file beside the target unless completa put it in place.
  ~EscrituraSegura();
  EscrituraSegura(const EscrituraSegura&) = delete;
  EscrituraSegura& operator=(const EscrituraSegura&) = delete;

  // True while the write can still succeed: the target was accepted, the file
  // beside it exists and every reservation was granted.
  bool abierta() const { return Fd >= 0; }
  // Makes sure the file system holds room for 'bytes' bytes of the new file, as
  // a write of them would (a full disk, the process's file-size limit); room is
  // taken ahead in growing steps, so a text that grows by small pieces asks the
  // system only now and then. False, and the write failed, when it does not fit.
  // On a file system that reserves nothing ahead it answers true, and completa
  // finds out.
  bool reserva(std::size_t bytes);
  // Writes 'parte' at the end of the new file now, for an output too long to be
  // held whole in memory; false, and the write failed, when it cannot.
  bool agrega(std::string_view parte);
  // Writes 'contenido' after what agrega wrote, syncs the new file and renames
  // it over the target. True when the target now holds exactly what was
  // written. Runs once.
  bool completa(std::string_view contenido = {});

 private:
  void descarta();

  std::string Destino;   // the file the write replaces (a link's target)
  std::string Temporal;  // the file written beside it
  int Fd = -1;
  std::size_t Reservado = 0;  // room granted so far
  std::size_t Escritos = 0;   // bytes agrega has written
  std::size_t Tope = 0;       // the process's file-size limit
  bool SinReservas = false;   // the file system reserves nothing ahead
  bool Directa = false;       // the target is a device, written without a file beside it
};

// Writes 'contenido' as the whole file 'ruta' through EscrituraSegura; true on success.
bool escribeArchivoSeguro(const std::string& ruta, std::string_view contenido);
