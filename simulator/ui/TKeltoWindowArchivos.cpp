// The file commands: loading a network, propagating a pattern file, generating
// the C++ program.
#include <sstream>
#include <utility>

#include "simulator/model/CargaSimulacion.h"
#include "simulator/ui/ComandosKelto.h"
#include "core/EscrituraSegura.h"
#include "simulator/model/GeneradorPrograma.h"
#include "platform/Interaccion.h"
#include "simulator/model/SalidaPatrones.h"
#include "simulator/ui/TKeltoWindow.h"

namespace kelto {

namespace {

constexpr const char* kTituloError = "Error...";
constexpr const char* kTituloPatrones = "Error en Archivo de Patrones";

}  // namespace

// The single way to a file dialog for loading and saving alike, so that they share the folder kept
// in 'carpetas'. 'ruta' enters as a wildcard and holds the chosen path when the result is true.
bool TKeltoWindow::pideArchivo(plat::TipoArchivo tipo, const std::string& titulo,
                               std::string& ruta) {
  return carpetas.pide({this, tipo, titulo}, ruta);
}

void TKeltoWindow::CMAbrirArchivo() {
  std::string ruta = "*.RED";
  if (!pideArchivo(plat::TipoArchivo::Abrir, "Cargar Red", ruta)) return;
  abreRed(ruta);
}

void TKeltoWindow::abreRed(const std::string& ruta) {
  // A refused file leaves the loaded network, its name and the menu as they were.
  if (Cargar(ruta) != 0) return;
  Simulacion.NombreArchivo = ruta;
  Simulacion.HayRed = 1;
  // A new network shows from its first rows and columns, not where the old one was left.
  ScrollTo(0, 0);
  // HayRed and the new network must be in place by now: cambiaMenu enables items from the flag,
  // and actualizaVistas reads its records from RedNeuronal.
  cambiaMenu();
  Invalidate();
  actualizaVistas();
}

int TKeltoWindow::Cargar(const std::string& NA) {
  // Asked before the file is read because cargaRedSim takes the answer and may refuse the network
  // on account of it. The comparison stores 1 for yes and 0 for anything else.
  const std::int16_t feedForw =
      plat::MessageBox(this, "Simular como red FeedForward?", "Tipo de simulacion...",
                       plat::Icono::Ninguno, plat::Botones::SiNo) == plat::IdSi;
  // The new network is built aside and replaces the one on screen only once the
  // file has been read, checked and ordered.
  std::unique_ptr<RedNeuSim> nueva;
  switch (cargaRedSim(NA.c_str(), feedForw, nueva)) {
    case CargaOk:
      break;
    case CargaSinMemoria:
      avisa("Memoria insuficiente..!", kTituloError);
      return 1;
    case CargaNoFeedForward:
      avisa("La red cargada no es FeedForward..!", kTituloError);
      return 1;
    default:
      avisa("Archivo de Red Neuronal erroneo o inexistente..!", kTituloError);
      return 1;
  }
  // From here nothing can refuse the file. The network and its mode change together, so a refused
  // load never leaves the old network with the new answer.
  Simulacion.RedNeuronal = std::move(nueva);
  Simulacion.FeedForw = feedForw;
  // Clicks are resolved through the grid and the network together (see neuronaEn), so the grid has
  // to be filled from the network just installed.
  colocaEnGrilla(*Simulacion.RedNeuronal, *Simulacion.Pantalla);
  return 0;
}

int TKeltoWindow::inicializaRed(RedNeu& red) { return construyeRedSim(red, Simulacion.FeedForw, Simulacion.RedNeuronal); }

// Dereferences RedNeuronal, so a network must be loaded; CMPropat makes sure of it before calling.
// The reader is given the network's input count to check the patterns against.
int TKeltoWindow::CargarPatron(const std::string& NA, Patrones& pat) {
  return cargaPatrones(NA.c_str(), pat, Simulacion.RedNeuronal->getNumEntradas());
}

void TKeltoWindow::avisaPatrones(int codigo) {
  switch (codigo) {
    case PatVacio: avisa("Archivo de patrones vacio...!!", kTituloPatrones); break;
    case PatSinMemoria: avisa("No hay memoria suficiente...!!", kTituloPatrones); break;
    case PatNoCorresponde:
      avisa("Archivo de patrones no \n posee suficientes datos...!!", kTituloPatrones);
      break;
    // Any code without a case of its own is reported as a syntax error.
    default: avisa("Error de sintaxis...!!", kTituloPatrones); break;
  }
}

bool TKeltoWindow::pideSalida(const std::string& titulo, std::string& ruta) {
  return pideArchivo(plat::TipoArchivo::Guardar, titulo, ruta);
}

void TKeltoWindow::CMPropat() {
  // The cast gives null both when there is no network and when the network is of another class, so
  // one test below covers the two.
  auto* red = dynamic_cast<RedNeuSimBP*>(Simulacion.RedNeuronal.get());
  if (!Simulacion.HayRed || !Simulacion.FeedForw || red == nullptr) return;
  std::string ruta = "*.PAT";
  if (!pideArchivo(plat::TipoArchivo::Abrir, "Patrones a propagar...", ruta)) return;
  Patrones pat;
  // The patterns are read before the output file is asked for, so a bad pattern file is reported
  // without a second dialog.
  if (int codigo = CargarPatron(ruta, pat); codigo != 0) {
    avisaPatrones(codigo);
    return;
  }
  ruta = "*.SAL";
  if (!pideSalida("Archivo de salida...", ruta)) return;
  // propagaPatrones produces the whole result before the writer is called, so the output file is
  // not touched while the network is still running.
  if (!escribeArchivoSeguro(ruta, propagaPatrones(*red, pat)))
    avisa("No se pudo crear el archivo de salida...!!", kTituloError);
}

void TKeltoWindow::CMGenerar() {
  if (!Simulacion.HayRed) return;
  std::string ruta = "*.CPP";
  if (!pideSalida("Archivo de salida código C++...", ruta)) return;
  std::ostringstream programa;
  // The generator receives the path of the network file and the mode, not the network itself;
  // NombreArchivo must therefore be the path abreRed stored.
  escribePrograma(programa, Simulacion.NombreArchivo, Simulacion.FeedForw);
  if (!escribeArchivoSeguro(ruta, programa.str()))
    avisa("No se pudo crear el archivo de salida...!!", kTituloError);
}

}  // namespace kelto
