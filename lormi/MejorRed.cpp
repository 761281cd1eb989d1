/*
 * Keeps a copy of the network the plug-in holds and writes the last one kept to its final file.
 * The constructor settles on memory or a scratch file, and guarda and escribe both follow that
 * choice.
 */
#include "lormi/MejorRed.h"

#include "lormi/Archivos.h"
#include "anfitrion/GuardadoVerificado.h"
#include "core/Vexdraco.h"

namespace lormi {

namespace {

constexpr const char* kArchivo = "mejor.RED";

// The plug-in's save, as the trainer checks it.
bool salvaYComprueba(const murvo::EntradasAlgoritmo& e, const std::string& ruta) {
  // Taken before the save, since the check compares the file with its earlier state.
  const murvo::HuellaArchivo antes = murvo::HuellaArchivo::de(ruta);
  e.salvar(ruta.c_str());
  return esDispositivo(ruta) || murvo::guardadoCompleto(antes, ruta);
}

}  // namespace

MejorRed::MejorRed(const murvo::EntradasAlgoritmo& e) : E(e), EnMemoria(murvo::CopiaPesos::posible(e)) {
  if (!EnMemoria) Carpeta = std::make_unique<CarpetaPrivada>();
}

void MejorRed::guarda() {
  Hay = true;
  // After one failed keeping Ok stays false: later ones are not attempted and escribe refuses to
  // write.
  Ok = Ok && (EnMemoria ? Copia.copia(E, Red) : salvaYComprueba(E, Carpeta->archivo(kArchivo)));
}

bool MejorRed::escribe(const std::string& ruta) {
  if (!guardada()) return false;
  if (!EnMemoria) {
    std::string texto;
    return leeEntrada(Carpeta->archivo(kArchivo), texto, kLimiteRed).ok() && escribeArchivoSeguro(ruta, texto);
  }
  // Written as the plug-in's own save writes it.
  const murvo::HuellaArchivo antes = murvo::HuellaArchivo::de(ruta);
  return guardaRed(Red, ruta.c_str(), kCuentaPlugin) && (esDispositivo(ruta) || murvo::guardadoCompleto(antes, ruta));
}

}  // namespace lormi
