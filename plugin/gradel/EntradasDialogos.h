// The plug-ins' dialog library: the parameter dialogs and the "entro" box, which
// need the windowing layer (and so Qt), kept out of the training libraries so that
// a run without windows never maps Qt. Each plug-in loads it on first use from
// beside its own file (BibliotecaDialogos.h). Both sides are built from this tree
// in one build, so the entries take the plug-in's own records by pointer.
#pragma once

#include <cstdint>

#include "anfitrion/contrato/GradelAPI.h"

namespace gradel {

struct Estructura;
struct DescripcionAlgoritmo;
class ReglaPorLotes;

// The library's file name. Not ending in ".so", so that neither the trainer's
// plug-in file dialog (*.so) nor lormi's list of algorithms takes it for one.
inline constexpr const char* kBibliotecaDialogos = "libDialogosAlgoritmos.so.1";

// Gradel's dialog 2000 on 'datos' over the host window 'padre' (a QWidget*); its
// closing code, 1 when accepted (datos then holds the new values).
inline constexpr const char* kEntradaDialogoParametros = "gradel_dialogo_parametros";
using EntradaDialogoParametros = std::uint16_t (*)(void* padre, Estructura* datos);
// The ownerless information box "entro" captioned "ventana".
inline constexpr const char* kEntradaVentanaEntro = "gradel_ventana_entro";
using EntradaVentanaEntro = void (*)();
// A batch rule's dialog described by 'd' over 'padre'; when accepted, the values go
// to 'regla'. The closing code, 1 when accepted.
inline constexpr const char* kEntradaDialogoRegla = "gradel_dialogo_regla";
using EntradaDialogoRegla = std::uint16_t (*)(void* padre, const DescripcionAlgoritmo* d,
                                              ReglaPorLotes* regla);

// What PARAMETROS answers when the dialog library cannot be loaded.
inline constexpr std::uint16_t kDialogoSinCrear = PARAMETROS_SIN_DIALOGO;

}  // namespace gradel
