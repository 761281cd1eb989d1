/*
 * Carries out the editing commands on two structures that must agree: the network, whose neurons
 * carry their cell, and the grid, which maps cells to IDs and IDs to cells. A command that records
 * a step takes a snapshot of the state before its change, and undo or redo rebuilds the network
 * from such a snapshot. Block commands work on the ID list the grid collects for the selection, so
 * that list must be current when they run. Work on single elements goes through callbacks that
 * receive the editor, or a small struct, as an untyped pointer.
 */
#include "designer/model/EstadoEditor.h"

#include <algorithm>
#include <span>

#include "designer/model/ComandosVexdra.h"

namespace vexdra {

namespace {

// The cast is unchecked, so it may only be used on objects handed out by a traversal of neurons;
// comoConexion has the same rule for connections.
NeuronaDis& comoNeurona(Object& o) { return static_cast<NeuronaDis&>(o); }
ConexionDis& comoConexion(Object& o) { return static_cast<ConexionDis&>(o); }

// An ID the grid can index.
bool idDeGrilla(std::uint16_t id) { return id >= 1 && id <= kCeldasGrilla; }

void anotaId(Object& o, void* ids) {
  static_cast<std::vector<std::uint16_t>*>(ids)->push_back(comoNeurona(o).getID());
}

// Each coordinate is clamped on its own, so {34, -2} becomes {29, 0}.
PosGrilla limitaAGrilla(PosGrilla p) {
  const auto limita = [](std::int16_t v) {
    return static_cast<std::int16_t>(std::clamp<int>(v, 0, kLadoGrilla - 1));
  };
  return {limita(p.X), limita(p.Y)};
}

}  // namespace

EstadoEditor::EstadoEditor()
    : RedNeuronal(std::make_unique<RedNeuDis>()), Pantalla(std::make_unique<Grilla>()) {}

EstadoEditor::~EstadoEditor() = default;

bool EstadoEditor::enGrilla(PosGrilla celda) {
  return celda.X >= 0 && celda.X < kLadoGrilla && celda.Y >= 0 && celda.Y < kLadoGrilla;
}

std::uint16_t EstadoEditor::idEn(PosGrilla celda) const {
  return enGrilla(celda) ? Pantalla->Contenido[celda.X][celda.Y] : 0;
}

// Marks each neuron's cell in a table of flags during one traversal. The ID must be in range as
// well, because the grid is also indexed by ID. The traversal goes on after a failure, but nothing
// sets bien back to true.
bool EstadoEditor::ocupaCeldasDistintas(RedNeuDis& red) {
  struct Revision {
    bool ocupada[kLadoGrilla][kLadoGrilla] = {};
    bool bien = true;
  } r;
  red.cadaNeurona(
      [](Object& o, void* arg) {
        auto& rev = *static_cast<Revision*>(arg);
        const NeuronaDis& n = comoNeurona(o);
        const PosGrilla p = n.getPOS();
        // The range test comes before the lookup in ocupada, which would otherwise be indexed
        // outside the table.
        if (!idDeGrilla(n.getID()) || !enGrilla(p) || rev.ocupada[p.X][p.Y]) {
          rev.bien = false;
          return;
        }
        rev.ocupada[p.X][p.Y] = true;
      },
      &r);
  return r.bien;
}

// Only the cells of neurons present in the network are written. A cell whose neuron has gone keeps
// its old ID until the caller clears it.
void EstadoEditor::neuronasAGrilla(RedNeuDis& red) { red.cadaNeurona(NeuronasAGrilla, this); }

void EstadoEditor::grillaANeuronas() { RedNeuronal->cadaNeurona(GrillaANeuronas, this); }

// With IDs 2, 5 and 9 in use and an origin block of 5 and 9, the block becomes 2 and 3. The IDs
// have to be read before compactar, since the old numbers are gone afterwards.
void EstadoEditor::compacta() {
  // The origin block names neurons by ID; compaction keeps their order, so each
  // one's new ID is its rank among the IDs in use.
  std::vector<std::uint16_t> usados;
  RedNeuronal->cadaNeurona(anotaId, &usados);
  std::uint16_t quedan = 0;
  for (std::uint16_t i = 0; i < EnPrimerBloque; ++i) {
    // The bisection relies on cadaNeurona visiting neurons in ascending ID order. An origin ID no
    // longer in use is dropped from the block.
    auto it = std::lower_bound(usados.begin(), usados.end(), PrimerBloque[i]);
    if (it == usados.end() || *it != PrimerBloque[i]) continue;
    // quedan never passes i, so the list shrinks in place without overwriting an entry still to be
    // read.
    PrimerBloque[quedan++] = static_cast<std::uint16_t>(it - usados.begin() + 1);
  }
  EnPrimerBloque = quedan;
  RedNeuronal->compactar();
  // The neurons stay in their cells, but both grid maps hold IDs and must be written again with
  // the new ones.
  neuronasAGrilla();
}

// The remaining IDs keep their order, and an ID that is not in the block changes nothing. Entries
// beyond EnPrimerBloque are leftovers and must not be read.
void EstadoEditor::olvidaEnOrigen(std::uint16_t id) {
  auto* fin = std::remove(PrimerBloque.begin(), PrimerBloque.begin() + EnPrimerBloque, id);
  EnPrimerBloque = static_cast<std::uint16_t>(fin - PrimerBloque.begin());
}

std::uint16_t EstadoEditor::agregaNeurona(PosGrilla celda, std::uint16_t tipo) {
  if (!enGrilla(celda) || idEn(celda) != 0) return 0;
  // Taken before the add, yet recorded only after it succeeds, so a refused neuron leaves no step
  // in the history.
  InstantaneaEditor antes = instantanea();
  const std::uint16_t id = RedNeuronal->add(Neurona(0, 0.0, tipo, 0, celda));
  if (id == 0) return 0;
  anota("Adicionar Neurona", std::move(antes));
  Pantalla->Contenido[celda.X][celda.Y] = id;
  Pantalla->Posiciones[id] = celda;
  Modif = 1;
  return id;
}

bool EstadoEditor::borraNeurona(PosGrilla celda) {
  const std::uint16_t id = idEn(celda);
  if (id == 0) return false;
  anota("Borrar Neurona", instantanea());
  RedNeuronal->del(id);
  Pantalla->Contenido[celda.X][celda.Y] = 0;
  // A freed ID can be given to a later neuron, which would otherwise join the origin block
  // unasked.
  olvidaEnOrigen(id);
  Modif = 1;
  return true;
}

// Records no step and leaves Modif alone, because modificaNeuronasBloque calls it once per neuron
// under a single step. The callers do both.
void EstadoEditor::aplicaNeurona(std::uint16_t id, const Neurona& n) {
  Neurona& guardada = RedNeuronal->consulta(id);
  if (guardada.getID() == 0) return;
  if (n.getFijoUmbral() == 1) {
    guardada.putFijoUmbral(1);
    return;
  }
  guardada.putFijoUmbral(0);
  guardada.putUmbral(n.getUmbral());
  guardada.putTipo(n.getTipo());
  guardada.putFuncActiva(n.getFuncActiva());
}

void EstadoEditor::modificaNeurona(std::uint16_t id, const Neurona& n) {
  // An unknown ID leaves before anota, so the history gets no step that changes nothing.
  if (RedNeuronal->consulta(id).getID() == 0) return;
  anota("Modificar Neurona", instantanea());
  aplicaNeurona(id, n);
  Modif = 1;
}

AltaConexion EstadoEditor::agregaConexion(std::uint16_t desde, std::uint16_t hasta) {
  InstantaneaEditor antes = instantanea();
  const AltaConexion r = RedNeuronal->altaConexion(Conexion(desde, hasta, 0.0, 0));
  // The snapshot is dropped when the network refuses the connection, so only a real addition can
  // be undone.
  if (r == AltaConexion::agregada) anota("Adicionar Conexión", std::move(antes));
  Modif = 1;
  return r;
}

bool EstadoEditor::borraConexion(std::uint16_t desde, std::uint16_t hasta) {
  Modif = 1;
  if (RedNeuronal->consulta(desde, hasta).getDesde() == 0) return false;
  anota("Borrar Conexión", instantanea());
  return RedNeuronal->del(desde, hasta) == 1;
}

// Borrows the grid's block list to pass one pair to modificaConexion: Tam becomes the marker
// kUnaConexion and the first two entries hold the ends. Only these three values are overwritten,
// so only they are saved and put back.
void EstadoEditor::modificaUnaConexion(std::uint16_t desde, std::uint16_t hasta,
                                       Conexion plantilla) {
  // Must come before the grid is borrowed, because the snapshot copies the grid and would keep the
  // marker as its Tam.
  if (RedNeuronal->consulta(desde, hasta).getDesde() != 0)
    anota("Modificar Conexión", instantanea());
  Grilla& g = *Pantalla;
  const std::uint16_t tam = g.Tam, primero = g.EnRecuadro[0], segundo = g.EnRecuadro[1];
  g.Tam = kUnaConexion;
  g.EnRecuadro[0] = desde;
  g.EnRecuadro[1] = hasta;
  Modif = 1;
  aplicaPlantilla(plantilla);
  g.Tam = tam;
  g.EnRecuadro[0] = primero;
  g.EnRecuadro[1] = segundo;
}

// Merging neuron 3 into 7 turns 3 -> 5 into 7 -> 5 and 2 -> 3 into 2 -> 7. The re-aimed copies
// wait in RedMerge while the old neuron is deleted, then go into the network.
bool EstadoEditor::fusiona() {
  const std::uint16_t origen = idEn(Anterior), destino = idEn(Presente);
  if (origen == 0 || destino == 0 || origen == destino) return false;
  anota("Fusionar Neuronas", instantanea());
  RedMerge = std::make_unique<RedNeuDis>();
  RedNeuronal->leeConexiones(mergeConexion, this);
  RedNeuronal->del(origen);
  RedMerge->copiar(*RedNeuronal);
  RedMerge.reset();
  // Cleared only now, because mergeConexion finds the neuron being removed by reading this cell.
  Pantalla->Contenido[Anterior.X][Anterior.Y] = 0;
  olvidaEnOrigen(origen);
  Modif = 1;
  return true;
}

// Without a selection the list is emptied through Tam, so loops over it do nothing.
void EstadoEditor::rehaceRecuadro() {
  if (haySeleccion()) Pantalla->putRecuadro(RSelWinTL, RSelWinBR);
  else Pantalla->Tam = 0;
}

bool EstadoEditor::seleccionaBloque(PosGrilla fin) {
  // A release beyond the grid (the view may show more than 30 cells) ends at its edge.
  Presente = limitaAGrilla(fin);
  ordena(Anterior, Presente);
  // A nonzero result means the rectangle holds no neuron. The previous selection then stays,
  // although Anterior and Presente have already changed.
  if (Pantalla->validaRecuadro(Anterior, Presente) != 0) return false;
  Pantalla->putRecuadro(Anterior, Presente);
  RSelWinTL = Anterior;
  RSelWinBR = Presente;
  return true;
}

// A neuron's number in the clipboard is its position in the block list plus one. With the list 4,
// 9, 12, neuron 9 becomes 2 and connection 9 -> 12 becomes 2 -> 3, since copiaConexion numbers by
// the same list.
void EstadoEditor::copiaBloque(RNClipBoard& clip) {
  clip.putInicial(RSelWinTL);
  clip.putFinal(RSelWinBR);
  Grilla& g = *Pantalla;
  g.putRecuadro(RSelWinTL, RSelWinBR);
  for (std::uint16_t i = 0; i < g.Tam; ++i) {
    const std::uint16_t id = g.EnRecuadro[i];
    // A copy by value, so the new number does not reach the stored neuron.
    Neurona copia = RedNeuronal->consulta(id);
    copia.putID(static_cast<std::uint16_t>(i + 1));
    copia.putPOS(g.Posiciones[id]);
    clip.add(copia);
  }
  DestinoCopia destino{&g, &clip};
  RedNeuronal->leeConexiones(copiaConexion, &destino);
}

// Relies on the list left by copiaBloque, whose IDs are valid only until the network is
// renumbered.
void EstadoEditor::cortaBloque() {
  anota("Cortar", instantanea());
  Grilla& g = *Pantalla;
  for (std::uint16_t i = 0; i < g.Tam; ++i) {
    RedNeuronal->del(g.EnRecuadro[i]);
    olvidaEnOrigen(g.EnRecuadro[i]);
  }
  g.limpiaRecuadro(RSelWinTL, RSelWinBR);
  // Has to follow the deletions and the clearing of the cells: renumbering earlier would make the
  // list name other neurons.
  compacta();
  Modif = 1;
  RSelWinTL = {-1, -1};
}

ResultadoPegado EstadoEditor::pega(RNClipBoard& clip, PosGrilla celda, PosGrilla& destino) {
  if (clip.numNeuronas() == 0) return ResultadoPegado::vacio;
  // Taken before compacta, so undoing the paste also brings back the old numbering and origin
  // block.
  InstantaneaEditor antes = instantanea();
  compacta();
  const PosGrilla ini = clip.getInicial(), fin = clip.getFinal();
  // The block keeps its size: corners {2, 3} and {5, 4} pasted at {10, 10} end at {13, 11}.
  destino = {static_cast<std::int16_t>(celda.X + fin.X - ini.X),
             static_cast<std::int16_t>(celda.Y + fin.Y - ini.Y)};
  // The test reads opposite to seleccionaBloque: here zero is the refusal, as the target rectangle
  // must lie on the grid and be free.
  if (Pantalla->validaRecuadro(celda, destino) == 0) return ResultadoPegado::sinEspacio;
  switch (clip.copiar(*RedNeuronal, celda)) {
    case Pegado::sinConexiones: return ResultadoPegado::sinConexiones;
    case Pegado::sinIds: return ResultadoPegado::sinIds;
    case Pegado::hecho: break;
  }
  anota("Pegar", std::move(antes));
  neuronasAGrilla();
  RSelWinTL = celda;
  RSelWinBR = destino;
  Pantalla->putRecuadro(RSelWinTL, RSelWinBR);
  Modif = 1;
  return ResultadoPegado::hecho;
}

bool EstadoEditor::mueveBloque(PosGrilla celda) {
  if (!haySeleccion()) return false;
  rehaceRecuadro();
  // mover changes the grid itself, so the state is taken first and recorded only when the block
  // fits.
  InstantaneaEditor antes = instantanea();
  if (!Pantalla->mover(RSelWinTL, RSelWinBR, celda)) return false;
  anota("Mover", std::move(antes));
  // The grid has moved first; the neurons now take their new cells from it.
  grillaANeuronas();
  Modif = 1;
  return true;
}

void EstadoEditor::defineOrigen() {
  Grilla& g = *Pantalla;
  g.putRecuadro(RSelWinTL, RSelWinBR);
  EnPrimerBloque = g.Tam;
  // Copied because the grid's list is collected anew for the next selection. From here on compacta
  // and olvidaEnOrigen keep these IDs current.
  std::copy(g.EnRecuadro, g.EnRecuadro + g.Tam, PrimerBloque.begin());
}

AltaConexion EstadoEditor::conectaBloques() {
  Grilla& g = *Pantalla;
  g.putRecuadro(RSelWinTL, RSelWinBR);
  InstantaneaEditor antes = instantanea();
  const AltaConexion r = RedNeuronal->conectaBloques(
      std::span<const std::uint16_t>(PrimerBloque.data(), EnPrimerBloque),
      std::span<const std::uint16_t>(g.EnRecuadro, g.Tam));
  // A refusal leaves before the origin block is cleared, so the user can try another target.
  if (r != AltaConexion::agregada) return r;
  anota("Conectar Bloques", std::move(antes));
  // The snapshot still holds the origin block, so undoing this step brings it back.
  EnPrimerBloque = 0;
  Modif = 1;
  return r;
}

void EstadoEditor::modificaNeuronasBloque(const Neurona& n) {
  rehaceRecuadro();
  // One snapshot covers the whole block, so a single undo reverts every neuron in it.
  anota("Modificar Bloque de Neuronas", instantanea());
  Modif = 1;
  const Grilla& g = *Pantalla;
  for (std::uint16_t i = 0; i < g.Tam; ++i) aplicaNeurona(g.EnRecuadro[i], n);
}

void EstadoEditor::modificaConexionesBloque(Conexion plantilla) {
  rehaceRecuadro();
  anota("Modificar Bloque de Conexiones", instantanea());
  Modif = 1;
  aplicaPlantilla(plantilla);
}

// The template's own ends are replaced by 1 and 1, so modificaConexion can find it under a fixed
// key whichever connection it came from.
void EstadoEditor::aplicaPlantilla(Conexion plantilla) {
  plantilla.putDesde(1);
  plantilla.putHasta(1);
  RedMerge = std::make_unique<RedNeuDis>();
  RedMerge->add(plantilla);
  RedNeuronal->cadaConexion(modificaConexion, this);
  RedMerge.reset();
}

// ---- undo ----

std::shared_ptr<const std::vector<ConexionGuardada>> EstadoEditor::conexionesGuardadas() {
  // While the connections are unchanged, successive snapshots share one read-only vector instead
  // of copying it. The pointer is tested too, because versionGuardada_ is 0 before anything has
  // been kept.
  if (conexionesGuardadas_ && versionGuardada_ == RedNeuronal->versionConexiones())
    return conexionesGuardadas_;
  auto conexiones = std::make_shared<std::vector<ConexionGuardada>>();
  conexiones->reserve(RedNeuronal->numConexiones());
  RedNeuronal->leeConexiones(
      [](Object& o, void* v) {
        const ConexionDis& c = comoConexion(o);
        static_cast<std::vector<ConexionGuardada>*>(v)->push_back(
            {c.getPeso(), c.getnFil(), c.getnCol(), static_cast<std::uint8_t>(c.getFija())});
      },
      conexiones.get());
  versionGuardada_ = RedNeuronal->versionConexiones();
  conexionesGuardadas_ = std::move(conexiones);
  return conexionesGuardadas_;
}

// Neurons and grid are copied in full, while the connections are shared. The neurons are stored in
// traversal order, and restaura needs them by ascending ID.
InstantaneaEditor EstadoEditor::instantanea() {
  InstantaneaEditor s;
  s.neuronas.reserve(RedNeuronal->numNeuronas());
  RedNeuronal->cadaNeurona(
      [](Object& o, void* v) {
        static_cast<std::vector<Neurona>*>(v)->push_back(Neurona(comoNeurona(o)));
      },
      &s.neuronas);
  s.conexiones = conexionesGuardadas();
  s.grilla = std::make_unique<Grilla>(*Pantalla);
  s.selTL = RSelWinTL;
  s.selBR = RSelWinBR;
  s.primerBloque.assign(PrimerBloque.begin(), PrimerBloque.begin() + EnPrimerBloque);
  return s;
}

// Consumes the state: its grid and connections are moved out, so it cannot be restored a second
// time.
void EstadoEditor::restaura(InstantaneaEditor& s) {
  // The collection hands out the smallest free ID: the gaps between the kept IDs
  // are filled with stand-ins, removed once every neuron holds its own ID.
  auto red = std::make_unique<RedNeuDis>();
  std::vector<std::uint16_t> huecos;
  std::uint16_t siguiente = 1;
  for (const Neurona& n : s.neuronas) {
    for (; siguiente < n.getID(); ++siguiente) huecos.push_back(red->add(Neurona()));
    red->add(n);
    ++siguiente;
  }
  for (std::uint16_t id : huecos) red->del(id);
  // The matrix visits the newest rows and elements first: adding them in the
  // reverse of that order gives the same order back.
  for (auto it = s.conexiones->rbegin(); it != s.conexiones->rend(); ++it)
    red->add(Conexion(it->desde, it->hasta, it->peso, it->fija));
  RedNeuronal = std::move(red);
  // The rebuilt network has its own version number. Pairing it with the restored vector lets the
  // next snapshot reuse that vector.
  versionGuardada_ = RedNeuronal->versionConexiones();
  conexionesGuardadas_ = std::move(s.conexiones);
  Pantalla = std::move(s.grilla);
  RSelWinTL = s.selTL;
  RSelWinBR = s.selBR;
  EnPrimerBloque = static_cast<std::uint16_t>(s.primerBloque.size());
  std::copy(s.primerBloque.begin(), s.primerBloque.end(), PrimerBloque.begin());
}

void EstadoEditor::avisaHistorial() {
  if (alCambiarHistorial) alCambiarHistorial();
}

// Some callers record before they touch the network, so alCambiarHistorial can run ahead of the
// change itself.
void EstadoEditor::anota(const char* nombre, InstantaneaEditor antes) {
  historial_.anota(nombre, std::move(antes));
  avisaHistorial();
}

bool EstadoEditor::deshace() {
  // Goes in as the current state, which the history needs for redo, and comes back as the state to
  // restore.
  InstantaneaEditor estado = instantanea();
  if (!historial_.deshace(estado)) return false;
  restaura(estado);
  // Reads the history's new position, so it must follow the step back.
  ponModifDeHistorial();
  avisaHistorial();
  return true;
}

bool EstadoEditor::rehace() {
  InstantaneaEditor estado = instantanea();
  if (!historial_.rehace(estado)) return false;
  restaura(estado);
  ponModifDeHistorial();
  avisaHistorial();
  return true;
}

void EstadoEditor::marcaGuardado() {
  // Marks the current position, so undoing past it and redoing up to it clears Modif again.
  historial_.marcaLimpio();
  Modif = 0;
}

std::string EstadoEditor::textoDeshacer() const {
  const std::string paso = historial_.nombreDeshacer();
  return paso.empty() ? "&Deshacer" : "&Deshacer " + paso;
}

std::string EstadoEditor::textoRehacer() const {
  const std::string paso = historial_.nombreRehacer();
  return paso.empty() ? "&Rehacer" : "&Rehacer " + paso;
}

std::vector<EstadoItemMenu> EstadoEditor::estadoMenu(bool hayClipBoard) const {
  std::vector<EstadoItemMenu> items{{CM_PEGAR, hayClipBoard},
                                     {CM_DESHACER, historial_.puedeDeshacer()},
                                     {CM_REHACER, historial_.puedeRehacer()}};
  const bool sel = haySeleccion();
  for (int id : {CM_CORTAR, CM_COPIAR, CM_MOVER, CM_BLOQUE_ORIGEN, CM_PUT_NEURONA, CM_PUT_SINAPSIS})
    items.emplace_back(id, sel);
  // Connecting needs both ends: a remembered origin block and a selection as its target.
  items.emplace_back(CM_BLOQUE_DESTINO, sel && EnPrimerBloque != 0);
  for (int id : {CM_GUARDAR, CM_GUARDAR_COMO, CM_INCLUIR_RED, CM_SEL_BLOQUE,
                 CM_COPIAR_PORTAPAPELES, CM_ADD_ENTRADA, CM_ADD_OCULTA, CM_ADD_SALIDA,
                 CM_DEL_NEURONA, CM_GET_NEURONA, CM_MERGE_NEURONA, CM_ADD_SINAPSIS,
                 CM_DEL_SINAPSIS, CM_GET_SINAPSIS})
    items.emplace_back(id, true);
  return items;
}

// Holds the same commands as estadoMenu except CM_PEGAR; a command added to one list normally
// belongs in the other.
const std::vector<int>& EstadoEditor::itemsDeVentana() {
  static const std::vector<int> items{
      CM_GUARDAR,       CM_GUARDAR_COMO,  CM_INCLUIR_RED,  CM_CORTAR,       CM_COPIAR,
      CM_MOVER,         CM_SEL_BLOQUE,    CM_BLOQUE_ORIGEN, CM_BLOQUE_DESTINO,
      CM_COPIAR_PORTAPAPELES, CM_ADD_ENTRADA, CM_ADD_OCULTA, CM_ADD_SALIDA, CM_DEL_NEURONA,
      CM_GET_NEURONA,   CM_PUT_NEURONA,   CM_MERGE_NEURONA, CM_ADD_SINAPSIS, CM_DEL_SINAPSIS,
      CM_GET_SINAPSIS,  CM_PUT_SINAPSIS,  CM_DESHACER,     CM_REHACER};
  return items;
}

void NeuronasAGrilla(Object& neurona, void* editor) {
  Grilla& g = *static_cast<EstadoEditor*>(editor)->Pantalla;
  const NeuronaDis& n = comoNeurona(neurona);
  const PosGrilla p = n.getPOS();
  // Loading refuses what the grid cannot hold; this guard keeps the arrays safe anyway.
  if (!idDeGrilla(n.getID()) || !EstadoEditor::enGrilla(p)) return;
  g.Contenido[p.X][p.Y] = n.getID();
  g.Posiciones[n.getID()] = p;
}

void GrillaANeuronas(Object& neurona, void* editor) {
  const Grilla& g = *static_cast<EstadoEditor*>(editor)->Pantalla;
  NeuronaDis& n = comoNeurona(neurona);
  // A neuron whose ID the grid cannot index keeps the position it had.
  if (idDeGrilla(n.getID())) n.putPOS(g.Posiciones[n.getID()]);
}

// In the list 4, 9, 12, a search for 12 looks at 9, moves right and returns 2. An empty list gives
// -1 at once. Tam must be a real count here, not kUnaConexion.
int buscaEnRecuadro(const Grilla& grilla, std::uint16_t clave) {
  int lo = 0, hi = static_cast<int>(grilla.Tam) - 1;
  while (lo <= hi) {
    const int mid = (lo + hi) / 2;
    if (grilla.EnRecuadro[mid] == clave) return mid;
    if (grilla.EnRecuadro[mid] < clave) lo = mid + 1;
    else hi = mid - 1;
  }
  return -1;
}

void copiaConexion(Object& conexion, void* arg) {
  const auto& d = *static_cast<DestinoCopia*>(arg);
  const ConexionDis& c = comoConexion(conexion);
  const int i = buscaEnRecuadro(*d.grilla, c.getnFil());
  // A connection with just one end in the block is left out of the clipboard.
  if (i < 0) return;
  const int j = buscaEnRecuadro(*d.grilla, c.getnCol());
  if (j < 0) return;
  d.clip->add(Conexion(static_cast<std::uint16_t>(i + 1), static_cast<std::uint16_t>(j + 1),
                       c.getPeso(), c.getFija()));
}

void modificaConexion(Object& conexion, void* editor) {
  const auto& e = *static_cast<EstadoEditor*>(editor);
  const Grilla& g = *e.Pantalla;
  ConexionDis& c = comoConexion(conexion);
  // The marker is tested first, since a bisection with Tam 65535 would read far beyond the list.
  const bool afectada =
      g.Tam == kUnaConexion
          ? c.getnFil() == g.EnRecuadro[0] && c.getnCol() == g.EnRecuadro[1]
          : buscaEnRecuadro(g, c.getnFil()) >= 0 && buscaEnRecuadro(g, c.getnCol()) >= 0;
  if (!afectada) return;
  const Conexion plantilla = e.RedMerge->consulta(1, 1);
  // A fixed template only sets the flag and the connection keeps its own weight. Otherwise the
  // template's weight is taken and the flag cleared.
  if (plantilla.getFija() == 0) {
    c.putPeso(plantilla.getPeso());
    c.putFija(0);
  } else {
    c.putFija(1);
  }
}

void mergeConexion(Object& conexion, void* editor) {
  auto& e = *static_cast<EstadoEditor*>(editor);
  const std::uint16_t quitada = e.idEn(e.Anterior), queda = e.idEn(e.Presente);
  // Works on a copy, so the traversed network stays unchanged until fusiona deletes the neuron.
  Conexion copia = comoConexion(conexion);
  if (copia.getDesde() == quitada) {
    copia.putDesde(queda);
    // A connection from the removed neuron to itself has both ends re-aimed: 3 -> 3 merged into 7
    // becomes 7 -> 7.
    if (copia.getHasta() == quitada) copia.putHasta(queda);
  } else if (copia.getHasta() == quitada) {
    copia.putHasta(queda);
  } else {
    return;
  }
  e.RedMerge->add(copia);
}

}  // namespace vexdra
