// A multiple-document frame: a top-level window holding child windows in its
// document area, plus fixed child windows (a status line) that the program places.
// The frame's menu commands go to the active child first.
#pragma once

#include <memory>
#include <vector>

#include "platform/Ventana.h"

class QMdiSubWindow;

namespace plat {

// The multiple-document frame.
class VentanaMarco : public Ventana {
 public:
  // A top-level frame with this caption.
  explicit VentanaMarco(std::string titulo, EstiloVentana estilo = {});
  ~VentanaMarco() override;

  // Adds a document window (owned by the frame), creates it when the frame exists and
  // makes it the active one. Without a size of its own it opens at two thirds of the area;
  // it opens whole inside the area, a title bar down and right from the active one.
  Ventana& creaHijaMDI(std::unique_ptr<Ventana> hija);
  // Adds a fixed child window (owned), placed with its MoveWindow.
  Ventana& agregaHija(std::unique_ptr<Ventana> hija);
  // The active document window, or null.
  Ventana* hijaActiva() const;
  // The document windows, oldest first.
  std::vector<Ventana*> hijasMDI() const;
  // Activates a document window (its WMMDIActivate runs; the previous one is told first).
  void activaHija(Ventana& hija);
  // Closes one document window after its CanClose agrees; true when it closed. The
  // window leaves the frame's list and is destroyed (WMDestroy) at once, but the object
  // is deleted only when control returns to the event loop (Qt's deferred deletion), so
  // a window may close itself from one of its own handlers and go on until it returns.
  bool cierraHija(Ventana& hija) override;
  bool guardaHijas() const override { return true; }
  // Cascades the document windows from the area's top-left corner, the active one on
  // top; each gets the size a new window gets, or the size the program gave it when
  // smaller.
  void CascadeChildren();
  // Tiles the document windows.
  void TileChildren();
  // The maximized document window, or null (also without widgets).
  Ventana* hijaMaximizada() const;
  // Activates a document window and maximizes it.
  void maximizaHija(Ventana& hija);
  // Lines the minimized document windows up along the bottom of the area.
  void ArrangeIcons();
  // Closes every document window whose CanClose agrees; true when all closed.
  bool CloseChildren();
  // Places the document area inside the frame's client area.
  void ponAreaDocumentos(const Rect& cliente);

  // Commands go to the active document window first, then to the frame's own handlers.
  bool WMCommand(int id) override;
  // The frame closes only when every document window agrees.
  bool CanClose() override;

 protected:
  void alCrearWidgets() override;
  void alRedimensionarCliente(int ancho, int alto) override { ajustaAreaPorDefecto(ancho, alto); }

 private:
  friend class Ventana;
  friend class LienzoQt;
  friend class BarrenderoCerradas;
  // Without a placement from the program the document area fills the client area.
  void ajustaAreaPorDefecto(int ancho, int alto);
  void creaWidgetsHija(Ventana& hija, bool documento);
  // Places a new document window whole inside the area, a step after 'ultima'.
  void colocaNueva(QMdiSubWindow& nueva, QMdiSubWindow* ultima);
  void cascadaEnArea();
  void cambiaActiva(Ventana* nueva);
  // Has the closed windows deleted once control is back in the event loop.
  void programaBorrado();
  std::vector<std::unique_ptr<Ventana>> hijasMDI_;
  // Closed document windows waiting for their deferred deletion.
  std::vector<std::unique_ptr<Ventana>> cerradas_;
  std::vector<std::unique_ptr<Ventana>> fijas_;
  Ventana* activa_ = nullptr;
  Rect areaDocumentos_;
  struct Qt;
  std::unique_ptr<Qt> qt_;
};

}  // namespace plat
