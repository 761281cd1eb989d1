// The simulator's main window: one loaded network on the 30 x 30 grid, its
// commands, the mouse actions that set outputs, and the drawing.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <QImage>

#include "platform/CarpetasDialogos.h"
#include "platform/Contexto.h"
#include "core/GRILLA.h"
#include "simulator/Kelto.h"
#include "simulator/model/EstadoSimulacion.h"
#include "core/PATRONES.h"
#include "platform/Ventana.h"
#include "simulator/vistas/ui/VentanaVista.h"

namespace kelto {

class TKeltoWindow : public plat::Ventana {
 public:
  // A top-level window with scroll bars, the menu "Menu" and no network.
  TKeltoWindow(plat::Ventana* padre, std::string titulo);
  ~TKeltoWindow() override;

  // Sets the scroller's unit to one cell at the current zoom and repaints.
  virtual void Escalar();
  // The cell under the pointer's current position.
  virtual void ScreenToGrilla(PosGrilla& celda);
  // Places the pointer over 'celda'.
  virtual void GrillaToScreen(PosGrilla& celda);
  // The client rectangle covering the cells between corners a and b.
  virtual plat::Rect RectInvClient(PosGrilla a, PosGrilla b);
  // Loads the network file NA, asking whether to simulate it as feed-forward;
  // 0 loaded, 1 refused (after its message), the network loaded before then kept.
  virtual int Cargar(const std::string& NA);
  // Does nothing: the caption never changes.
  virtual void PoneTitulo() {}
  // Builds RedNeuronal from the reader 'red': 0, 1 (memory) or 2 (not feed-forward).
  virtual int inicializaRed(RedNeu& red);
  // Reads the pattern file NA into 'pat': 0 or a CodigoPatrones.
  virtual int CargarPatron(const std::string& NA, Patrones& pat);
  // Enables or grays the items that need a network and checks "&Mostrar Conexiones".
  virtual void cambiaMenu();

  // Pictures, pen, start values and the about box.
  void SetupWindow() override;
  // The network: pictures, active marks, connections and the grid border.
  void Paint(plat::Contexto& dc, const plat::Rect& rect) override;
  // Toggles the output of the neuron clicked between 0.1 and 0.9.
  void WMLButtonDown(plat::Punto cliente) override;
  // Edits the output of the neuron clicked in TValor.
  void WMRButtonDown(plat::Punto cliente) override;
  // Releases the pictures and the pen.
  void WMDestroy() override;

  // The commands, by menu item.
  void CMAbrirArchivo();
  // What "Cargar Red" does with the file chosen; also the network of the command line.
  void abreRed(const std::string& ruta);
  void CMExit();
  void CMGenerar();
  void CMPropat();
  void CMMostrar();
  void CMZoomIn();
  void CMZoomOut();
  void propagar();
  void CMAyuda();
  void CMAbout();
  // Open (or bring forward) the window of the loaded network's weight diagram or
  // response map; both follow every network loaded later.
  void CMDiagramaPesos();
  void CMMapaRespuesta();

  // The simulation the window shows and its commands change.
  EstadoSimulacion& simulacion() { return Simulacion; }
  const EstadoSimulacion& simulacion() const { return Simulacion; }

  plat::Contexto* PaintDCWin = nullptr;         // the context of the paint in progress
  QImage NeuronaBmp0, NeuronaBmp1, NeuronaBmp2;  // input, hidden and output pictures
  std::int16_t tfF1Pressed = 0;                  // the next command is a help request
  plat::Pluma Pen;                               // dashed, for marks and the border
  std::unique_ptr<vistas::VentanaVista> VistaPesos, VistaRespuesta;  // null until opened

 private:
  EstadoSimulacion Simulacion;
  // The commands, each with or without the help rule, and the help file they open.
  void registraComandos();
  // The cell under client point 'cliente'.
  PosGrilla celdaEn(plat::Punto cliente) const;
  // The identifier of the neuron under client point 'cliente', or 0.
  std::uint16_t neuronaEn(plat::Punto cliente) const;
  // A message box owned by this window with the exclamation icon.
  void avisa(const std::string& texto, const std::string& titulo);
  // The pattern reader's code as its message.
  void avisaPatrones(int codigo);
  // Runs the save dialog on 'ruta' (a wildcard on entry); true when accepted.
  bool pideSalida(const std::string& titulo, std::string& ruta);
  // Runs a file dialog where the user last took or saved a file through one.
  bool pideArchivo(plat::TipoArchivo tipo, const std::string& titulo, std::string& ruta);
  void dibujaNeurona(plat::Contexto& dc, const NeuronaSim& n);
  // Opens 'vista' (made anew when it was never opened or was closed) on the network.
  void abreVista(std::unique_ptr<vistas::VentanaVista>& vista, vistas::TipoVista tipo,
                 const std::string& titulo);
  // Hands the loaded network to the open views.
  void actualizaVistas();
  // Closes the open views.
  void cierraVistas();
  void dibujaConexiones(plat::Contexto& dc);

  // Every file dialog of the simulator opens in one folder: at first the working one.
  plat::CarpetasDialogos carpetas{plat::carpetaDeTrabajo()};
};

}  // namespace kelto
