/*
 * A dialog that edits one float through a pointer, which must outlive it: opening shows the value
 * as text, and CanClose parses the text back into it. Text that is no number does not keep the
 * dialog open; it stores 0.
 */
#include "TValor.h"

#include <cctype>
#include <charconv>

#include "ComandosKelto.h"
#include "Interaccion.h"

namespace kelto {

plat::Plantilla plantillaValor() {
  plat::Plantilla p;
  p.numero = DLG_VALOR;
  p.titulo = "Salida de la neurona....";
  p.ancho = 150;
  p.alto = 60;
  p.controles = {
      {plat::TipoControl::Texto, 0, 10, 12, 30, 10, "Valor:"},
      {plat::TipoControl::Edicion, ID_VALOR, 45, 10, 95, 12, ""},
      {plat::TipoControl::BotonDefecto, plat::IdOk, 25, 35, 45, 14, "OK"},
      {plat::TipoControl::Boton, plat::IdCancelar, 80, 35, 45, 14, "Cancel"},
  };
  return p;
}

TValor::TValor(const plat::Ventana* padre, float* v)
    : plat::Dialogo(padre, plantillaValor()), valor(v) {}

void TValor::SetupWindow() { SetDlgItemText(ID_VALOR, textoValor(*valor)); }

bool TValor::CanClose() {
  *valor = leeValor(GetDlgItemText(ID_VALOR, 8));
  return true;
}

std::string textoValor(float valor) {
  char buffer[64];
  // The largest float has 39 digits before the point; with sign, point and 7 decimals that makes
  // 48 characters, within the 64.
  auto [fin, ec] = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(valor),
                                 std::chars_format::fixed, 7);
  return ec == std::errc() ? std::string(buffer, fin) : std::string("0.0000000");
}

float leeValor(const std::string& texto) {
  const char* p = texto.data();
  const char* fin = p + texto.size();
  while (p != fin && std::isspace(static_cast<unsigned char>(*p))) ++p;
  // from_chars takes no leading plus, which the old conversion allowed.
  if (p != fin && *p == '+' && p + 1 != fin && p[1] != '-') ++p;
  double leido = 0.0;
  // Reading stops at the first character that does not fit, so "1.5x" gives 1.5, while empty text
  // or "+-3" gives 0.
  auto [q, ec] = std::from_chars(p, fin, leido);
  return ec == std::errc() ? static_cast<float>(leido) : 0.0f;
}

}  // namespace kelto
