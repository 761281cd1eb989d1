#include "platform/DialogoQt.h"

#include <algorithm>
#include <map>
#include <set>

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcutEvent>

#include "platform/ControlesQt.h"
#include "platform/Interaccion.h"
#include "resources/Recursos.h"

namespace plat {

namespace {

// Dialog base units: a quarter of the average character width and an eighth of the
// character height of the dialog font; a fixed 6 x 13 font without a GUI.
QSize unidadesBase() {
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return {6, 13};
  const QFontMetrics fm(QApplication::font());
  const QString muestra = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  const int ancho = (fm.horizontalAdvance(muestra) / 26 + 1) / 2;
  return {ancho, fm.height()};
}

// The width a title bar needs to show 'titulo' whole: the caption in a bold face (as
// window managers draw it), the icon and three buttons, and the frame's margins.
int anchoParaTitulo(const std::string& titulo) {
  if (titulo.empty() || !qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return 0;
  QFont negrita = QApplication::font();
  negrita.setBold(true);
  const int botones = 4 * (QFontMetrics(negrita).height() + 8);
  return QFontMetrics(negrita).horizontalAdvance(QString::fromStdString(titulo)) + botones + 24;
}

// A static text shows "&" as a mnemonic mark, not as a character.
QString sinMnemonico(const std::string& texto) {
  QString r;
  const QString s = QString::fromStdString(texto);
  for (qsizetype i = 0; i < s.size(); ++i) {
    if (s[i] == '&' && i + 1 < s.size()) ++i;
    r += s[i];
  }
  return r;
}

bool esBoton(TipoControl t) {
  return t == TipoControl::Boton || t == TipoControl::BotonDefecto || t == TipoControl::Radio ||
         t == TipoControl::Casilla || t == TipoControl::BotonImagen;
}

// Static texts and group frames: their mnemonic leads to the control after them.
bool esRotulo(TipoControl t) {
  return t == TipoControl::Texto || t == TipoControl::TextoCentrado || t == TipoControl::Grupo;
}

bool esDecorado(TipoControl t) {
  return t == TipoControl::Grupo || t == TipoControl::LineaHorizontal ||
         t == TipoControl::LineaVertical || t == TipoControl::Marco;
}

class DialogoWidget : public QDialog {
 public:
  // A dialog's title bar holds its close button alone, as desktop dialogs do: no
  // minimize, maximize or context-help button, and no sizing border (fixed size).
  DialogoWidget(Dialogo& d, QWidget* padre)
      : QDialog(padre, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
        d_(d) {
    const Plantilla& p = d.plantilla();
    setWindowTitle(QString::fromStdString(p.titulo));
    // Modal to its owner alone, so that the help viewer its help button opens can be
    // read, scrolled and followed while the dialog waits.
    if (padre) setWindowModality(Qt::WindowModal);
    const int anchoPlantilla = dluAPixelesX(p.ancho);
    const int ancho = std::max(anchoPlantilla, anchoParaTitulo(p.titulo));
    // Widened for its title, the dialog keeps its controls centred and its full-width
    // rules across the whole of it.
    const int corrimiento = (ancho - anchoPlantilla) / 2;
    setFixedSize(ancho, dluAPixelesY(p.alto));
    std::vector<QWidget*> decorados;
    for (const ControlPlantilla& c : p.controles) {
      QWidget* w = creaControl(c);
      w->installEventFilter(this);
      indices_[w] = static_cast<int>(&c - p.controles.data());
      if (c.id != 0) {
        w->setObjectName(QString::number(c.id));
        widgets_[c.id] = {w, c.tipo};
      }
      const QKeySequence tecla = QKeySequence::mnemonic(QString::fromStdString(c.texto));
      if (!tecla.isEmpty() && (esBoton(c.tipo) || esRotulo(c.tipo)))
        mnemonicos_.push_back({indices_[w], w, c.tipo, tecla});
      QRect lugar(dluAPixelesX(c.x) + corrimiento, dluAPixelesY(c.y), dluAPixelesX(c.ancho),
                  dluAPixelesY(c.alto));
      if (corrimiento > 0 && c.x <= 0 && c.x + c.ancho >= p.ancho - 2)
        lugar = QRect(dluAPixelesX(c.x), lugar.y(), lugar.width() + 2 * corrimiento, lugar.height());
      w->setGeometry(lugar);
      if (esDecorado(c.tipo)) decorados.push_back(w);
    }
    // Frames and rules listed after the controls they surround must not cover them.
    for (QWidget* w : decorados) w->lower();
    preparaRotulos();
    d_.alCambiar([this](int id) { refresca(id); });
    d_.abre();
    refrescaTodo();
    seleccionaCampoInicial();
  }

  ~DialogoWidget() override { d_.alCambiar(nullptr); }

  void reject() override {
    d_.EndDialog(IdCancelar);
    QDialog::done(IdCancelar);
  }

 protected:
  // Alt with a letter that is no control's mnemonic reaches the focused control (the
  // mnemonics were taken by Qt's shortcuts before): it must not type the letter, nor
  // search a list by it.
  bool eventFilter(QObject* objeto, QEvent* e) override {
    // A label's or frame's mnemonic, and one letter that several controls share, are
    // ours to follow: Qt would click a label's buddy, and cycle the sharers its own way.
    if (e->type() == QEvent::Shortcut) {
      const auto* s = static_cast<QShortcutEvent*>(e);
      if (s->isAmbiguous() || rotulos_.count(objeto)) {
        sigueMnemonico(s->key());
        return true;
      }
    }
    if (e->type() == QEvent::KeyPress) {
      const auto* k = static_cast<QKeyEvent*>(e);
      const Qt::KeyboardModifiers m = k->modifiers();
      if ((m & Qt::AltModifier) && !(m & Qt::ControlModifier) && !k->text().isEmpty() &&
          k->text().front().isPrint())
        return true;
    }
    return QDialog::eventFilter(objeto, e);
  }

 private:
  // When the first control in tab order is an edit field it takes the focus with its
  // text selected, as Tab leaves it, so that typing replaces the value shown (Qt would
  // focus it on activation with the cursor after the text). Set before showing: the
  // dialog then tells it of the focus as a Tab would.
  void seleccionaCampoInicial() {
    for (QWidget* w = nextInFocusChain(); w != this; w = w->nextInFocusChain()) {
      if (!(w->focusPolicy() & Qt::TabFocus) || !w->isEnabled() || w->isHidden()) continue;
      if (auto* campo = qobject_cast<QLineEdit*>(w)) {
        campo->setFocus(Qt::TabFocusReason);
        campo->selectAll();
      }
      return;
    }
  }

  struct Entrada {
    QWidget* w;
    TipoControl tipo;
  };

  // A control whose text marks a letter with "&", at its place in the template.
  struct Mnemonico {
    int indice;
    QWidget* w;
    TipoControl tipo;
    QKeySequence tecla;
  };

  // Labels and frames with a mnemonic show it underlined and answer its Alt+letter. A
  // label is drawn so only with a buddy (which also takes the letter); Qt's group box
  // draws and takes it itself; the library's frame draws it and the letter is taken here.
  void preparaRotulos() {
    for (const Mnemonico& m : mnemonicos_) {
      if (!esRotulo(m.tipo)) continue;
      rotulos_.insert(m.w);
      if (auto* l = qobject_cast<QLabel*>(m.w)) {
        if (QWidget* destino = siguienteEnfocable(m.w)) {
          l->setBuddy(destino);
          l->setText(QString::fromStdString(d_.plantilla().controles[m.indice].texto));
        }
      } else if (!qobject_cast<QGroupBox*>(m.w)) {
        m.w->grabShortcut(m.tecla);
      }
    }
  }

  // The control after 'w' in tab order that can take the focus now, or null.
  QWidget* siguienteEnfocable(QWidget* w) const {
    for (QWidget* x = w->nextInFocusChain(); x != w; x = x->nextInFocusChain()) {
      if (!indices_.count(x)) continue;
      if ((x->focusPolicy() & Qt::TabFocus) && x->isEnabled() && !x->isHidden()) return x;
    }
    return nullptr;
  }

  // The template place of the control holding the focus, or -1.
  int indiceEnfocado() const {
    for (QWidget* w = focusWidget(); w && w != this; w = w->parentWidget()) {
      auto it = indices_.find(w);
      if (it != indices_.end()) return it->second;
    }
    return -1;
  }

  // As desktop dialogs do: the first control with this mnemonic after the focused one
  // (from the top again after the last). A button that alone has it is pressed; among
  // several it only takes the focus; a label or frame gives the focus to what follows it.
  void sigueMnemonico(const QKeySequence& tecla) {
    std::vector<const Mnemonico*> candidatos;
    for (const Mnemonico& m : mnemonicos_)
      if (m.tecla == tecla && m.w->isEnabled() && !m.w->isHidden()) candidatos.push_back(&m);
    if (candidatos.empty()) return;
    const int actual = indiceEnfocado();
    const Mnemonico* elegido = candidatos.front();
    for (const Mnemonico* m : candidatos) {
      if (m->indice > actual) {
        elegido = m;
        break;
      }
    }
    if (esBoton(elegido->tipo)) {
      elegido->w->setFocus(Qt::ShortcutFocusReason);
      auto* b = qobject_cast<QAbstractButton*>(elegido->w);
      if (b && candidatos.size() == 1) b->animateClick();
      return;
    }
    if (QWidget* destino = siguienteEnfocable(elegido->w)) enfoca(destino);
  }

  // Gives the focus as Tab does: a radio run at its marked button, an edit field with
  // its text selected, so that typing replaces it.
  void enfoca(QWidget* w) {
    const auto& controles = d_.plantilla().controles;
    const auto i = static_cast<std::size_t>(indices_.at(w));
    if (controles[i].tipo == TipoControl::Radio) {
      std::size_t ini = i, fin = i;
      while (ini > 0 && controles[ini - 1].tipo == TipoControl::Radio) --ini;
      while (fin + 1 < controles.size() && controles[fin + 1].tipo == TipoControl::Radio) ++fin;
      for (std::size_t k = ini; k <= fin; ++k) {
        auto it = widgets_.find(controles[k].id);
        if (d_.IsDlgButtonChecked(controles[k].id) && it != widgets_.end() &&
            it->second.w->isEnabled()) {
          w = it->second.w;
          break;
        }
      }
    }
    w->setFocus(Qt::ShortcutFocusReason);
    if (auto* campo = qobject_cast<QLineEdit*>(w)) campo->selectAll();
  }

  QWidget* creaControl(const ControlPlantilla& c) {
    const QString texto = QString::fromStdString(c.texto);
    switch (c.tipo) {
      case TipoControl::Texto:
      case TipoControl::TextoCentrado: {
        auto* l = new QLabel(sinMnemonico(c.texto), this);
        l->setAlignment(c.tipo == TipoControl::TextoCentrado ? Qt::AlignHCenter | Qt::AlignTop
                                                             : Qt::AlignLeft | Qt::AlignTop);
        return l;
      }
      case TipoControl::Edicion: {
        auto* e = new QLineEdit(this);
        QObject::connect(e, &QLineEdit::textEdited, this, [this, id = c.id](const QString& t) {
          ConGuarda g(sincronizando_);
          d_.SetDlgItemText(id, t.toStdString());
        });
        return e;
      }
      case TipoControl::Boton:
      case TipoControl::BotonDefecto: {
        auto* b = new QPushButton(texto, this);
        b->setDefault(c.tipo == TipoControl::BotonDefecto);
        conectaBoton(b, c.id);
        return b;
      }
      case TipoControl::Radio:
      case TipoControl::Casilla: {
        QAbstractButton* b = c.tipo == TipoControl::Radio
                                 ? static_cast<QAbstractButton*>(new QRadioButton(texto, this))
                                 : static_cast<QAbstractButton*>(new QCheckBox(texto, this));
        // The Dialogo decides the marks (radio runs included); the widgets mirror it.
        b->setAutoExclusive(false);
        QObject::connect(b, &QAbstractButton::clicked, this, [this, id = c.id] {
          d_.clic(id);
          refrescaTodo();
          terminaSiCerrado();
        });
        return b;
      }
      case TipoControl::Lista: {
        auto* l = new QListWidget(this);
        QObject::connect(l, &QListWidget::currentRowChanged, this, [this, id = c.id](int fila) {
          if (sincronizando_) return;
          d_.eligeEnLista(id, fila);
          refrescaTodo();
          terminaSiCerrado();
        });
        return l;
      }
      case TipoControl::BotonImagen: {
        QWidget* w = creaControlPersonalizado(c.tipo, this, c.texto);
        if (!w) {
          auto* b = new QPushButton(this);
          const QImage imagen = recursos::LoadBitmap(c.texto);
          b->setIcon(QIcon(QPixmap::fromImage(imagen)));
          b->setIconSize(QSize(dluAPixelesX(c.ancho) - 4, dluAPixelesY(c.alto) - 4));
          w = b;
        }
        if (auto* b = qobject_cast<QAbstractButton*>(w)) conectaBoton(b, c.id);
        return w;
      }
      case TipoControl::Grupo:
      case TipoControl::LineaHorizontal:
      case TipoControl::LineaVertical:
      case TipoControl::Marco:
        if (QWidget* w = creaControlPersonalizado(c.tipo, this, c.texto)) return w;
        return controlSencillo(c);
    }
    return new QWidget(this);
  }

  // The plain stand-in of a custom control when the library is not loaded.
  QWidget* controlSencillo(const ControlPlantilla& c) {
    if (c.tipo == TipoControl::Grupo)
      return new QGroupBox(QString::fromStdString(c.texto), this);
    auto* f = new QFrame(this);
    f->setFrameShape(c.tipo == TipoControl::LineaHorizontal ? QFrame::HLine
                     : c.tipo == TipoControl::LineaVertical ? QFrame::VLine
                                                            : QFrame::Box);
    f->setFrameShadow(QFrame::Sunken);
    return f;
  }

  void conectaBoton(QAbstractButton* b, int id) {
    QObject::connect(b, &QAbstractButton::clicked, this, [this, id] {
      d_.pulsa(id);
      terminaSiCerrado();
    });
  }

  void terminaSiCerrado() {
    if (d_.cerrado()) QDialog::done(d_.codigo());
  }

  void refrescaTodo() {
    for (const auto& [id, e] : widgets_) refresca(id);
  }

  // Puts the Dialogo's value of control 'id' into its widget.
  void refresca(int id) {
    auto it = widgets_.find(id);
    if (it == widgets_.end() || sincronizando_) return;
    ConGuarda g(sincronizando_);
    QWidget* w = it->second.w;
    const QString texto = QString::fromStdString(d_.GetDlgItemText(id));
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
      if (e->text() != texto) e->setText(texto);
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
      if (it->second.tipo == TipoControl::Radio || it->second.tipo == TipoControl::Casilla)
        b->setChecked(d_.IsDlgButtonChecked(id));
      if (it->second.tipo != TipoControl::BotonImagen) b->setText(texto);
    } else if (auto* l = qobject_cast<QListWidget*>(w)) {
      const auto& entradas = d_.entradasLista(id);
      if (l->count() != static_cast<int>(entradas.size())) {
        l->clear();
        for (const std::string& s : entradas) l->addItem(QString::fromStdString(s));
      }
      l->setCurrentRow(d_.seleccionEnLista(id));
    } else if (auto* lab = qobject_cast<QLabel*>(w)) {
      // With a buddy the label draws "&" as the underlined letter, without one as such.
      const std::string t = d_.GetDlgItemText(id);
      lab->setText(lab->buddy() ? QString::fromStdString(t) : sinMnemonico(t));
    } else if (auto* gb = qobject_cast<QGroupBox*>(w)) {
      gb->setTitle(texto);  // Qt's group box draws "&" as the underlined letter
    }
  }

  struct ConGuarda {
    explicit ConGuarda(bool& b) : b_(b), antes_(b) { b_ = true; }
    ~ConGuarda() { b_ = antes_; }
    bool& b_;
    bool antes_;
  };

  Dialogo& d_;
  std::map<int, Entrada> widgets_;
  std::map<const QWidget*, int> indices_;  // every control's place in the template
  std::vector<Mnemonico> mnemonicos_;      // in template order
  std::set<const QObject*> rotulos_;       // labels and frames with a mnemonic
  bool sincronizando_ = false;
};

}  // namespace

int dluAPixelesX(int dlu) { return dlu * unidadesBase().width() / 4; }

int dluAPixelesY(int dlu) { return dlu * unidadesBase().height() / 8; }

std::unique_ptr<QDialog> realizaDialogo(Dialogo& dialogo, QWidget* padre) {
  return std::make_unique<DialogoWidget>(dialogo, padre);
}

}  // namespace plat
