// A file cut short or rewritten while it is being read is refused or read as
// one whole version; it never crashes the reader and never loads a mix.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/apoyo/CarpetaTemporal.h"
#include "core/PATRONES.h"
#include "tests/fuzz/RedSintetica.h"
#include "core/VerificaRed.h"
#include "core/Vexdraco.h"

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kCabecera = 54;  // magic line and count line

// Keeps the text form of every record it is handed, in order.
class RedComoTexto : public RedNeu {
 public:
  void copiar(RedNeu&) override {}
  std::uint16_t add(const Neurona& n) override {
    std::ostringstream s;
    n.printOn(s);
    Texto += s.str();
    return 1;
  }
  std::int16_t add(const Conexion& c) override {
    std::ostringstream s;
    c.printOn(s);
    Texto += s.str();
    return 1;
  }
  std::uint16_t numNeuronas() override { return 0; }
  std::uint16_t numConexiones() override { return 0; }
  std::string Texto;
};

// What a reader made of the file: refused, or the text of the records it loaded.
struct Lectura {
  bool aceptada = false;
  std::string registros;
};

// Opens the reader (which reads the header and the first buffer), lets 'cambio'
// act on the file, then reads the records and checks them as every loader does.
template <typename Cambio>
Lectura leeConCambio(const fs::path& ruta, Cambio cambio) {
  RedNeuDisco archivo(ruta.c_str(), RedNeuDisco::entrada, 0);
  if (!archivo.getAbierto()) return {};
  cambio();
  RedComoTexto registros;
  VerificadorRed verificador(archivo.numNeuronas());
  struct Ambos : RedNeu {
    RedNeu& a;
    RedNeu& b;
    Ambos(RedNeu& x, RedNeu& y) : a(x), b(y) {}
    void copiar(RedNeu&) override {}
    std::uint16_t add(const Neurona& n) override { return a.add(n) & b.add(n); }
    std::int16_t add(const Conexion& c) override { return a.add(c) & b.add(c); }
    std::uint16_t numNeuronas() override { return 0; }
    std::uint16_t numConexiones() override { return 0; }
  } ambos(registros, verificador);
  archivo.copiar(ambos);
  bool aceptada = archivo.getCompleto() && verificador.correcta() &&
                  verificador.numNeuronas() == archivo.numNeuronas();
  return {aceptada, registros.Texto};
}

class CambioBajoElLector : public ::testing::Test {
 protected:
  void SetUp() override {
    RedSintetica a(2000, 20000, 1), b(2000, 20000, 2);
    ASSERT_TRUE(guardaRed(a, (dir / "a").c_str(), kCuentaPlugin));
    ASSERT_TRUE(guardaRed(b, (dir / "b").c_str(), kCuentaPlugin));
    versionA = prueba::leeArchivo(dir / "a");
    versionB = prueba::leeArchivo(dir / "b");
    ASSERT_EQ(versionA.size(), versionB.size()) << "the versions must have the same shape";
    ruta = dir / "red.RED";
  }

  // Either refused, or exactly the records of one version.
  void compruebaUnaVersion(const Lectura& l) {
    if (!l.aceptada) return;
    bool esA = l.registros == versionA.substr(kCabecera);
    bool esB = l.registros == versionB.substr(kCabecera);
    EXPECT_TRUE(esA || esB) << "loaded a mix of two versions";
  }

  prueba::CarpetaTemporal dir;
  fs::path ruta;
  std::string versionA, versionB;
};

// Cut points in the header, in the first read buffer, across records and in
// the middle of the last complete record but one.
std::vector<std::size_t> puntosDeCorte(const std::string& archivo) {
  const std::size_t n = archivo.size();
  const std::size_t ultimaLinea = n - archivo.rfind("\r\n", n - 3) - 2;
  return {0, 20, kCabecera, kCabecera + 7, 8191, 8192, n / 10, n / 2, n - ultimaLinea - 1};
}

TEST_F(CambioBajoElLector, FileCutShortIsRefused) {
  for (std::size_t corte : puntosDeCorte(versionA)) {
    SCOPED_TRACE("cut at " + std::to_string(corte) + " of " + std::to_string(versionA.size()));
    ASSERT_TRUE(prueba::escribeArchivo(ruta, versionA.substr(0, corte)));
    EXPECT_FALSE(leeConCambio(ruta, [] {}).aceptada);
    EXPECT_FALSE(redBienFormada(ruta.c_str()));
  }
}

TEST_F(CambioBajoElLector, TruncatedWhileReadLoadsTheWholeOldVersionOrNothing) {
  for (std::size_t corte : puntosDeCorte(versionA)) {
    SCOPED_TRACE("cut at " + std::to_string(corte) + " of " + std::to_string(versionA.size()));
    ASSERT_TRUE(prueba::escribeArchivo(ruta, versionA));
    Lectura l = leeConCambio(ruta, [&] { fs::resize_file(ruta, corte); });
    compruebaUnaVersion(l);
  }
}

TEST_F(CambioBajoElLector, ReplacedBySaveWhileReadLoadsTheOldVersionWhole) {
  ASSERT_TRUE(prueba::escribeArchivo(ruta, versionA));
  Lectura l = leeConCambio(ruta, [&] {
    RedSintetica b(2000, 20000, 2);
    ASSERT_TRUE(guardaRed(b, ruta.c_str(), kCuentaPlugin));
  });
  EXPECT_TRUE(l.aceptada);
  EXPECT_EQ(l.registros, versionA.substr(kCabecera));
}

TEST_F(CambioBajoElLector, RewrittenInPlaceWhileReadNeverLoadsAMix) {
  for (std::size_t desde : {kCabecera, std::size_t{4096}, std::size_t{8192}, versionA.size() / 2}) {
    SCOPED_TRACE("rewritten from byte " + std::to_string(desde));
    ASSERT_TRUE(prueba::escribeArchivo(ruta, versionA));
    // An editor that writes over the file where it stands, as a save in place does.
    Lectura l = leeConCambio(ruta, [&] {
      std::string nuevo = versionA.substr(0, desde) + versionB.substr(desde);
      ASSERT_TRUE(prueba::escribeArchivo(ruta, nuevo));
    });
    compruebaUnaVersion(l);
  }
}

// A pattern file cut at every byte: the reader answers a code and, from the
// file or from memory, the same code and the same table.
TEST(PatronesCambiados, TruncatedAtEveryByteIsReadOrRefusedAlike) {
  prueba::CarpetaTemporal dir;
  const std::string completo = prueba::leeArchivo(RN_EXAMPLES_DIR "/codificador.PAT");
  ASSERT_FALSE(completo.empty());
  auto ruta = dir / "p.PAT";
  for (std::size_t corte = 0; corte <= completo.size(); ++corte) {
    const std::string parte = completo.substr(0, corte);
    ASSERT_TRUE(prueba::escribeArchivo(ruta, parte));
    Patrones deArchivo, deMemoria;
    int codigo = deArchivo.readFrom(ruta.c_str());
    ASSERT_EQ(codigo, deMemoria.readFromTexto(parte)) << "cut at " << corte;
    if (codigo != PatOk) continue;
    std::ostringstream a, b;
    deArchivo.printOn(a);
    deMemoria.printOn(b);
    EXPECT_EQ(a.str(), b.str()) << "cut at " << corte;
  }
}

}  // namespace
