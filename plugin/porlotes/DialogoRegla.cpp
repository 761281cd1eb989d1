/*
 * Builds a parameter dialog whose size and fields follow the rule's parameter list. The
 * constructor registers the template, SetupWindow fills the edits from the caller's values, and
 * CanClose reads them back, lets the rule object and stores them only when it accepts. The vector
 * of values is borrowed, so it must outlive the dialog.
 */
#include "plugin/porlotes/DialogoRegla.h"

#include "platform/Ayuda.h"
#include "platform/Interaccion.h"
#include "plugin/motor/ParametrosTexto.h"

namespace gradel {

namespace {

// Dialog units: each parameter takes a label and an edit below it.
constexpr int kAlto = 25, kArriba = 10, kAncho = 142;

// Called while the base class's arguments are evaluated, so the template is registered before
// Dialogo receives its number.
int registrada(const DescripcionAlgoritmo& d, const ReglaPorLotes& regla) {
  plat::registraPlantilla(plantillaRegla(d, regla));
  return d.recurso;
}

}  // namespace

plat::Plantilla plantillaRegla(const DescripcionAlgoritmo& d, const ReglaPorLotes& regla) {
  using plat::TipoControl;
  const int filas = static_cast<int>(regla.parametros().size());
  // Three parameters give 10 + 3 * 25 = 85, hence a dialog 133 units high with its buttons at 104.
  const int grupo = kArriba + filas * kAlto;  // bottom of the group frame
  plat::Plantilla p{"", d.recurso, d.titulo, kAncho, grupo + 48, {}};
  // The group frame comes first so that it lies beneath the controls it surrounds.
  p.controles.push_back({TipoControl::Grupo, 1800, 21, 6, 100, grupo - 4, ""});
  for (int i = 0; i < filas; ++i) {
    const int y = kArriba + i * kAlto;
    p.controles.push_back({TipoControl::TextoCentrado, 0, 26, y, 90, 9, regla.parametros()[i].etiqueta});
    // Edit identifiers are consecutive in parameter order; SetupWindow and CanClose rely on this
    // to match edit i with value i.
    p.controles.push_back({TipoControl::Edicion, DialogoRegla::kPrimeraEdicion + i, 51, y + 10, 40, 11, ""});
  }
  p.controles.push_back({TipoControl::LineaHorizontal, 1801, -3, grupo + 9, kAncho + 2, 1, ""});
  p.controles.push_back({TipoControl::BotonDefecto, plat::IdOk, 10, grupo + 19, 32, 20, "&Aceptar"});
  p.controles.push_back({TipoControl::Boton, plat::IdCancelar, 55, grupo + 19, 32, 20, "&Cancelar"});
  p.controles.push_back({TipoControl::Boton, plat::IdAyuda, 100, grupo + 19, 32, 20, "A&yuda"});
  return p;
}

DialogoRegla::DialogoRegla(const plat::Ventana* padre, const DescripcionAlgoritmo& d,
                           const ReglaPorLotes& regla, std::vector<float>* valores)
    : Dialogo(padre, registrada(d, regla)), Descripcion(d), Regla(regla), Valores(valores) {}

void DialogoRegla::SetupWindow() {
  for (std::size_t i = 0; i < Valores->size(); ++i)
    SetDlgItemText(kPrimeraEdicion + static_cast<int>(i), textoParametro((*Valores)[i]));
}

bool DialogoRegla::CanClose() {
  std::vector<float> leidos;
  for (std::size_t i = 0; i < Valores->size(); ++i)
    leidos.push_back(leeParametro(GetDlgItemText(kPrimeraEdicion + static_cast<int>(i), kLargoParametro)));
  // The rule judges the whole set at once, on a copy, so a refusal leaves the caller's values
  // untouched.
  const std::string objecion = Regla.objecion(leidos);
  if (!objecion.empty()) {
    plat::MessageBox(nullptr, objecion, Descripcion.titulo, plat::Icono::Exclamacion, plat::Botones::Ok);
    return false;
  }
  *Valores = leidos;
  return true;
}

void DialogoRegla::WMCommand(int id) {
  if (id == plat::IdAyuda) plat::WinHelpContenido(Descripcion.ayuda);
}

}  // namespace gradel
