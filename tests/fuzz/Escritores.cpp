/*
 * Gathers save functions of one shape, path and version in, success out, into a table that tests
 * run through. The version, 0 or 1, seeds or shapes the document, so saving the same version again
 * is expected to give the same bytes. contenidoEsperado relies on this: it runs the same function
 * in a temporary folder and returns what it left there as the reference.
 */
#include "tests/fuzz/Escritores.h"

#include <unistd.h>

#include <sstream>

#include "tests/apoyo/CarpetaTemporal.h"
#include "tests/fuzz/RedSintetica.h"
#include "core/Vexdraco.h"

#ifdef RN_HAY_DISENADOR
#include <memory>

#include "designer/model/ArchivoRedDis.h"
#endif

#ifdef RN_HAY_SIMULADOR
#include "simulator/model/CargaSimulacion.h"
#include "core/EscrituraSegura.h"
#include "simulator/model/GeneradorPrograma.h"
#include "simulator/model/SalidaPatrones.h"
#endif

namespace {

// Large enough that a save takes many writes and spans many file-system blocks.
constexpr std::uint16_t kNeuronas = 2000;
constexpr std::uint16_t kConexiones = 20000;

bool guardaRedPlugin(const std::string& ruta, int version) {
  // The seed is 1 or 2, never 0.
  RedSintetica red(kNeuronas, kConexiones, static_cast<std::uint32_t>(version) + 1);
  return guardaRed(red, ruta.c_str(), kCuentaPlugin);
}

bool guardaRedDisenador(const std::string& ruta, int version) {
  // Same sizes and seeds as guardaRedPlugin; the count layout is what differs.
  RedSintetica red(kNeuronas, kConexiones, static_cast<std::uint32_t>(version) + 1);
  return guardaRed(red, ruta.c_str(), kCuentaDisenador);
}

#ifdef RN_HAY_DISENADOR
using vexdra::guardaRedDis;
using vexdra::RedNeuDis;

// The designer's own save of an editing window's network.
bool guardaRedDeVentana(const std::string& ruta, int version) {
  // Kept for the whole process and filled on the first save of each version, so later saves, and
  // those of a child forked afterwards, spend no time building the network. The version is used as
  // an index and must be 0 or 1.
  static const std::unique_ptr<RedNeuDis> redes[2] = {std::make_unique<RedNeuDis>(),
                                                      std::make_unique<RedNeuDis>()};
  RedNeuDis& red = *redes[version];
  if (red.numNeuronas() == 0) {
    RedSintetica origen(kNeuronas, kConexiones, static_cast<std::uint32_t>(version) + 1);
    origen.copiar(red);
  }
  return guardaRedDis(red, ruta.c_str());
}
#endif

#ifdef RN_HAY_SIMULADOR
// The .SAL text of the 4-2-4 encoder over as many patterns as a set may hold.
std::string textoSalida(int version) {
  std::unique_ptr<RedNeuSim> red;
  if (kelto::cargaRedSim(RN_EXAMPLES_DIR "/codificador.RED", 1, red) != kelto::CargaOk) return {};
  std::ostringstream patrones;
  for (int fila = 0; fila < 2000; ++fila) {
    patrones << '(';
    // Eight values a row, four inputs and four targets, each from 0 to 0.99. Row 1, k = 2 gives
    // (31 + 14 + 0) % 100 = 45, so 0.45 in version 0 and 0.46 in version 1.
    for (int k = 0; k < 8; ++k) patrones << ' ' << ((fila * 31 + k * 7 + version) % 100) / 100.0;
    patrones << " )\r\n";
  }
  Patrones pat;
  if (pat.readFromTexto(patrones.str()) != PatOk) return {};
  // The cast is unchecked and rests on the 1 passed to cargaRedSim above, which asks for the
  // feed-forward network.
  return kelto::propagaPatrones(static_cast<RedNeuSimBP&>(*red), pat);
}

std::string textoPrograma(int version) {
  std::ostringstream s;
  // The version is also the mode argument, so the two programs differ in their FeedForw line even
  // where the folder is cut from the name.
  kelto::escribePrograma(s, "/redes/version" + std::to_string(version) + "/xor.RED", version);
  return s.str();
}

bool guardaSalida(const std::string& ruta, int version) {
  static const std::string textos[2] = {textoSalida(0), textoSalida(1)};
  return escribeArchivoSeguro(ruta, textos[version]);
}

bool guardaPrograma(const std::string& ruta, int version) {
  return escribeArchivoSeguro(ruta, textoPrograma(version));
}
#endif

}  // namespace

std::vector<Escritor> escritoresConGuardadoSeguro() {
  // These names end up in test names, so they must be unique and hold only letters, digits or
  // underscores.
  std::vector<Escritor> escritores{{"RedPlugin", guardaRedPlugin},
                                   {"RedDisenador", guardaRedDisenador}};
#ifdef RN_HAY_DISENADOR
  escritores.push_back({"RedDeVentanaDisenador", guardaRedDeVentana});
#endif
#ifdef RN_HAY_SIMULADOR
  escritores.push_back({"Salida", guardaSalida});
  escritores.push_back({"Programa", guardaPrograma});
#endif
  return escritores;
}

std::string contenidoEsperado(const Escritor& escritor, int version) {
  prueba::CarpetaTemporal dir;
  auto ruta = dir / "referencia";
  // Empty stands for a failed save, so callers must rule it out before comparing.
  if (!escritor.guarda(ruta.string(), version)) return {};
  return prueba::leeArchivo(ruta);
}
