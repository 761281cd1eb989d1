// Reads the dynamic symbol table of an ELF shared library file (32 or 64 bits,
// either byte order), checking every offset and size against the file.
#include <elf.h>

#include <cstdint>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "anfitrion/BibliotecaDinamica.h"

namespace plat {

namespace {

class LectorElf {
 public:
  explicit LectorElf(std::vector<unsigned char> datos) : d_(std::move(datos)) {}

  bool cabeceraValida() {
    if (d_.size() < EI_NIDENT || std::memcmp(d_.data(), ELFMAG, SELFMAG) != 0) return false;
    es64_ = d_[EI_CLASS] == ELFCLASS64;
    if (!es64_ && d_[EI_CLASS] != ELFCLASS32) return false;
    msb_ = d_[EI_DATA] == ELFDATA2MSB;
    return d_[EI_DATA] == ELFDATA2LSB || d_[EI_DATA] == ELFDATA2MSB;
  }

  std::vector<std::string> simbolos() {
    std::vector<std::string> r;
    const auto shoff = entero(es64_ ? 0x28 : 0x20, es64_ ? 8 : 4);
    const auto shentsize = entero(es64_ ? 0x3A : 0x2E, 2);
    const auto shnum = entero(es64_ ? 0x3C : 0x30, 2);
    if (!shoff || !shentsize || !shnum || *shentsize < (es64_ ? 64u : 40u)) return r;
    for (std::uint64_t i = 0; i < *shnum; ++i) {
      const std::uint64_t s = *shoff + i * *shentsize;
      const auto tipo = entero(s + 4, 4);
      if (!tipo || *tipo != SHT_DYNSYM) continue;
      const auto offset = entero(s + (es64_ ? 0x18 : 0x10), es64_ ? 8 : 4);
      const auto tamano = entero(s + (es64_ ? 0x20 : 0x14), es64_ ? 8 : 4);
      const auto enlace = entero(s + (es64_ ? 0x28 : 0x18), 4);
      const auto entsize = entero(s + (es64_ ? 0x38 : 0x24), es64_ ? 8 : 4);
      if (!offset || !tamano || !enlace || !entsize || *entsize < (es64_ ? 24u : 16u) ||
          *enlace >= *shnum)
        return r;
      const std::uint64_t t = *shoff + *enlace * *shentsize;
      const auto strOffset = entero(t + (es64_ ? 0x18 : 0x10), es64_ ? 8 : 4);
      const auto strTamano = entero(t + (es64_ ? 0x20 : 0x14), es64_ ? 8 : 4);
      if (!strOffset || !strTamano) return r;
      // A table claiming more entries than the file holds is read only as far as the file goes.
      if (*offset >= d_.size()) return r;
      const std::uint64_t cuantos = std::min<std::uint64_t>(*tamano, d_.size() - *offset) / *entsize;
      for (std::uint64_t k = 1; k < cuantos; ++k)
        if (auto n = simbolo(*offset + k * *entsize, *strOffset, *strTamano)) r.push_back(*n);
      return r;
    }
    return r;
  }

 private:
  // The name of a defined global or weak function or object at symbol entry 'e'.
  std::optional<std::string> simbolo(std::uint64_t e, std::uint64_t str, std::uint64_t strTam) {
    const auto nombre = entero(e, 4);
    const auto info = entero(e + (es64_ ? 4 : 12), 1);
    const auto seccion = entero(e + (es64_ ? 6 : 14), 2);
    if (!nombre || !info || !seccion || *seccion == SHN_UNDEF) return std::nullopt;
    const unsigned enlace = static_cast<unsigned>(*info) >> 4, tipo = *info & 0xf;
    if (enlace != STB_GLOBAL && enlace != STB_WEAK) return std::nullopt;
    if (tipo != STT_FUNC && tipo != STT_OBJECT) return std::nullopt;
    // Offsets from the file may be anything: each sum is checked against the file
    // before it is made, so none can wrap around.
    if (*nombre >= strTam || str >= d_.size() || *nombre >= d_.size() - str) return std::nullopt;
    const std::uint64_t desde = str + *nombre;
    const std::uint64_t fin = str + std::min<std::uint64_t>(strTam, d_.size() - str);
    const char* p = reinterpret_cast<const char*>(d_.data() + desde);
    const std::size_t largo = strnlen(p, fin - desde);
    if (desde + largo >= fin) return std::nullopt;  // no terminating zero
    return std::string(p, largo);
  }

  // 'n' bytes at 'pos' as an unsigned integer, or nothing when they lie outside the file.
  std::optional<std::uint64_t> entero(std::uint64_t pos, unsigned n) const {
    if (pos > d_.size() || n > d_.size() - pos) return std::nullopt;
    std::uint64_t v = 0;
    for (unsigned i = 0; i < n; ++i) {
      const unsigned k = msb_ ? i : n - 1 - i;
      v = (v << 8) | d_[pos + k];
    }
    return v;
  }

  std::vector<unsigned char> d_;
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
  f.seekg(0);
  if (!f) return {};
  std::vector<unsigned char> datos((std::istreambuf_iterator<char>(f)),
                                   std::istreambuf_iterator<char>());
  LectorElf lector(std::move(datos));
  if (!lector.cabeceraValida()) return {};
  return lector.simbolos();
}

}  // namespace plat
