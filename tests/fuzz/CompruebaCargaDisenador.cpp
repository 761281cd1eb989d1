#include "tests/fuzz/ArchivoFuzz.h"
#include "designer/model/ArchivoRedDis.h"
#include "tests/fuzz/Comprobaciones.h"
#include "tests/fuzz/RedRegistrada.h"

using namespace vexdra;

std::string compruebaCargaDisenador(std::string_view datos) {
  const std::string ruta = rutaFuzz("entrada.RED");
  if (!prueba::escribeArchivo(ruta, datos)) return "cannot write the input file";
  RedNeuDis red;
  const CargaRed carga = cargaRedDis(ruta.c_str(), red);
  if (carga != CargaRed::cargada) {
    if (red.numNeuronas() != 0 || red.numConexiones() != 0) return "a refused load changed the network";
    return {};
  }
  RNClipBoard clip;
  if (incluyeRed(ruta.c_str(), clip) != CargaRed::cargada) return "inclusion refused a loadable file";
  if (clip.numNeuronas() != red.numNeuronas()) return "inclusion took another neuron count";
  if (clip.numNeuronas() > 0 &&
      (clip.getInicial().X > clip.getFinal().X || clip.getInicial().Y > clip.getFinal().Y))
    return "the included block's corners are crossed";

  // An edit that leaves a gap, so that the save's compaction has work to do.
  if (red.numNeuronas() > 0) red.del(static_cast<std::uint16_t>(1 + datos.size() % red.numNeuronas()));
  const std::string copia = rutaFuzz("disenada.RED");
  if (!guardaRedDis(red, copia.c_str())) return "saving the design network failed";
  RedRegistrada guardada;
  red.copiar(guardada);
  for (std::size_t i = 0; i < guardada.Neuronas.size(); ++i)
    if (guardada.Neuronas[i].getID() != i + 1) return "compaction left IDs other than 1 to N";

  RedNeuDis otra;
  if (cargaRedDis(copia.c_str(), otra) != CargaRed::cargada) return "the saved network does not load";
  RedRegistrada releida;
  otra.copiar(releida);
  // The matrix visits connections newest first, so each load reverses their
  // order; the network is the same set of records.
  if (releida.textoConexionesSinOrden() != guardada.textoConexionesSinOrden())
    return "the second read gives another network";
  return {};
}
