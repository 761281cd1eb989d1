// The exported names of a loaded library read from its dynamic section in memory,
// for files whose section headers were stripped away.
#include <dlfcn.h>
#include <elf.h>
#include <link.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "anfitrion/SimbolosEnMemoria.h"

namespace plat {

namespace {

// The number of dynamic symbols, from the GNU hash table: one past the last chain's end.
std::size_t cuentaGnuHash(const std::uint32_t* tabla) {
  const std::uint32_t nBuckets = tabla[0], inicio = tabla[1], nBloom = tabla[2];
  const auto* buckets = reinterpret_cast<const std::uint32_t*>(
      reinterpret_cast<const ElfW(Addr)*>(tabla + 4) + nBloom);
  const std::uint32_t* cadenas = buckets + nBuckets;
  std::uint32_t ultimo = 0;
  for (std::uint32_t i = 0; i < nBuckets; ++i) ultimo = std::max(ultimo, buckets[i]);
  if (ultimo < inicio) return inicio;
  while ((cadenas[ultimo - inicio] & 1) == 0) ++ultimo;
  return ultimo + 1;
}

}  // namespace

std::vector<std::string> simbolosEnMemoria(void* manejador) {
  std::vector<std::string> r;
  link_map* mapa = nullptr;
  if (dlinfo(manejador, RTLD_DI_LINKMAP, &mapa) != 0 || !mapa || !mapa->l_ld) return r;
  const ElfW(Sym)* simbolos = nullptr;
  const char* textos = nullptr;
  std::size_t cuantos = 0;
  for (const ElfW(Dyn)* d = mapa->l_ld; d->d_tag != DT_NULL; ++d) {
    switch (d->d_tag) {
      case DT_SYMTAB: simbolos = reinterpret_cast<const ElfW(Sym)*>(d->d_un.d_ptr); break;
      case DT_STRTAB: textos = reinterpret_cast<const char*>(d->d_un.d_ptr); break;
      case DT_HASH: cuantos = reinterpret_cast<const std::uint32_t*>(d->d_un.d_ptr)[1]; break;
      case DT_GNU_HASH:
        if (cuantos == 0) cuantos = cuentaGnuHash(reinterpret_cast<const std::uint32_t*>(d->d_un.d_ptr));
        break;
      default: break;
    }
  }
  if (!simbolos || !textos) return r;
  for (std::size_t i = 1; i < cuantos; ++i) {
    const ElfW(Sym)& s = simbolos[i];
    const unsigned enlace = ELF64_ST_BIND(s.st_info), tipo = ELF64_ST_TYPE(s.st_info);
    if (s.st_shndx == SHN_UNDEF || (enlace != STB_GLOBAL && enlace != STB_WEAK)) continue;
    if (tipo != STT_FUNC && tipo != STT_OBJECT) continue;
    r.emplace_back(textos + s.st_name);
  }
  return r;
}

}  // namespace plat
