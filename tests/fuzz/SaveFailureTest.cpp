// A save that cannot be completed must say so and leave the previous file as it
// was: a folder that cannot be written, a full disk, a target that is a directory.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "tests/apoyo/CarpetaTemporal.h"
#include "tests/fuzz/Escritores.h"
#include "tests/fuzz/ProcesoHijo.h"

namespace fs = std::filesystem;

namespace {

constexpr uid_t kNadie = 65534;  // the unprivileged "nobody" account

class GuardadoFallido : public ::testing::TestWithParam<Escritor> {
 protected:
  void SetUp() override {
    ASSERT_FALSE(dir.ruta().empty());
    anterior = contenidoEsperado(GetParam(), 0);
    ASSERT_FALSE(anterior.empty());
    destino = dir / "documento";
    ASSERT_TRUE(GetParam().guarda(destino.string(), 0));
  }

  // The previous file is byte for byte what it was, and nothing was left beside it.
  void compruebaAnteriorIntacto(const std::vector<std::string>& entradasAntes) {
    EXPECT_EQ(prueba::leeArchivo(destino), anterior);
    EXPECT_EQ(dir.entradas(), entradasAntes);
  }

  prueba::CarpetaTemporal dir;
  fs::path destino;
  std::string anterior;
};

TEST_P(GuardadoFallido, IntoFolderThatCannotBeWritten) {
  auto antes = dir.entradas();
  // Root ignores permission bits: the save runs in a child that became "nobody".
  fs::permissions(dir.ruta(), fs::perms::owner_read | fs::perms::owner_exec |
                                  fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
  const std::string ruta = destino.string();
  const auto& escritor = GetParam();
  int resultado = enProcesoHijo([&] {
    if (::geteuid() == 0 && (::setgid(kNadie) != 0 || ::setuid(kNadie) != 0)) return 2;
    if (::access(fs::path(ruta).parent_path().c_str(), W_OK) == 0) return 3;
    return escritor.guarda(ruta, 1) ? 0 : 1;
  });
  if (resultado == 2) GTEST_SKIP() << "root here cannot drop to uid 65534 (no CAP_SETUID)";
  if (resultado == 3) GTEST_SKIP() << "the folder stays writable for the unprivileged child";
  EXPECT_EQ(resultado, 1) << "the failed save must be reported";
  fs::permissions(dir.ruta(), fs::perms::owner_all, fs::perm_options::add);
  compruebaAnteriorIntacto(antes);
}

TEST_P(GuardadoFallido, UnderAPathThatIsAFile) {
  auto antes = dir.entradas();
  EXPECT_FALSE(GetParam().guarda((destino / "dentro").string(), 1));
  compruebaAnteriorIntacto(antes);
}

TEST_P(GuardadoFallido, OntoAPathThatIsADirectory) {
  fs::remove(destino);
  fs::create_directory(destino);
  ASSERT_TRUE(prueba::escribeArchivo(destino / "otro", "sigue aqui"));
  EXPECT_FALSE(GetParam().guarda(destino.string(), 1));
  EXPECT_TRUE(fs::is_directory(destino));
  EXPECT_EQ(prueba::leeArchivo(destino / "otro"), "sigue aqui");
  EXPECT_EQ(dir.entradas(), std::vector<std::string>{"documento"});
}

// A file system with room for the previous file and not for a second copy.
TEST_P(GuardadoFallido, OntoAFullFileSystem) {
  fs::path montaje = dir / "pequeno";
  fs::create_directory(montaje);
  std::size_t pagina = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
  // The previous file takes k pages; 2k - 1 leave less than k free for the new one.
  std::size_t k = (anterior.size() + pagina - 1) / pagina;
  std::size_t paginas = 2 * k - 1;
  std::string opciones = "size=" + std::to_string(paginas * pagina) + ",mode=0755";
  if (::mount("tmpfs", montaje.c_str(), "tmpfs", 0, opciones.c_str()) != 0)
    GTEST_SKIP() << "cannot mount a small tmpfs here (needs CAP_SYS_ADMIN); "
                    "BeyondTheFileSizeLimit covers a write that runs out of room";
  fs::path objetivo = montaje / "documento";
  bool previoGuardado = GetParam().guarda(objetivo.string(), 0);
  bool nuevoGuardado = GetParam().guarda(objetivo.string(), 1);
  std::string quedo = prueba::leeArchivo(objetivo);
  auto entradas = [&] {
    std::vector<std::string> n;
    for (const auto& e : fs::directory_iterator(montaje)) n.push_back(e.path().filename());
    return n;
  }();
  ::umount(montaje.c_str());
  ASSERT_TRUE(previoGuardado);
  EXPECT_FALSE(nuevoGuardado) << "the failed save must be reported";
  EXPECT_EQ(quedo, anterior);
  EXPECT_EQ(entradas, std::vector<std::string>{"documento"});
}

// A write that runs out of room at every stage of the save: in the header, in
// the records, on the last byte. One byte more than the file needs succeeds.
TEST_P(GuardadoFallido, BeyondTheFileSizeLimit) {
  auto antes = dir.entradas();
  const std::string nuevo = contenidoEsperado(GetParam(), 1);
  ASSERT_NE(nuevo, anterior);
  const std::size_t n = nuevo.size();
  const std::string ruta = destino.string();
  const auto& escritor = GetParam();
  auto guardaConLimite = [&](std::size_t limite) {
    return enProcesoHijo([&] {
      // Without SIGXFSZ ignored the write would kill the child instead of failing.
      std::signal(SIGXFSZ, SIG_IGN);
      rlimit r{static_cast<rlim_t>(limite), RLIM_INFINITY};
      if (::setrlimit(RLIMIT_FSIZE, &r) != 0) return 2;
      return escritor.guarda(ruta, 1) ? 0 : 1;
    });
  };
  for (std::size_t limite : {std::size_t{0}, std::size_t{1}, std::size_t{9}, std::size_t{10},
                             std::size_t{53}, std::size_t{54}, std::size_t{55}, n / 3, n / 2,
                             n - 100, n - 2, n - 1}) {
    if (limite >= n) continue;
    SCOPED_TRACE("limit " + std::to_string(limite) + " of " + std::to_string(n));
    EXPECT_EQ(guardaConLimite(limite), 1) << "the failed save must be reported";
    compruebaAnteriorIntacto(antes);
  }
  EXPECT_EQ(guardaConLimite(n), 0);
  EXPECT_EQ(prueba::leeArchivo(destino), nuevo);
}

// Room a save takes ahead never reaches past the file-size limit: a save that
// fits exactly succeeds with the limit's signal at its default, which would
// end the process at the first write or reservation beyond the limit.
TEST_P(GuardadoFallido, FitsExactlyUnderTheFileSizeLimit) {
  const std::string nuevo = contenidoEsperado(GetParam(), 1);
  const std::string ruta = destino.string();
  const auto& escritor = GetParam();
  int resultado = enProcesoHijo([&] {
    std::signal(SIGXFSZ, SIG_DFL);
    rlimit r{static_cast<rlim_t>(nuevo.size()), RLIM_INFINITY};
    if (::setrlimit(RLIMIT_FSIZE, &r) != 0) return 2;
    return escritor.guarda(ruta, 1) ? 0 : 1;
  });
  EXPECT_EQ(resultado, 0) << "-1: the child was ended by a signal";
  EXPECT_EQ(prueba::leeArchivo(destino), nuevo);
}

std::string nombreDe(const ::testing::TestParamInfo<Escritor>& info) {
  return info.param.nombre;
}

INSTANTIATE_TEST_SUITE_P(Escritores, GuardadoFallido,
                         ::testing::ValuesIn(escritoresConGuardadoSeguro()), nombreDe);

}  // namespace
