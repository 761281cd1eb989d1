// The batch rules' steps over eight weights at once (ReglaPorLotes.h's OchoValores),
// each the plain arithmetic of its rule lane by lane: every lane computes all the
// rule's cases and keeps the one its own values choose. Always inlined, so that each
// build of recorreConPaso (ReglaPorLotes.cpp) compiles them for its own processor.
#pragma once

#include "plugin/porlotes/ReglaPorLotes.h"
#include "plugin/porlotes/VectoresPorLotes.h"

#define RN_PASO_EN_LINEA [[gnu::always_inline]] inline

namespace gradel {

// iRPROP- (ReglaResiliente.h). memoria: each weight's step, negative before the first;
// otra: its slope of the iteration before.
struct PasoResiliente {
  pasos::Dobles8 mas, menos, minimo, maximo, primero;
  RN_PASO_EN_LINEA void operator()(OchoValores& v) const {
    using pasos::Dobles8;
    const Dobles8 g = v.pendiente, desde = v.memoria < 0.0 ? primero : v.memoria;
    const Dobles8 signo = v.otra * g;
    // As std::min and std::max: the second operand only when it is smaller (larger).
    const Dobles8 crecido = desde * mas, menguado = desde * menos;
    const Dobles8 crece = maximo < crecido ? maximo : crecido, mengua = menguado < minimo ? minimo : menguado;
    const Dobles8 paso = signo > 0.0 ? crece : signo < 0.0 ? mengua : desde;
    // After a sign change the slope counts as 0: the weight rests.
    const Dobles8 pendiente = signo < 0.0 ? Dobles8{} : g;
    const Dobles8 nuevo = pendiente > 0.0 ? v.valor + paso : pendiente < 0.0 ? v.valor - paso : v.valor;
    v.valor = v.quieto ? v.valor : nuevo;
    v.memoria = v.quieto ? v.memoria : paso;
    v.otra = v.quieto ? v.otra : pendiente;
  }
};

// Quickprop (ReglaRapida.h). memoria: each weight's step of the iteration before;
// otra: its slope then, decay included.
struct PasoRapida {
  pasos::Dobles8 mu, decaimiento, epsilon, encoge;
  RN_PASO_EN_LINEA void operator()(OchoValores& v) const {
    using pasos::Dobles8;
    using pasos::Mascara8;
    // A step this small counts as none: the weight starts again from the gradient.
    constexpr double kQuieto = 0.001;
    const Dobles8 g = v.pendiente + decaimiento * v.valor, antes = v.memoria, gAntes = v.otra;
    const Mascara8 sube = antes > kQuieto, baja = antes < -kQuieto;
    // Moving on: the gradient term while the slope keeps the step's direction, then mu
    // times the step or the jump to the parabola's minimum, added to 0 in that order.
    const Dobles8 gradiente = (sube & (g > 0.0)) | (baja & (g < 0.0)) ? Dobles8{} + epsilon * g : Dobles8{};
    const Mascara8 limitado = sube ? g > encoge * gAntes : g < encoge * gAntes;
    const Dobles8 salto = limitado ? mu * antes : antes * g / (gAntes - g);
    const Dobles8 paso = sube | baja ? gradiente + salto : Dobles8{} + epsilon * g;
    v.valor = v.quieto ? v.valor : v.valor + paso;
    v.memoria = v.quieto ? v.memoria : paso;
    v.otra = v.quieto ? v.otra : g;
  }
};

// Batch back-propagation with momentum (ReglaLotes.h). memoria: each weight's change of
// the iteration before.
struct PasoLotes {
  pasos::Dobles8 rata, momento;
  RN_PASO_EN_LINEA void operator()(OchoValores& v) const {
    const pasos::Dobles8 cambio = rata * v.pendiente + momento * v.memoria;
    v.valor = v.quieto ? v.valor : v.valor + cambio;
    v.memoria = v.quieto ? v.memoria : cambio;
  }
};

// Runs the step over every weight and threshold of e, as recorreEntrenablesEnOcho does,
// with the widest vectors the processor runs; built for the three steps above.
template <class Paso>
void recorreConPaso(EstadoCompacto& e, const std::vector<double>& suma, double* memoria, double* otra,
                    const Paso& paso);

}  // namespace gradel
