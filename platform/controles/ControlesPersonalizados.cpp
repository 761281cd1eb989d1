// The custom-control library: shaded group frames, rules, picture frames and
// bitmap buttons for the template dialogs. One C entry makes a control by kind.
#include <QFrame>
#include <QPainter>
#include <QPushButton>

#include "platform/Plantilla.h"
#include "resources/Recursos.h"

namespace {

// A group frame drawn as a sunken, lightly shaded panel with its caption on top, its
// mnemonic ("&Tipo") as an underlined letter; the dialog takes the letter's key.
class GrupoSombreado : public QFrame {
 public:
  GrupoSombreado(QWidget* padre, QString titulo) : QFrame(padre), titulo_(std::move(titulo)) {
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  void paintEvent(QPaintEvent* e) override {
    {
      QPainter p(this);
      p.fillRect(rect().adjusted(1, 1, -1, -1), QColor(236, 236, 236));
      if (!titulo_.isEmpty())
        p.drawText(rect().adjusted(6, 2, -2, -2), Qt::AlignTop | Qt::TextShowMnemonic, titulo_);
    }
    QFrame::paintEvent(e);
  }

 private:
  QString titulo_;
};

QWidget* crea(plat::TipoControl tipo, QWidget* padre, const char* texto) {
  using plat::TipoControl;
  switch (tipo) {
    case TipoControl::Grupo: return new GrupoSombreado(padre, QString::fromUtf8(texto));
    case TipoControl::LineaHorizontal:
    case TipoControl::LineaVertical: {
      auto* f = new QFrame(padre);
      f->setFrameShape(tipo == TipoControl::LineaHorizontal ? QFrame::HLine : QFrame::VLine);
      f->setFrameShadow(QFrame::Sunken);
      return f;
    }
    case TipoControl::Marco: {
      auto* f = new QFrame(padre);
      f->setFrameShape(QFrame::Panel);
      f->setFrameShadow(QFrame::Raised);
      f->setLineWidth(2);
      return f;
    }
    case TipoControl::BotonImagen: {
      auto* b = new QPushButton(padre);
      b->setFlat(true);
      const QImage imagen = recursos::LoadBitmap(texto);
      b->setIcon(QIcon(QPixmap::fromImage(imagen)));
      b->setIconSize(imagen.size());
      return b;
    }
    default: return nullptr;
  }
}

}  // namespace

extern "C" __attribute__((visibility("default"))) QWidget* rnControlesCrea(int tipo, QWidget* padre,
                                                                           const char* texto) {
  return crea(static_cast<plat::TipoControl>(tipo), padre, texto ? texto : "");
}
