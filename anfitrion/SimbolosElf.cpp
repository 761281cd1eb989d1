// Reads the dynamic symbol table of an ELF shared library file (32 or 64 bits,
// either byte order), checking every offset and size against the file.
#include <elf.h>

#include <cstdint>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "anfitrion/BibliotecaDinamica.h"

namespace plat {

namespace {

// Bytes [desde, desde + bytes.size()) of the file, as far as the file went.
struct Trozo {
  std::uint64_t desde = 0;
  std::vector<unsigned char> bytes;
};

// Reads only the pieces the names need (the header, the section headers, the
// dynamic symbol table and its names), not the whole file: a library built with
// debugging information is mostly that, and reading it all cost a host several
// megabytes and milliseconds on every load.
class LectorElf {
 public:
  LectorElf(std::ifstream& f, std::uint64_t tamano) : f_(f), tamano_(tamano) {}

  bool cabeceraValida() {
    cabecera_ = trozo(0, 64);
    const std::vector<unsigned char>& d = cabecera_.bytes;
    if (d.size() < EI_NIDENT || std::memcmp(d.data(), ELFMAG, SELFMAG) != 0) return false;
    es64_ = d[EI_CLASS] == ELFCLASS64;
    if (!es64_ && d[EI_CLASS] != ELFCLASS32) return false;
    msb_ = d[EI_DATA] == ELFDATA2MSB;
    return d[EI_DATA] == ELFDATA2LSB || d[EI_DATA] == ELFDATA2MSB;
  }

  std::vector<std::string> simbolos() {
    std::vector<std::string> r;
    const auto shoff = entero(cabecera_, es64_ ? 0x28 : 0x20, es64_ ? 8 : 4);
    const auto shentsize = entero(cabecera_, es64_ ? 0x3A : 0x2E, 2);
    const auto shnum = entero(cabecera_, es64_ ? 0x3C : 0x30, 2);
    if (!shoff || !shentsize || !shnum || *shentsize < (es64_ ? 64u : 40u)) return r;
    const Trozo secciones = trozo(*shoff, *shnum * *shentsize);
    for (std::uint64_t i = 0; i < *shnum; ++i) {
      const std::uint64_t s = *shoff + i * *shentsize;
      const auto tipo = entero(secciones, s + 4, 4);
      if (!tipo || *tipo != SHT_DYNSYM) continue;
      const auto offset = entero(secciones, s + (es64_ ? 0x18 : 0x10), es64_ ? 8 : 4);
      const auto tamano = entero(secciones, s + (es64_ ? 0x20 : 0x14), es64_ ? 8 : 4);
      const auto enlace = entero(secciones, s + (es64_ ? 0x28 : 0x18), 4);
      const auto entsize = entero(secciones, s + (es64_ ? 0x38 : 0x24), es64_ ? 8 : 4);
      if (!offset || !tamano || !enlace || !entsize || *entsize < (es64_ ? 24u : 16u) ||
          *enlace >= *shnum)
        return r;
      const std::uint64_t t = *shoff + *enlace * *shentsize;
      const auto strOffset = entero(secciones, t + (es64_ ? 0x18 : 0x10), es64_ ? 8 : 4);
      const auto strTamano = entero(secciones, t + (es64_ ? 0x20 : 0x14), es64_ ? 8 : 4);
      if (!strOffset || !strTamano) return r;
      // A table claiming more entries than the file holds is read only as far as the file goes.
      if (*offset >= tamano_) return r;
      const std::uint64_t cuantos = std::min<std::uint64_t>(*tamano, tamano_ - *offset) / *entsize;
      const Trozo tabla = trozo(*offset, cuantos * *entsize);
      const Trozo nombres = trozo(*strOffset, *strTamano);
      for (std::uint64_t k = 1; k < cuantos; ++k)
        if (auto n = simbolo(tabla, *offset + k * *entsize, nombres, *strTamano)) r.push_back(*n);
      return r;
    }
    return r;
  }

 private:
  // The file's bytes from 'desde', at most 'largo' of them and never past its end.
  Trozo trozo(std::uint64_t desde, std::uint64_t largo) {
    Trozo t{desde, {}};
    if (desde >= tamano_) return t;
    t.bytes.resize(static_cast<std::size_t>(std::min(largo, tamano_ - desde)));
    f_.clear();
    f_.seekg(static_cast<std::streamoff>(desde));
    f_.read(reinterpret_cast<char*>(t.bytes.data()), static_cast<std::streamsize>(t.bytes.size()));
    // A file that shrank meanwhile gives what it still held.
    t.bytes.resize(f_ ? t.bytes.size() : static_cast<std::size_t>(std::max<std::streamsize>(f_.gcount(), 0)));
    return t;
  }

  // The name of a defined global or weak function or object at symbol entry 'e' of
  // 'tabla', from the string table 'str' of 'strTam' bytes.
  std::optional<std::string> simbolo(const Trozo& tabla, std::uint64_t e, const Trozo& str,
                                     std::uint64_t strTam) {
    const auto nombre = entero(tabla, e, 4);
    const auto info = entero(tabla, e + (es64_ ? 4 : 12), 1);
    const auto seccion = entero(tabla, e + (es64_ ? 6 : 14), 2);
    if (!nombre || !info || !seccion || *seccion == SHN_UNDEF) return std::nullopt;
    const unsigned enlace = static_cast<unsigned>(*info) >> 4, tipo = *info & 0xf;
    if (enlace != STB_GLOBAL && enlace != STB_WEAK) return std::nullopt;
    if (tipo != STT_FUNC && tipo != STT_OBJECT) return std::nullopt;
    // The name must start within the table and end, with its zero byte, within
    // what the file holds of it.
    if (*nombre >= strTam || *nombre >= str.bytes.size()) return std::nullopt;
    const char* p = reinterpret_cast<const char*>(str.bytes.data() + *nombre);
    const std::size_t largo = strnlen(p, str.bytes.size() - *nombre);
    if (*nombre + largo >= str.bytes.size()) return std::nullopt;  // no terminating zero
    return std::string(p, largo);
  }

  // 'n' bytes at file position 'pos' as an unsigned integer, or nothing when they
  // lie outside the piece 't' (and so, where the piece reaches the file's end,
  // outside the file). Each sum is checked before it is made, so none can wrap.
  std::optional<std::uint64_t> entero(const Trozo& t, std::uint64_t pos, unsigned n) const {
    const std::uint64_t tam = t.bytes.size();
    if (pos < t.desde || pos - t.desde > tam || n > tam - (pos - t.desde)) return std::nullopt;
    std::uint64_t v = 0;
    for (unsigned i = 0; i < n; ++i) {
      const unsigned k = msb_ ? i : n - 1 - i;
      v = (v << 8) | t.bytes[pos - t.desde + k];
    }
    return v;
  }

  std::ifstream& f_;
  std::uint64_t tamano_;  // the file's size when it was opened
  Trozo cabecera_;
  bool es64_ = true;
  bool msb_ = false;  // the file's byte order, whatever the host's
};

}  // namespace

std::vector<std::string> simbolosExportadosElf(const std::string& ruta) {
  // A library is a regular file that starts with the ELF magic: anything else (a
  // device such as /dev/zero, a pipe, a text file) is not read to its end.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(ruta, ec)) return {};
  std::ifstream f(ruta, std::ios::binary);
  char magia[SELFMAG] = {};
  if (!f.read(magia, SELFMAG) || std::memcmp(magia, ELFMAG, SELFMAG) != 0) return {};
  f.seekg(0, std::ios::end);
  const std::streamoff tamano = f.tellg();
  if (!f || tamano < 0) return {};
  LectorElf lector(f, static_cast<std::uint64_t>(tamano));
  if (!lector.cabeceraValida()) return {};
  return lector.simbolos();
}

}  // namespace plat
