// The trainer's main window: its state, its menu commands, the timer-driven
// training cycle and the charts it draws.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/CarpetasDialogos.h"
#include "trainer/model/CarpetasEntrenador.h"
#include "core/CarpetaPrivada.h"
#include "trainer/model/CopiaPesos.h"
#include "trainer/model/EstadoEntrenador.h"
#include "platform/Interaccion.h"
#include "anfitrion/LibreriaAlgoritmo.h"
#include "platform/Ventana.h"
#include "simulator/vistas/ui/VentanaVista.h"

namespace murvo {

// The main window: it owns the training state (EstadoEntrenador) and the bound plug-in.
class MurvorenaWindow : public plat::Ventana {
 public:
  // The training state the window shows and its commands change.
  EstadoEntrenador& estado() { return Estado; }
  const EstadoEntrenador& estado() const { return Estado; }

  // A top-level window of 600 x 340 pixels with the main menu shown and the stop
  // menu held in HMenuProv.
  MurvorenaWindow(plat::Ventana* padre, std::string titulo);
  // Stops the timer; the stop menu and the plug-in library go with the window.
  ~MurvorenaWindow() override;

  // Binds the plug-in library at NA; 0 bound, 1 refused (after its own message).
  virtual int CargarAlgoritmo(const std::string& NA);
  // Loads the network at NA through the plug-in; 0 loaded, 1 failed (after its message).
  virtual int Cargar(const std::string& NA);
  // Loads the training patterns at NA; 0 loaded, 1 failed (after its message).
  virtual int CargarPatron(const std::string& NA);
  // Loads the generalization patterns at NA; 0 loaded, 1 failed (after its message).
  virtual int CargarPatronGenera(const std::string& NA);
  // Has the plug-in save the network at NA; true only when NA now holds a complete
  // network file written by this save (the plug-in itself reports nothing).
  virtual bool Salvar(const std::string& NA);
  // Enables or grays the main menu's items from the flags and checks item 2000.
  virtual void cambiaMenu();

  // Start values, the timer (with its Retry/Cancel question) and the about box.
  void SetupWindow() override;
  // The full repaint: panel, chart texts, frame, axes and the current block's curves.
  void Paint(plat::Contexto& dc, const plat::Rect& rect) override;
  // One training step per tick; says so when the run ended because the network diverged.
  void WMTimer(int id) override;
  // Stops a run in progress; then true unless a trained, unsaved network should be
  // saved and the user cancels, which lets the run go on.
  bool CanClose() override;

  // "&Algoritmo de Entrenamiento": binds a new plug-in and forgets what the old one
  // held, after offering to save a network trained since it was loaded or saved.
  void CMAbrirAlgoritmo();
  // "&Cargar Red": offers to save a network trained since it was loaded or saved, then
  // loads a network, offers new weights, drops both pattern sets.
  void CMAbrirArchivo();
  // "Cargar &Patrones": loads the training set and drops the generalization set.
  void CMAbrirPatron();
  // "&Calcular Error de Generalización": loads a generalization set, or turns it off.
  void CMGeneraliza();
  // The files named on the command line, opened as their commands open them: a
  // plug-in (".so"; without one, libGradel.so from the plug-ins' folder), then the
  // network, then the training and the generalization pattern sets (".PAT").
  void abreArchivos(const std::vector<std::string>& rutas);
  // "&Entrenar": starts a run and shows the stop menu.
  void CMEntrenar();
  // "&Parar": ends the run and puts the main menu back.
  void CMParar();
  // "&Fijar Límites": the limits dialog.
  void CMOpciones();
  // "&Parámetros del Algoritmo": the plug-in's own dialog.
  void CMParametros();
  // "&Inicializar Pesos": new weights at once, with no question.
  void CMInicializa();
  // Asks to save and saves; the button of the last question (Cancel when the save
  // dialog was cancelled or the save failed). Unless it saved, the panel keeps the
  // name of the file the network is in.
  int CMSalvarArchivo();
  // Asks for a new file name, then as CMSalvarArchivo.
  int CMSalvarComoArchivo();
  // "&Terminar": closes the window after CanClose.
  void CMExit();
  // "&Contenido...": the help file's index.
  void CMAyuda();
  // "&Acerca de...": the about box (dialog 25003).
  void CMAbout();

  // "&Vista en Vivo": opens (or brings forward) the live view of the network being
  // trained, a weight diagram or a response map redrawn as it learns.
  void CMVistaViva();
  // The live view; null until opened.
  std::unique_ptr<vistas::VentanaVista> VistaViva;

  // The menu bar not shown at the moment: the stop menu while idle, the main menu while training.
  const plat::Menu* menuGuardado() const { return HMenuProv.get(); }

 protected:
  // Draws the newest sample (index ite) and the four panel numbers over the window.
  void dibujaMuestra(int ite);

 private:
  // The commands, each with or without the help rule, and the help file they open.
  void registraComandos();
  void creaTemporizador();
  void cambiaBarraDeMenu();
  void olvidaAlgoritmo();
  // True when the network held may go: none, unchanged, or the save question answered
  // with Yes (and saved) or No.
  bool puedeDescartarRed();
  // The save question (after the file dialog when Nuevo) and the save itself.
  int preguntaYSalva();
  // Goes on with a run stopped by a close that was then cancelled.
  void reanuda();
  // What the open commands do once they have a file name.
  void abreAlgoritmo(const std::string& ruta);
  void abreRed(const std::string& ruta);
  void abrePatrones(const std::string& ruta);
  void abreGeneraliza(const std::string& ruta);
  // Runs the file dialog 'titulo' of kind 'clase' on 'ruta' in that kind's folder, and
  // remembers the folder of the file taken; true when the user accepted.
  bool pideArchivo(ClaseArchivo clase, plat::TipoArchivo tipo, const char* titulo,
                   std::string& ruta);
  // Hands the plug-in's network to the open live view: at once with 'ya', else at
  // the view's pace; without a network the view says so.
  void actualizaVistaViva(bool ya);
  // The training patterns to the open live view, read from their file.
  void patronesVistaViva();
  // The main menu, wherever it is held at the moment.
  plat::Menu* menuPrincipal();
  // At a run's start: a fresh early-stopping rule and where its best network goes.
  void preparaTemprana();
  // At a run's end under early stopping: the plug-in's network is put back to the
  // best one saved, keeping the algorithm's parameters, so that it is what is saved.
  void conservaMejor();

  CarpetaPrivada Temporal;  // holds the best network of a run under early stopping

  EstadoEntrenador Estado;
  std::unique_ptr<plat::Menu> HMenuProv;
  LibreriaAlgoritmo libreria;
  CopiaPesos copiaVista;
  RitmoVista ritmoVista;
  // Networks and patterns start in the working folder, plug-ins in their own.
  plat::CarpetasDialogos carpetas{std::vector<std::string>{
      carpetaAlgoritmos(), plat::carpetaDeTrabajo(), plat::carpetaDeTrabajo()}};
};

}  // namespace murvo
