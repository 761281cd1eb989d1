// Loads a shared library by path and binds its exported names without regard to
// letter case, the way a host binds a training plug-in.
#pragma once

#include <dlfcn.h>
#include <elf.h>
#include <strings.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

class BibliotecaCargada {
 public:
  explicit BibliotecaCargada(const std::string& ruta)
      : Manejador(::dlopen(ruta.c_str(), RTLD_NOW | RTLD_LOCAL)), Nombres(exportados(ruta)) {}
  ~BibliotecaCargada() {
    if (Manejador != nullptr) ::dlclose(Manejador);
  }
  BibliotecaCargada(const BibliotecaCargada&) = delete;
  BibliotecaCargada& operator=(const BibliotecaCargada&) = delete;

  bool cargada() const { return Manejador != nullptr; }
  // The exported symbol whose name equals 'nombre' ignoring case, or null.
  void* busca(const char* nombre) const {
    for (const std::string& n : Nombres)
      if (::strcasecmp(n.c_str(), nombre) == 0) return ::dlsym(Manejador, n.c_str());
    return nullptr;
  }
  template <class F>
  F funcion(const char* nombre) const {
    return reinterpret_cast<F>(busca(nombre));
  }

 private:
  // The defined names of the file's dynamic symbol table (64-bit ELF).
  static std::vector<std::string> exportados(const std::string& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    std::vector<char> b((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    std::vector<std::string> nombres;
    if (b.size() < sizeof(Elf64_Ehdr)) return nombres;
    auto* cab = reinterpret_cast<const Elf64_Ehdr*>(b.data());
    auto* secciones = reinterpret_cast<const Elf64_Shdr*>(b.data() + cab->e_shoff);
    for (int s = 0; s < cab->e_shnum; ++s) {
      if (secciones[s].sh_type != SHT_DYNSYM) continue;
      const Elf64_Shdr& tabla = secciones[s];
      const char* textos = b.data() + secciones[tabla.sh_link].sh_offset;
      auto* simbolos = reinterpret_cast<const Elf64_Sym*>(b.data() + tabla.sh_offset);
      for (std::size_t k = 0; k < tabla.sh_size / sizeof(Elf64_Sym); ++k)
        if (simbolos[k].st_shndx != SHN_UNDEF && simbolos[k].st_name != 0)
          nombres.emplace_back(textos + simbolos[k].st_name);
    }
    return nombres;
  }

  void* Manejador;
  std::vector<std::string> Nombres;
};
