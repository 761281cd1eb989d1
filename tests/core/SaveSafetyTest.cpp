// Saving never destroys the previous file: every failed save reports failure,
// leaves the old file as it was and leaves no temporary file behind. The network
// writer and the whole-file writer under it.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

#include "tests/core/ArchivosDePrueba.h"
#include "core/EscrituraSegura.h"
#include "core/RedEnMemoria.h"
#include "core/VerificaRed.h"
#include "core/Vexdraco.h"

namespace {

namespace fs = std::filesystem;
using prueba::leeArchivo;

// Real files, links, pipes and folders in a temporary directory are put in the way of a save, and
// the tests then look at what is left on disk. Saves go through guardaRed, through RedNeuDisco fed
// by add or copiar and closed by terminar, or through escribeArchivoSeguro and the EscrituraSegura
// object. A typical test plants an old file, provokes a failure or a success, then checks the
// returned result, the old content and the number of entries in the folder. The fixture supplies
// the folder and small networks; the EscrituraSegura tests create their own folder. File-size
// limits and signal handlers belong to the whole process, so tests that change them restore them
// before checking results.
class GuardadoSeguroTest : public prueba::ConCarpetaTemporal {
 protected:
  // A network of n neurons and n connections, some kilobytes of text.
  static RedEnMemoria redDe(int n) {
    RedEnMemoria r;
    for (int i = 1; i <= n; ++i)
      r.add(Neurona(static_cast<std::uint16_t>(i), 0.5, NeuOculta, 0, PosGrilla{1, 2}));
    for (int i = 1; i <= n; ++i) r.add(Conexion(1, static_cast<std::uint16_t>(i), -0.25, 0));
    return r;
  }
};

TEST_F(GuardadoSeguroTest, SaveOntoADirectoryFailsAndLeavesIt) {
  fs::create_directory(ruta("red.RED"));
  // The file inside shows that the directory's contents survive as well as the directory itself.
  prueba::escribeArchivo(ruta("red.RED/dentro"), "x");
  RedEnMemoria red = redDe(3);
  EXPECT_FALSE(guardaRed(red, ruta("red.RED").c_str(), kCuentaPlugin));
  EXPECT_TRUE(fs::is_directory(ruta("red.RED")));
  EXPECT_EQ(leeArchivo(ruta("red.RED/dentro")), "x");
  EXPECT_EQ(cuantosArchivos(), 1u);
}

TEST_F(GuardadoSeguroTest, SaveIntoAMissingFolderFails) {
  RedEnMemoria red = redDe(3);
  EXPECT_FALSE(guardaRed(red, ruta("falta/red.RED").c_str(), kCuentaPlugin));
  // A count of 0 also shows that the failed save did not create the missing folder.
  EXPECT_EQ(cuantosArchivos(), 0u);
}

TEST_F(GuardadoSeguroTest, SaveIntoAReadOnlyFolderFailsAndKeepsTheOldFile) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  prueba::escribeArchivo(ruta("red.RED"), "version anterior");
  // Without write permission on the folder no entry can be created or renamed in it, although
  // red.RED itself remains writable. Keeping the old text therefore means the save did not fall
  // back to overwriting the file in place.
  fs::permissions(carpeta.ruta(), fs::perms::owner_read | fs::perms::owner_exec);
  RedEnMemoria red = redDe(3);
  EXPECT_FALSE(guardaRed(red, ruta("red.RED").c_str(), kCuentaPlugin));
  // Write permission comes back before the checks, so that the temporary folder can be emptied
  // even when one of them fails.
  fs::permissions(carpeta.ruta(), fs::perms::owner_all);
  EXPECT_EQ(leeArchivo(ruta("red.RED")), "version anterior");
  EXPECT_EQ(cuantosArchivos(), 1u);
}

TEST_F(GuardadoSeguroTest, WriteErrorPartWayKeepsTheOldFile) {
  // A file-size limit makes the writes fail after a few hundred bytes, as a full
  // disk would; it works for root too.
  prueba::escribeArchivo(ruta("red.RED"), "version anterior");
  rlimit antes{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &antes), 0);
  // By default SIGXFSZ ends the process when a write passes the limit; ignored, it lets the write
  // fail with an error that the writer can report.
  auto senal = std::signal(SIGXFSZ, SIG_IGN);
  // Only the soft limit is lowered. The copy keeps the hard limit, so an unprivileged process can
  // raise the soft one again afterwards.
  rlimit corto = antes;
  corto.rlim_cur = 300;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &corto), 0);
  RedEnMemoria red = redDe(200);
  // The result is stored and checked later because the limit also covers files the test program
  // itself may be writing, such as a redirected log.
  bool guardado = guardaRed(red, ruta("red.RED").c_str(), kCuentaPlugin);
  ::setrlimit(RLIMIT_FSIZE, &antes);
  // The handler returns only after the limit is lifted; in the other order, a write in between
  // could still kill the process.
  std::signal(SIGXFSZ, senal);
  EXPECT_FALSE(guardado);
  EXPECT_EQ(leeArchivo(ruta("red.RED")), "version anterior");
  EXPECT_EQ(cuantosArchivos(), 1u);
}

TEST_F(GuardadoSeguroTest, AddReportsTheFailedWrite) {
  rlimit antes{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &antes), 0);
  auto senal = std::signal(SIGXFSZ, SIG_IGN);
  rlimit corto = antes;
  corto.rlim_cur = 100;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &corto), 0);
  std::vector<std::uint16_t> resultados;
  {
    // The block ends the writer's life while the limit still holds, so its destructor also runs
    // under the failing condition.
    RedNeuDisco f(ruta("red.RED").c_str(), RedNeuDisco::salida, 0);
    for (int i = 1; i <= 20; ++i)
      resultados.push_back(f.add(Neurona(static_cast<std::uint16_t>(i), 0, 0, 0, PosGrilla{})));
    // The count includes the neurons whose add returned 0, so it cannot be used to tell whether
    // the data reached the disk.
    EXPECT_EQ(f.numNeuronas(), 20);
    EXPECT_FALSE(f.terminar());
  }
  ::setrlimit(RLIMIT_FSIZE, &antes);
  std::signal(SIGXFSZ, senal);
  // Only the two ends are fixed: add starts by returning 1 and has turned to 0 by the twentieth
  // neuron. Where it changes depends on text length and buffering.
  EXPECT_EQ(resultados.front(), 1);
  EXPECT_EQ(resultados.back(), 0);
  EXPECT_FALSE(fs::exists(ruta("red.RED")));
  EXPECT_EQ(cuantosArchivos(), 0u);
}

TEST_F(GuardadoSeguroTest, SuccessfulSaveReplacesTheOldFileAndTerminarRunsOnce) {
  prueba::escribeArchivo(ruta("red.RED"), "version anterior");
  RedEnMemoria red = redDe(2);
  RedNeuDisco f(ruta("red.RED").c_str(), RedNeuDisco::salida, 0);
  red.copiar(f);
  EXPECT_TRUE(f.terminar());
  EXPECT_TRUE(f.terminar());  // a second call reports the same result, writes nothing
  // Once terminar has run, the writer takes no more elements, and add says so with 0.
  EXPECT_EQ(f.add(Neurona()), 0);
  EXPECT_TRUE(redBienFormada(ruta("red.RED").c_str()));
  EXPECT_EQ(cuantosArchivos(), 1u);
}

TEST_F(GuardadoSeguroTest, ReplacedFileKeepsItsAccessRights) {
  prueba::escribeArchivo(ruta("red.RED"), "version anterior");
  // This is mode 0640, which differs from the 0644 of a usual umask and the 0600 of a typical
  // temporary file, so rights that were not copied would show.
  const auto modo = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
  fs::permissions(ruta("red.RED"), modo);
  RedEnMemoria red = redDe(2);
  ASSERT_TRUE(guardaRed(red, ruta("red.RED").c_str(), kCuentaPlugin));
  EXPECT_EQ(fs::status(ruta("red.RED")).permissions() & fs::perms::all, modo);
}

TEST_F(GuardadoSeguroTest, SaveThroughALinkUpdatesItsTargetAndKeepsTheLink) {
  prueba::escribeArchivo(ruta("real.RED"), "version anterior");
  fs::create_symlink(ruta("real.RED"), ruta("enlace.RED"));
  RedEnMemoria red = redDe(2);
  ASSERT_TRUE(guardaRed(red, ruta("enlace.RED").c_str(), kCuentaPlugin));
  // Renaming a new file onto the link's own name would have turned the link into a plain file and
  // left real.RED old.
  EXPECT_TRUE(fs::is_symlink(ruta("enlace.RED")));
  EXPECT_TRUE(redBienFormada(ruta("real.RED").c_str()));
  EXPECT_EQ(cuantosArchivos(), 2u);
}

TEST_F(GuardadoSeguroTest, ReadOnlyFileIsNotReplaced) {
  if (::geteuid() == 0) GTEST_SKIP() << "root may write any file";
  prueba::escribeArchivo(ruta("red.RED"), "version anterior");
  // The folder stays writable, so a rename over the file would succeed; the refusal has to come
  // from the file's own rights.
  fs::permissions(ruta("red.RED"), fs::perms::owner_read);
  RedEnMemoria red = redDe(2);
  EXPECT_FALSE(guardaRed(red, ruta("red.RED").c_str(), kCuentaPlugin));
  EXPECT_EQ(leeArchivo(ruta("red.RED")), "version anterior");
}

TEST_F(GuardadoSeguroTest, TargetThatIsNoRegularFileIsRefusedAndStaysWhatItIs) {
  // A rename would put a plain file where the pipe was; both writers refuse
  // before they create anything, through a link as well.
  ASSERT_EQ(::mkfifo(ruta("tubo").c_str(), 0600), 0);
  fs::create_symlink(ruta("tubo"), ruta("enlace"));
  RedEnMemoria red = redDe(2);
  // Nothing reads from the pipe, so a writer that opened it in the ordinary blocking way would
  // wait here forever instead of returning false.
  for (const char* nombre : {"tubo", "enlace"}) {
    SCOPED_TRACE(nombre);
    EXPECT_FALSE(guardaRed(red, ruta(nombre).c_str(), kCuentaPlugin));
    RedNeuDisco f(ruta(nombre).c_str(), RedNeuDisco::salida, 0);
    EXPECT_EQ(f.getAbierto(), 0);
    EXPECT_FALSE(escribeArchivoSeguro(ruta(nombre), "x"));
  }
  EXPECT_TRUE(fs::is_fifo(ruta("tubo")));
  EXPECT_EQ(cuantosArchivos(), 2u);
}

TEST(EscrituraSegura, ReplacesOnlyWhenTheNewFileIsComplete) {
  prueba::CarpetaTemporal carpeta;
  std::string ruta = carpeta.escribe("a.SAL", "viejo");
  EXPECT_TRUE(escribeArchivoSeguro(ruta, "nuevo\r\n"));
  EXPECT_EQ(prueba::leeArchivo(ruta), "nuevo\r\n");
  EXPECT_FALSE(escribeArchivoSeguro(carpeta.ruta("no-existe/a.SAL"), "x"));
  EXPECT_FALSE(escribeArchivoSeguro("", "x"));
  // A folder in place of the target cannot be replaced: the write fails, and
  // nothing is left beside it.
  fs::create_directory(carpeta.ruta("carpeta.SAL"));
  EXPECT_FALSE(escribeArchivoSeguro(carpeta.ruta("carpeta.SAL"), "x"));
  std::size_t archivos = 0;
  // Only regular files are counted, which leaves out carpeta.SAL; the one expected is a.SAL, and a
  // leftover temporary file would make two.
  for (const auto& e : fs::directory_iterator(carpeta.ruta())) archivos += e.is_regular_file();
  EXPECT_EQ(archivos, 1u);
}

TEST(EscrituraSegura, KeepsAccessRightsAndLinks) {
  prueba::CarpetaTemporal carpeta;
  std::string real = carpeta.escribe("real.CPP", "viejo");
  fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  fs::create_symlink(real, carpeta.ruta("enlace.CPP"));
  EXPECT_TRUE(escribeArchivoSeguro(carpeta.ruta("enlace.CPP"), "nuevo"));
  EXPECT_TRUE(fs::is_symlink(carpeta.ruta("enlace.CPP")));
  EXPECT_EQ(prueba::leeArchivo(real), "nuevo");
  EXPECT_EQ(fs::status(real).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST(EscrituraSegura, PiecesWrittenAheadReplaceTheTargetOnlyWhenCompleted) {
  prueba::CarpetaTemporal carpeta;
  const std::string ruta = carpeta.escribe("registro.csv", "viejo");
  {
    // Leaving the block without calling completa is what abandons the write, so the checks on the
    // old file come after the destructor.
    EscrituraSegura abandonada(ruta);
    ASSERT_TRUE(abandonada.agrega("1;0.5\r\n"));
    // Not completed: the old file stays and nothing is left beside it.
  }
  EXPECT_EQ(prueba::leeArchivo(ruta), "viejo");
  EXPECT_EQ(carpeta.cuantosArchivos(), 1u);

  EscrituraSegura archivo(ruta);
  ASSERT_TRUE(archivo.reserva(1 << 20));  // room taken ahead goes back at the end
  ASSERT_TRUE(archivo.agrega("1;0.5\r\n"));
  ASSERT_TRUE(archivo.agrega("2;0.25\r\n"));
  // The last piece and the replacement go together: completa appends its text and then puts the
  // new file in the target's place.
  ASSERT_TRUE(archivo.completa("3;0.125\r\n"));
  // The pieces are 7, 8 and 9 bytes long, so the file must hold exactly 24 bytes, with no tail
  // from the 1048576 reserved.
  EXPECT_EQ(prueba::leeArchivo(ruta), "1;0.5\r\n2;0.25\r\n3;0.125\r\n");
  EXPECT_EQ(carpeta.cuantosArchivos(), 1u);
}

}  // namespace
