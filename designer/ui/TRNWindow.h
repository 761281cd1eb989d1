// The designer's editing window: one network on the 30 x 30 grid inside the
// frame, its command modes, the mouse and block operations, drawing at five zoom
// scales, and loading and saving its network file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <QImage>

#include "designer/ui/CompartidoVexdra.h"
#include "platform/Contexto.h"
#include "platform/Cursor.h"
#include "designer/model/EstadoEditor.h"
#include "platform/Ventana.h"

namespace vexdra {

class TRNWindow : public plat::Ventana {
 public:
  // The network being edited, its grid, selection and modes: the window's document.
  EstadoEditor& editor() { return Editor; }
  const EstadoEditor& editor() const { return Editor; }

  // A document window of the frame 'padre' with scroll bars of 100 x 100 pixels a
  // cell over 30 x 30 cells; 'Title' is the file name or an anonymous name.
  TRNWindow(plat::Ventana* padre, Compartido& comun, std::string Title);
  ~TRNWindow() override;

  // ---- drawing and coordinates ----
  // Applies Escala: scroller units 100 / Escala, caption, full repaint.
  virtual void Escalar();
  // The cell under the pointer.
  virtual void ScreenToGrilla(PosGrilla& Point);
  // Puts the pointer on a cell.
  virtual void GrillaToScreen(PosGrilla& Point);
  // The client rectangle of the cells from 'ini' to 'fin', clipped at the top and left.
  virtual plat::Rect RectInvClient(PosGrilla ini, PosGrilla fin);
  // The same rectangle in whole-grid coordinates.
  virtual plat::Rect RectInvWindow(PosGrilla ini, PosGrilla fin);
  // Orders two corners into top-left and bottom-right.
  virtual void ordena(PosGrilla& ini, PosGrilla& fin);
  // ---- file and state ----
  // Compacts 'RNTemporal' and writes it to 'NA'; true when the file now holds it.
  virtual bool Salvar(const std::string& NA, RedNeuDis& RNTemporal);
  // Reads 'NA' into 'RNTemporal' and places its neurons in the grid; a file that is
  // no network file, or whose neurons do not each have a cell of their own, is told
  // in the incompatible-format box and leaves the network as it was.
  virtual void Cargar(const std::string& NA, RedNeuDis& RNTemporal);
  // The caption: NombreArchivo and "   Esc:1/" with the scale.
  virtual void PoneTitulo();
  // Enables and grays the frame's items for this window's state.
  virtual void cambiaMenu();
  // Draws (or, drawn again, erases) the rubber line by inversion in client coordinates.
  virtual void DibujaLinea(plat::Punto p1, plat::Punto p2);

  // ---- platform events ----
  // Set-up steps: system menu, pictures, pen, names, loading, scale, caption, focus.
  void SetupWindow() override;
  // Neurons, connections, the grid border and the selection frame.
  void Paint(plat::Contexto& dc, const plat::Rect& rect) override;
  // Asks the save question of a modified network; grays the window's items.
  bool CanClose() override;
  // Activation runs the current mode again and updates the menu.
  void WMMDIActivate(bool activa) override;
  // "Acercar" and "Alejar" from the window's system menu.
  void WMSysCommand(int id) override;
  // Releases the pictures and the pen.
  void WMDestroy() override;
  // A press on a cell: the current mode's action, starting a drag.
  void WMLButtonDown(plat::Punto cliente) override;
  // The end of a drag: connections, merging, block selection.
  void WMLButtonUp(plat::Punto cliente) override;
  // Shows the cell under the pointer on the status line.
  void WMMouseMove(plat::Punto cliente, plat::Punto pantalla, bool botonIzquierdo) override;
  // During a drag: the rubber bands and automatic scrolling at the client's edges.
  void WMNCHitTest(plat::Punto pantalla, plat::ZonaPuntero zona) override;
  // The mode cursor over the client area.
  std::optional<plat::Cursor> WMSetCursor(plat::ZonaPuntero zona) override;
  // Ctrl++ and Ctrl+- zoom as "Acercar" and "Alejar" while those are enabled; the
  // arrows and page keys scroll the grid. Nothing moves during a drag.
  bool WMKeyDown(plat::TeclaCliente tecla, bool control) override;
  // Ctrl with the wheel zooms (away from the user: "Acercar"); the wheel alone scrolls.
  void WMMouseWheel(int muescas, bool horizontal, bool control) override;

  // ---- commands ----
  // "&Guardar": the answer of the last box shown (Cancel when the file dialog was
  // cancelled or the save failed).
  int CMSalvarArchivo();
  // "Guardar C&omo": asks for a file name first.
  int CMSalvarComoArchivo();
  // "Cor&tar": copies the selected block to the clipboard and deletes it.
  void CMCortar();
  // "&Copiar": the selected block and its inner connections into the clipboard.
  void CMCopiar();
  // The mode commands: each sets Comando, the status text and the mode cursor.
  void CMPegar();
  void CMMover();
  void CMSelBloque();
  void CMAddEntrada();
  void CMAddOculta();
  void CMAddSalida();
  void CMDelNeurona();
  void CMGetNeurona();
  void CMMergeNeurona();
  void CMAddSinapsis();
  void CMDelSinapsis();
  void CMGetSinapsis();
  // "Definir Bloque &Origen": remembers the selected block's neurons.
  void CMConectarPrimerBloque();
  // "Definir Bloque &Destino": connects the origin block to the selected one.
  void CMConectarSegundoBloque();
  // "Copiar &al Porta Papeles": a 1000 x 1000 picture of the grid at scale 3.
  void CMCopiarAlClipBoard();
  // "&Modificar Bloque de" (neuron): the neuron dialog over the whole block.
  void CMPutNeurona();
  // "&Modificar Bloque de" (connection): the connection dialog over the block.
  void CMPutSinapsis();
  // "&Deshacer" and "&Rehacer": the last step undone or made again, with the
  // grid, the selection and Modif as they were.
  void CMDeshacer();
  void CMRehacer();
  // "Acercar" and "Alejar" from the system menu: one scale step, graying at 1 and 5.
  void CMZoomIn();
  void CMZoomOut();

  // ---- data ----
  QImage NeuronaBmp0, NeuronaBmp1, NeuronaBmp2;  // input, hidden, output pictures
  plat::Menu* MenuPadre = nullptr;               // the frame's menu bar
  plat::Contexto* PaintDCWin = nullptr;          // the surface being painted
  plat::Cursor HCursor;                          // the current mode's cursor
  plat::Pluma Pen;                               // dashed black, for the rubber line
  plat::Rect rClient;                            // the client area on screen during a drag
  plat::Rect RSel;                               // the rubber band drawn, client coordinates
  std::optional<plat::Rect> ScreenRect;          // the confinement to restore after a drag
  Compartido& comun;                             // the frame's shared state

 private:
  EstadoEditor Editor;
  void registraComandos();
  // A step undone or redone: the drag ends and everything is drawn again.
  void trasHistorial();
  // Sets Comando and shows the mode's text and cursor, with its further effects.
  void entraEnModo(int id);
  // Shows a text on the status line.
  void informa(const std::string& texto);
  // The scroll state for the geometry functions.
  Vista vista() const;
  // A message box owned by this window with the exclamation icon and OK.
  void avisa(const std::string& texto, const std::string& titulo);
  // The press's action in the current mode; 'previo' is the cursor before the wait cursor.
  void actuaAlPulsar(PosGrilla actual, const plat::Cursor& previo);
  void consultaNeurona(PosGrilla actual, const plat::Cursor& previo);
  void pegaEn(PosGrilla actual, const plat::Cursor& previo);
  // The release's action in a line mode.
  void terminaLinea(PosGrilla actual, const plat::Cursor& previo);
  // The release's action in block selection.
  void terminaSeleccion(PosGrilla actual);
  // Erases the rubber band of the current mode drawn at RSel.
  void borraBanda();
  void dibujaNeuronas(plat::Contexto& dc, const plat::Rect& rect);
  void dibujaConexiones(plat::Contexto& dc, const plat::Rect& rect);
};

}  // namespace vexdra
