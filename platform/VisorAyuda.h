// The help viewer: one window over the compressed help built with the programs, with
// its contents, index and full-text search beside the page, and back and forward.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QUrl>

#include "platform/Interaccion.h"
#include "platform/LugarVisor.h"

class QHelpEngine;
class QTabWidget;
class QTextBrowser;

namespace plat {

class VisorAyuda : public QMainWindow {
 public:
  // A viewer over the compressed help 'archivoAyuda'. Its collection and search index
  // live in 'carpetaCache' (made when missing, rebuilt when the help file changed).
  VisorAyuda(const QString& archivoAyuda, const QString& carpetaCache);
  ~VisorAyuda() override;

  // True when the help file was found and registered, so requests can be resolved.
  bool listo() const { return listo_; }
  // The address of the topic 'pedido' asks for; empty when the help has no such topic.
  QUrl temaDe(const PedidoAyuda& pedido) const;
  // Shows the topic and brings the window up; false, showing nothing, when it is missing.
  // The first time, and whenever it would hide the window asking, the viewer opens
  // beside or below that window (lugarDelVisor). Escape closes it; closed, it gives
  // the keyboard back to the window that asked.
  bool abre(const PedidoAyuda& pedido);

  // The page view and the help engine behind it (tests).
  QTextBrowser* pagina() const { return pagina_; }
  QHelpEngine* motor() const { return motor_; }
  // The tabs beside the page: "Contenido", "Índice", "Buscar" (tests).
  QTabWidget* pestanas() const { return pestanas_; }

 private:
  void registraAyuda(const QString& archivoAyuda, const QString& carpetaCache);
  void construyeVentana();
  QWidget* pestanaIndice();
  QWidget* pestanaBusqueda();
  void muestra(const QUrl& url);
  void sincronizaContenido(const QUrl& url);
  void coloca();
  void hideEvent(QHideEvent* e) override;

  QHelpEngine* motor_ = nullptr;
  QTextBrowser* pagina_ = nullptr;
  QTabWidget* pestanas_ = nullptr;
  bool listo_ = false;
  bool colocado_ = false;
  QPointer<QWidget> pidio_;  // the window the last request came from
};

}  // namespace plat
