// PARAMETRO's answers from a list of a rule's parameters, shared by every library
// that answers it.
#pragma once

#include <cstdint>
#include <vector>

#include "anfitrion/contrato/ParametrosNombrados.h"
#include "plugin/porlotes/ReglaPorLotes.h"

namespace gradel {

// Writes parametro into *info (the texts cut to fit).
void describeParametro(const ParametroRegla& parametro, ParametroAlgoritmo& info);
// The number of the parameter named 'nombre' (letter case aside), or lista.size().
std::size_t buscaParametro(const std::vector<ParametroRegla>& lista, const char* nombre);

}  // namespace gradel
