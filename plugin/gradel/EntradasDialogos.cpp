// The dialog library's entries over the dialogs' windowing side (the Ventanas
// files), which the training plug-ins reach through BibliotecaDialogos.
#include "plugin/gradel/EntradasDialogos.h"

#include <type_traits>

#include "plugin/gradel/DialogoParametros.h"
#include "plugin/porlotes/DescripcionAlgoritmo.h"

#define DIALOGOS_EXPORTA __attribute__((visibility("default")))

extern "C" {

DIALOGOS_EXPORTA std::uint16_t gradel_dialogo_parametros(void* padre, gradel::Estructura* datos) {
  return gradel::ejecutaDialogoParametros(padre, *datos);
}

DIALOGOS_EXPORTA void gradel_ventana_entro() { gradel::muestraVentanaEntro(); }

DIALOGOS_EXPORTA std::uint16_t gradel_dialogo_regla(void* padre, const gradel::DescripcionAlgoritmo* d,
                                                    gradel::ReglaPorLotes* regla) {
  return gradel::ejecutaDialogoRegla(padre, *d, *regla);
}

}  // extern "C"

// The entries' types are the ones the plug-ins call them by.
static_assert(std::is_same_v<decltype(&gradel_dialogo_parametros), gradel::EntradaDialogoParametros>);
static_assert(std::is_same_v<decltype(&gradel_ventana_entro), gradel::EntradaVentanaEntro>);
static_assert(std::is_same_v<decltype(&gradel_dialogo_regla), gradel::EntradaDialogoRegla>);
