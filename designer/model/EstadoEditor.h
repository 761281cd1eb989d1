// What one editing window knows about its document, and every step of its
// commands that touches only the network and the grid: placing and deleting
// neurons, connecting, merging, and the block operations. The window adds the
// platform's part (cursors, rubber bands, repaints, dialogs, boxes). Qt-free.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/GRILLA.h"
#include "designer/model/GeometriaEditor.h"
#include "designer/model/HistorialEditor.h"
#include "designer/model/RNCLPBRD.h"
#include "designer/model/RedNeuDis.h"

namespace vexdra {

// The Tam of the grid that marks a change of one connection, not of a block.
inline constexpr std::uint16_t kUnaConexion = 65535;

// What became of a paste.
enum class ResultadoPegado {
  hecho,          // the block is in the network and selected
  vacio,          // the clipboard holds no neuron; nothing was done
  sinEspacio,     // the block leaves the grid or meets an occupied cell
  sinConexiones,  // the network cannot take the block's connections
  sinIds          // the network cannot take the block's neurons
};

// An item of the frame's menu and whether it is enabled.
using EstadoItemMenu = std::pair<int, bool>;

class EstadoEditor {
 public:
  // An empty network and grid, no selection, scale 3, mode 0.
  EstadoEditor();
  virtual ~EstadoEditor();

  // ---- queries ----
  // True while a block is selected.
  bool haySeleccion() const { return RSelWinTL.X != -1; }
  // True when 'celda' lies on the 30 x 30 grid.
  static bool enGrilla(PosGrilla celda);
  // The ID in 'celda', 0 when it is empty or off the grid.
  std::uint16_t idEn(PosGrilla celda) const;
  // True when every neuron of 'red' has a cell of its own on the grid.
  static bool ocupaCeldasDistintas(RedNeuDis& red);

  // ---- grid and network in step ----
  // NeuronasAGrilla on every neuron: the grid names each neuron's cell.
  void neuronasAGrilla() { neuronasAGrilla(*RedNeuronal); }
  // The same for the neurons of 'red'.
  void neuronasAGrilla(RedNeuDis& red);
  // GrillaANeuronas on every neuron: each neuron takes the cell the grid records.
  void grillaANeuronas();
  // Renumbers the network to 1..N, registers it in the grid again and keeps the
  // remembered origin block naming the same neurons.
  void compacta();

  // ---- single neurons and connections ----
  // Adds a neuron of type 'tipo' in the empty cell 'celda'; its ID, or 0 when the
  // cell is occupied, off the grid, or no ID is free.
  std::uint16_t agregaNeurona(PosGrilla celda, std::uint16_t tipo);
  // Deletes the neuron in 'celda' with its connections; false when there is none.
  bool borraNeurona(PosGrilla celda);
  // The dialog's record applied to stored neuron 'id': with FijoUmbral 1 only the
  // flag is set; otherwise the flag is cleared and threshold, type and activation taken.
  void aplicaNeurona(std::uint16_t id, const Neurona& n);
  // Adds desde -> hasta with weight 0, not fixed.
  AltaConexion agregaConexion(std::uint16_t desde, std::uint16_t hasta);
  // Deletes desde -> hasta; false when absent.
  bool borraConexion(std::uint16_t desde, std::uint16_t hasta);
  // The dialog's record applied to neuron 'id' as one step of its own.
  void modificaNeurona(std::uint16_t id, const Neurona& n);
  // Applies the dialog's record to the one connection desde -> hasta.
  void modificaUnaConexion(std::uint16_t desde, std::uint16_t hasta, Conexion plantilla);
  // Merges the neuron in Anterior into the one in Presente; false when nothing was done.
  bool fusiona();

  // ---- blocks ----
  // Collects the selected block's neurons into the grid's list again (a save or a
  // paste may have renumbered them since).
  void rehaceRecuadro();
  // Ends a selection drag at 'fin' (clamped to the grid): the rectangle from
  // Anterior becomes the selection unless it holds no neuron. True when selected.
  bool seleccionaBloque(PosGrilla fin);
  // Makes 'clip' a copy of the selected block: its neurons numbered 1..k in ID
  // order, the connections inside the block, the selection's corners.
  void copiaBloque(RNClipBoard& clip);
  // Deletes the block the grid lists (after copiaBloque), compacts, drops the selection.
  void cortaBloque();
  // Pastes 'clip' with its corner at 'celda'; 'destino' receives the block's far
  // corner. On success the pasted block is the selection.
  ResultadoPegado pega(RNClipBoard& clip, PosGrilla celda, PosGrilla& destino);
  // Moves the selected block so that its top-left corner lands on 'celda'; false
  // when it does not fit.
  bool mueveBloque(PosGrilla celda);
  // Remembers the selected block's neurons as the origin block.
  void defineOrigen();
  // Connects every origin neuron to every neuron of the selected block and
  // forgets the origin; refused whole (nothing added, origin kept) when the
  // connections would not all fit.
  AltaConexion conectaBloques();
  // Applies the dialog's record to every neuron of the selected block.
  void modificaNeuronasBloque(const Neurona& n);
  // Applies the dialog's record to every connection with both ends in the block.
  void modificaConexionesBloque(Conexion plantilla);

  // ---- undo ----
  // Gives back the network, grid, selection and origin block before the last step;
  // Modif tells whether the network is now the one in its file. False when none.
  bool deshace();
  // Makes the last undone step again; false when none.
  bool rehace();
  // The network now is the one in its file (after a save or a load).
  void marcaGuardado();
  // The undo and redo items' texts, naming their steps ("&Deshacer Pegar").
  std::string textoDeshacer() const;
  std::string textoRehacer() const;
  // The steps of this window.
  const HistorialEditor& historial() const { return historial_; }

  // ---- menu ----
  // The frame's items this window enables and grays for its state.
  std::vector<EstadoItemMenu> estadoMenu(bool hayClipBoard) const;
  // The items a closing window grays ("&Pegar" keeps its state).
  static const std::vector<int>& itemsDeVentana();

  // ---- data ----
  std::int16_t Comando = 0;               // the mode: 0 or a mode command's number
  std::int16_t Escala = kEscalaInicial;   // zoom divisor 1 to 5
  std::unique_ptr<RedNeuDis> RedMerge;    // merging and connection changes; null between
  std::unique_ptr<RedNeuDis> RedNeuronal; // the network edited
  std::unique_ptr<Grilla> Pantalla;       // which neuron stands in which cell
  std::string NombreArchivo;              // the network's file name, any length
  std::int16_t Nuevo = 1;                 // never given a file name
  std::int16_t Modif = 0;                 // changed since loaded or saved
  std::int16_t NewMouse = 0;              // the next cursor request shows HCursor
  std::int16_t Fase = 0;                  // 1 from an accepted press until its release
  PosGrilla Anterior;                     // where the drag started
  PosGrilla Presente;                     // where the drag ended
  PosGrilla RSelWinTL{-1, -1};            // selected block's top-left; X -1: none
  PosGrilla RSelWinBR{-1, -1};            // selected block's bottom-right
  std::uint16_t EnPrimerBloque = 0;       // neurons in the origin block; 0: none
  std::array<std::uint16_t, kCeldasGrilla> PrimerBloque{};  // the origin block's IDs

  // Runs after every change of the history (the owning window updates its menu); may
  // be empty.
  std::function<void()> alCambiarHistorial;

 private:
  // What a step gives back, taken from the state in use.
  InstantaneaEditor instantanea();
  // The network's connections as a state keeps them, taken again only when they changed.
  std::shared_ptr<const std::vector<ConexionGuardada>> conexionesGuardadas();
  // Puts a state taken by instantanea back in use.
  void restaura(InstantaneaEditor& estado);
  // Records a step made from 'antes' and tells the window.
  void anota(const char* nombre, InstantaneaEditor antes);
  // Runs alCambiarHistorial when the owner set it.
  void avisaHistorial();
  // Modif after undo or redo: clear exactly at the saved state.
  void ponModifDeHistorial() { Modif = historial_.enLimpio() ? 0 : 1; }

  HistorialEditor historial_;
  std::shared_ptr<const std::vector<ConexionGuardada>> conexionesGuardadas_;
  std::uint64_t versionGuardada_ = 0;  // RedNeuronal's connections when they were taken
  // RedMerge holds 'plantilla' as its connection (1, 1) while modificaConexion runs
  // over every connection.
  void aplicaPlantilla(Conexion plantilla);
  // Takes 'id' out of the remembered origin block (the neuron is gone).
  void olvidaEnOrigen(std::uint16_t id);
};

// ---- the per-element functions, applied with the editor as argument ----
// Writes the neuron's ID into the grid at its POS and records POS for its ID.
void NeuronasAGrilla(Object& neurona, void* editor);
// Sets the neuron's POS to the grid's recorded cell for its ID.
void GrillaANeuronas(Object& neurona, void* editor);
// What copiaConexion needs: the grid's block list and the clipboard to fill.
struct DestinoCopia {
  const Grilla* grilla;
  RNClipBoard* clip;
};
// Adds the connection to the clipboard, renumbered, when both ends are in the
// block list ('arg' a DestinoCopia).
void copiaConexion(Object& conexion, void* arg);
// Applies RedMerge's connection (1, 1) to the connection when it is affected: the
// one pair of a single change, or both ends in the block list.
void modificaConexion(Object& conexion, void* editor);
// Collects in RedMerge a copy of a connection of the neuron in Anterior,
// re-aimed at the neuron in Presente.
void mergeConexion(Object& conexion, void* editor);
// The position of 'clave' among the grid's first Tam list entries (a bisection
// over ascending IDs), or -1.
int buscaEnRecuadro(const Grilla& grilla, std::uint16_t clave);

}  // namespace vexdra
