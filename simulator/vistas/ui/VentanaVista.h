// The window of one view of a network: its weight diagram or its response map,
// redrawn whenever the owner hands it the network again, with the picture to the
// clipboard and saved as PNG or SVG. The simulator's two views and the trainer's
// live view are this window.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <QImage>

#include "platform/CarpetasDialogos.h"
#include "simulator/vistas/ui/Lamina.h"
#include "core/RedEnMemoria.h"
#include "platform/Ventana.h"
#include "simulator/vistas/ui/ComandosVista.h"

namespace vistas {

class VentanaVista : public plat::Ventana {
 public:
  // A top-level window owned by 'duenio' showing 'tipo'; with 'eligeVista' its menu
  // also switches between the two views (the trainer's live view); with
  // 'eligePatrones' the map's patterns are chosen from a file (the simulator's).
  VentanaVista(plat::Ventana* duenio, std::string titulo, TipoVista tipo, bool eligeVista,
               bool eligePatrones);

  // Shows the network 'red' (file records, identifiers 1..N) and redraws.
  void muestra(RedEnMemoria red);
  // Forgets the network: the window says 'aviso' instead.
  void sinRed(std::string aviso = "No hay red cargada.");
  // The patterns the map draws and takes its held inputs' means from (rows of inputs
  // then targets); rows of another size are left out.
  void ponPatrones(std::vector<std::vector<float>> filas);
  // The map's grid points per side (51 unless told).
  void ponPuntosMapa(int puntos) { PuntosMapa = puntos; }
  // Shows the other view.
  void cambiaTipo(TipoVista tipo);

  // What it shows.
  TipoVista tipo() const { return Tipo; }
  // The picture drawn (empty while there is nothing to draw).
  const Lamina& lamina() const { return Dibujo; }
  // The network shown.
  const RedEnMemoria& red() const { return Red; }
  // The text in place of a picture ("" while a picture is shown).
  const std::string& aviso() const { return Aviso; }
  // What the pointer is over: a weight, or the map's value there.
  const std::string& textoPuntero() const { return TextoPuntero; }
  // How many times the picture was made (each muestra, each change of view).
  int dibujos() const { return Dibujos; }

  // The map's choice: the two inputs (from 0), the output (from 0; none: the class
  // or the only output) and the held values (none: the patterns' means).
  struct EleccionMapa {
    std::size_t x = 0, y = 1;
    std::optional<std::size_t> salida;
    std::optional<std::vector<float>> fijas;
  };
  const EleccionMapa& eleccion() const { return Eleccion; }
  void ponEleccion(const EleccionMapa& e);

  void Paint(plat::Contexto& dc, const plat::Rect& rect) override;
  void WMMouseMove(plat::Punto cliente, plat::Punto pantalla, bool izquierdo) override;

  // The commands.
  void CMCopiar();
  void CMGuardar();
  void CMMapa();
  void CMPatrones();

 private:
  void rehace();
  void dibujaPesos();
  void dibujaMapa();
  std::string textoMapaEn(plat::Punto p) const;
  void muestraPuntero(plat::Punto pantalla);
  void marcaTipo();

  TipoVista Tipo;
  bool ConPatronesDeArchivo;
  RedEnMemoria Red;
  bool HayRed = false;
  std::string AvisoSinRed = "No hay red cargada.";
  std::vector<std::vector<float>> Filas;
  EleccionMapa Eleccion;
  int PuntosMapa = PedidoRespuesta{}.puntos;
  Lamina Dibujo;
  QImage Imagen;
  std::string Aviso = "No hay red cargada.";
  std::string TextoPuntero;
  int Dibujos = 0;
  // What the pointer reads, kept from the last picture.
  DiagramaPesos Diagrama;
  MapaRespuesta Mapa;
  plat::CarpetasDialogos Carpetas{plat::carpetaDeTrabajo()};
};

// Creates and shows 'v' on screen when its owner is on screen; a window whose owner
// has no widgets (a test's) stays off screen. Brings it to the front.
void muestraEnPantalla(VentanaVista& v);

}  // namespace vistas
