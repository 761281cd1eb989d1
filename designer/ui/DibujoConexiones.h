// Drawing a design network's connections into a pixel buffer: a line from the
// picture's triangle to the circle, or a loop over a neuron connected to itself,
// red for a negative weight and blue otherwise, dashed when fixed, in the network's
// order. Only what can touch the repaint area is drawn, with the pixels a full
// drawing gives there (TrazadoLineas.h). Qt-free.
#pragma once

#include "core/GRILLA.h"
#include "designer/model/GeometriaEditor.h"
#include "designer/model/RedNeuDis.h"
#include "designer/model/TrazadoLineas.h"

namespace vexdra {

// The colours of connections in the buffer's 0xffRRGGBB form.
inline constexpr std::uint32_t kColorNegativa = 0xFFFF0000u;
inline constexpr std::uint32_t kColorPositiva = 0xFF0000FFu;

// Draws every connection of 'red' at 'escala' over 'area' (whole-grid pixels, as
// the buffer's logical coordinates); each neuron's cell comes from the grid.
void dibujaConexiones(const BufferPixeles& buffer, RedNeuDis& red, const Grilla& grilla,
                      int escala, const plat::Rect& area);

}  // namespace vexdra
