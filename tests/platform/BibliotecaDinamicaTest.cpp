/*
 * Tests how shared libraries are loaded and their exported names bound, using two small libraries
 * found in RN_BIN_DIR. Their functions return distinct numbers, so a result tells which one was
 * bound. Names are read by two routes, one from the ELF file and one from a library already
 * loaded, and the tests check that they agree. Damaged inputs are made by copying the bytes of the
 * complete library, cutting or patching them, and writing the result to a temporary folder.
 */
#include "anfitrion/BibliotecaDinamica.h"
#include "anfitrion/SimbolosEnMemoria.h"

#include <dlfcn.h>

#include <algorithm>

#include <gtest/gtest.h>

#include <string>

#include "tests/apoyo/CarpetaTemporal.h"

namespace {

const std::string kCompleta = std::string(RN_BIN_DIR) + "/libpruebaBibliotecaCompleta.so";
const std::string kIncompleta = std::string(RN_BIN_DIR) + "/libpruebaBibliotecaIncompleta.so";

using Entrada = int (*)();

// Gives -1 when the name does not bind, a value the test libraries' functions never return.
int llama(const plat::BibliotecaDinamica& b, const std::string& nombre) {
  void* f = b.GetProcAddress(nombre);
  return f ? reinterpret_cast<Entrada>(f)() : -1;
}

TEST(BibliotecaDinamica, BindsEntriesWithoutRegardToCase) {
  auto b = plat::BibliotecaDinamica::carga(kCompleta);
  ASSERT_TRUE(b);
  EXPECT_EQ(llama(*b, "inicializaRed"), 11);
  EXPECT_EQ(llama(*b, "INICIALIZAPAT"), 12);
  EXPECT_EQ(llama(*b, "errorGeneraliza"), 13);
  ASSERT_NE(b->GetProcAddress("DATO"), nullptr);
  // An exported variable binds too: here the address is read as an int, not called.
  EXPECT_EQ(*static_cast<int*>(b->GetProcAddress("DATO")), 7);
}

TEST(BibliotecaDinamica, NamesThatDifferOnlyInCaseBindOnlyExactly) {
  auto b = plat::BibliotecaDinamica::carga(kCompleta);
  ASSERT_TRUE(b);
  EXPECT_EQ(llama(*b, "doble"), 21);
  EXPECT_EQ(llama(*b, "DOBLE"), 22);
  // This spelling is not exported, and two names match it once case is ignored, so null comes back
  // rather than either one.
  EXPECT_EQ(b->GetProcAddress("Doble"), nullptr);
}

TEST(BibliotecaDinamica, LibraryLackingANameIsDetected) {
  auto b = plat::BibliotecaDinamica::carga(kIncompleta);
  ASSERT_TRUE(b);
  EXPECT_EQ(llama(*b, "inicializaRed"), 31);
  EXPECT_EQ(b->GetProcAddress("errorGeneraliza"), nullptr);
  // Imported names (undefined here) are not entries of the library.
  for (const std::string& n : b->nombresExportados()) EXPECT_NE(n, "__cxa_finalize");
}

TEST(BibliotecaDinamica, MissingOrForeignFilesDoNotLoad) {
  EXPECT_FALSE(plat::BibliotecaDinamica::carga(std::string(RN_BIN_DIR) + "/no-existe.so"));
  prueba::CarpetaTemporal carpeta;
  const std::string texto = carpeta.escribe("no-es-biblioteca.so", "esto no es un ELF\n");
  EXPECT_FALSE(plat::BibliotecaDinamica::carga(texto));
  EXPECT_TRUE(plat::simbolosExportadosElf(texto).empty());
}

// Every prefix of a real library is a damaged file: reading it must stay in bounds.
TEST(BibliotecaDinamica, TruncatedElfFilesAreReadSafely) {
  const std::string datos = prueba::leeArchivo(kCompleta);
  ASSERT_GT(datos.size(), 1000u);
  prueba::CarpetaTemporal carpeta;
  // The fixed cuts surround the 64-byte ELF header: nothing, only the magic number, one byte short
  // of the header, and the header alone.
  for (std::size_t n : {std::size_t{0}, std::size_t{4}, std::size_t{63}, std::size_t{64},
                        datos.size() / 3, datos.size() / 2, datos.size() - 1}) {
    const std::string corto = carpeta.escribe("biblioteca-truncada.so", datos.substr(0, n));
    const auto nombres = plat::simbolosExportadosElf(corto);
    for (const std::string& s : nombres) EXPECT_FALSE(s.empty());
  }
  // The whole file does yield names, so a reader that finds nothing in any file would fail here.
  EXPECT_FALSE(plat::simbolosExportadosElf(kCompleta).empty());
}

}  // namespace

namespace {

// A symbol table whose size field claims far more than the file holds must not be walked.
TEST(BibliotecaDinamica, AnOversizedSymbolTableIsReadOnlyAsFarAsTheFileGoes) {
  std::string datos = prueba::leeArchivo(kCompleta);
  ASSERT_GT(datos.size(), 64u);
  auto lee64 = [&](std::size_t pos) {
    std::uint64_t v = 0;
    // Little-endian: the highest byte goes in first, so bytes 34 12 followed by zeros give 0x1234.
    for (int i = 7; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(datos[pos + i]);
    return v;
  };
  const std::uint64_t shoff = lee64(0x28);
  const unsigned shentsize = static_cast<unsigned char>(datos[0x3A]);
  const unsigned shnum = static_cast<unsigned char>(datos[0x3C]) |
                         (static_cast<unsigned char>(datos[0x3D]) << 8);
  bool cambiado = false;
  for (unsigned i = 0; i < shnum; ++i) {
    const std::size_t s = shoff + i * shentsize;
    if (static_cast<unsigned char>(datos[s + 4]) != 11) continue;  // SHT_DYNSYM
    // sh_size becomes 0x7fffffffffffffff, the largest signed 64-bit value, its top byte stored
    // last.
    for (int b = 0; b < 8; ++b) datos[s + 0x20 + b] = b == 7 ? '\x7f' : '\xff';
    cambiado = true;
  }
  // Without a patched header the rest would pass on an undamaged copy.
  ASSERT_TRUE(cambiado);
  prueba::CarpetaTemporal carpeta;
  const std::string danado = carpeta.escribe("biblioteca-enorme.so", datos);
  const auto nombres = plat::simbolosExportadosElf(danado);  // returns, in bounds
  EXPECT_FALSE(nombres.empty());
}

}  // namespace

namespace {

// The names read from the loaded library agree with those read from its file.
TEST(BibliotecaDinamica, NamesFromMemoryMatchNamesFromTheFile) {
  void* h = dlopen(kCompleta.c_str(), RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(h, nullptr);
  auto enMemoria = plat::simbolosEnMemoria(h);
  auto enArchivo = plat::simbolosExportadosElf(kCompleta);
  // The two readers need not list names in the same order, so both lists are sorted before
  // comparing.
  std::sort(enMemoria.begin(), enMemoria.end());
  std::sort(enArchivo.begin(), enArchivo.end());
  EXPECT_EQ(enMemoria, enArchivo);
  EXPECT_NE(std::find(enMemoria.begin(), enMemoria.end(), "INICIALIZARED"), enMemoria.end());
  dlclose(h);
}

}  // namespace

namespace {

TEST(BibliotecaDinamica, BindsLibrariesWhoseSectionHeadersWereStripped) {
  std::string datos = prueba::leeArchivo(kCompleta);
  ASSERT_GT(datos.size(), 64u);
  // e_shoff, e_shnum and e_shstrndx of a 64-bit header: no section headers any more.
  std::fill(datos.begin() + 0x28, datos.begin() + 0x30, '\0');
  std::fill(datos.begin() + 0x3C, datos.begin() + 0x40, '\0');
  prueba::CarpetaTemporal carpeta;
  const std::string sinSecciones = carpeta.escribe("sin-secciones.so", datos);
  // The file reader finds no names here, yet the library below still loads and binds regardless of
  // case, so its names must come from the loaded image.
  EXPECT_TRUE(plat::simbolosExportadosElf(sinSecciones).empty());
  {
    auto b = plat::BibliotecaDinamica::carga(sinSecciones);
    ASSERT_TRUE(b);
    EXPECT_EQ(llama(*b, "inicializaRed"), 11);
    EXPECT_EQ(b->GetProcAddress("errorGENERALIZA") != nullptr, true);
  }
}

}  // namespace
