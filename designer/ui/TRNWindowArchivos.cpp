// Loading and saving the window's network file, and the save questions.
#include "designer/model/ArchivoRedDis.h"
#include "designer/model/ComandosVexdra.h"
#include "platform/Interaccion.h"
#include "designer/ui/TRNWindow.h"

namespace vexdra {

void TRNWindow::Cargar(const std::string& NA, RedNeuDis& RNTemporal) {
  RedNeuDis leida;
  // The grid holds one neuron per cell: a file that puts two in one cell cannot be
  // edited here, so it is refused like any file that is no network file.
  if (cargaRedDis(NA.c_str(), leida) == CargaRed::cargada && Editor.ocupaCeldasDistintas(leida)) {
    RNTemporal.intercambia(leida);
  } else {
    avisa("Formato de Archivo Incompatible,\n se creará uno nuevo.", "Error");
    // The window keeps the file's name but holds a new network: its first save asks
    // for a name, never writing over the refused file with a plain Yes.
    if (&RNTemporal == Editor.RedNeuronal.get()) Editor.Nuevo = 1;
  }
  Editor.neuronasAGrilla(RNTemporal);
}

bool TRNWindow::Salvar(const std::string& NA, RedNeuDis& RNTemporal) {
  // Compacted once: the window's own network through compacta, which keeps the origin
  // block on its neurons.
  if (&RNTemporal == Editor.RedNeuronal.get())
    Editor.compacta();
  else
    RNTemporal.compactar();
  const bool guardada = escribeRedDis(RNTemporal, NA.c_str());
  Editor.neuronasAGrilla(RNTemporal);
  return guardada;
}

namespace {

// The save question names the file, and says so when Yes replaces a file that holds
// something other than a network.
std::string preguntaGuardar(const std::string& ruta) {
  if (!esArchivoAjeno(ruta.c_str())) return ruta;
  return ruta + "\n\n" + kAvisoArchivoAjeno;
}

}  // namespace

int TRNWindow::CMSalvarArchivo() {
  int respuesta = plat::IdCancelar;
  // The name changes only when a save under the new one succeeded.
  std::string ruta = Editor.NombreArchivo;
  bool elegida = false;
  if (Editor.Nuevo == 1) {
    respuesta = plat::MessageBox(this, Editor.NombreArchivo + "\n\n GUARDAR", "Red Sin Nombre",
                                 plat::Icono::Pregunta, plat::Botones::SiNoCancelar);
    if (respuesta == plat::IdSi) {
      ruta = "*.RED";
      elegida = comun.carpetas.pide({this, plat::TipoArchivo::Guardar, "Guardar Red"}, ruta);
      // No file chosen is no answer to the question: the save did not happen.
      if (!elegida) return plat::IdCancelar;
    }
  }
  if (Editor.Nuevo == 0 || elegida) {
    respuesta = plat::MessageBox(this, preguntaGuardar(ruta), "Guardar Red Como",
                                 plat::Icono::Pregunta, plat::Botones::SiNoCancelar);
    if (respuesta == plat::IdSi) {
      if (!Salvar(ruta, *Editor.RedNeuronal)) {
        avisa("No se pudo guardar la red en\n" + ruta, "Error");
        return plat::IdCancelar;
      }
      Editor.NombreArchivo = ruta;
      PoneTitulo();
      Editor.Nuevo = 0;
      Editor.marcaGuardado();
    }
  }
  return respuesta;
}

int TRNWindow::CMSalvarComoArchivo() {
  const std::int16_t nuevoAntes = Editor.Nuevo;
  Editor.Nuevo = 1;
  const int respuesta = CMSalvarArchivo();
  // A network that was not saved keeps what it was: a new one still asks for a name.
  if (Editor.Nuevo == 1) Editor.Nuevo = nuevoAntes;
  return respuesta;
}

}  // namespace vexdra
