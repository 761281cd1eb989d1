// The designer's main window: a multiple-document frame with the editing windows,
// the status line, the menu bar and the commands that belong to no one window.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "designer/ui/CompartidoVexdra.h"
#include "platform/VentanaMarco.h"

namespace vexdra {

class TMensajeWindow;

// Holds the shared state as a base of the frame constructed before it, so that it
// outlives the frame's windows, which use it until they are deleted.
struct ConCompartido {
  Compartido comun;
};

class TRNMDIApp : private ConCompartido, public plat::VentanaMarco {
 public:
  // The frame "ZE_LormiEditor" with the menu "Menu", the status line and an empty clipboard.
  explicit TRNMDIApp(std::string titulo);
  ~TRNMDIApp() override;

  // Grays what needs a window, resets the counters and shows the about box.
  void SetupWindow() override;
  // The document area above the status line, the status line at the bottom.
  void WMSize(int ancho, int alto) override;

  // "&Nueva": a new window with the next anonymous name.
  void CMNuevo();
  // "&Cargar": a network file in a new window.
  void CMAbrirArchivo();
  // The network files named on the command line, each in a window of its own as
  // "&Cargar" opens it (a refused file is told and gives a new network).
  void abreArchivos(const std::vector<std::string>& rutas);
  // "&Incluir Red": a network file into the block clipboard.
  void CMEncadenar();
  // "&Terminar": closes the frame once every window agrees.
  void CMTerminar();
  // "Mos&trar Conexiones": shows or hides connections in every window.
  void CMMostrar();
  // "&Contenido": the help file's contents topic.
  void CMAyuda();
  // The "&Ventana" commands: cascade, tile, line up the icons, close all (each asked).
  void CMCascadeChildren();
  void CMTileChildren();
  void CMArrangeIcons();
  void CMCloseChildren();
  // "&Acerca de...": the about box (dialog 24415).
  void CMAbout();

  // What the frame shares with its windows.
  Compartido& compartido() { return comun; }
  // The status line.
  TMensajeWindow& Informativa() { return *comun.Informativa; }

  std::int16_t contAnonimo = 0;  // the next anonymous name's counter

 private:
  void registraComandos();
};

}  // namespace vexdra
