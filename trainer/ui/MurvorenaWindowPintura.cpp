// What the trainer's window draws: the full repaint and the per-iteration update.
#include "platform/Contexto.h"
#include "trainer/model/GeometriaGraficas.h"
#include "trainer/ui/MurvorenaWindow.h"
#include "trainer/model/TextosEntrenador.h"

namespace murvo {

namespace {

void dibuja(plat::Contexto& dc, const std::vector<TextoEn>& textos) {
  for (const TextoEn& t : textos) dc.TextOut(t.x, t.y, t.texto);
}

void dibuja(plat::Contexto& dc, const std::vector<Segmento>& segmentos) {
  for (const Segmento& s : segmentos) {
    dc.MoveTo(s.x1, s.y1);
    dc.LineTo(s.x2, s.y2);
  }
}

}  // namespace

void MurvorenaWindow::Paint(plat::Contexto& dc, const plat::Rect&) {
  dc.SetBkModeTransparente(true);
  dibuja(dc, textosPanel(Estado));
  dibuja(dc, textosGraficas(Estado));
  dibuja(dc, lineasFijas());
  dibuja(dc, segmentosDeCurvas(Estado));
  dibuja(dc, marcaConservada(Estado));
  if (const auto aviso = avisoSaturacion(Estado)) {
    // Opaque, so that the line between the charts and the panel does not cross it.
    dc.SetBkModeTransparente(false);
    dibuja(dc, std::vector<TextoEn>{*aviso});
  }
}

void MurvorenaWindow::dibujaMuestra(int ite) {
  // Opaque text: each number covers the one drawn before it.
  plat::Contexto dc = GetDC();
  dibuja(dc, textosMuestra(Estado));
  dibuja(dc, segmentosDeMuestra(Estado, ite));
}

}  // namespace murvo
