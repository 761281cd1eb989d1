/*
 * Holds the table of editing modes and answers questions about a command number. modo searches the
 * table and returns a copy of the row, while the two predicates compare against the command
 * constants directly. A new mode may therefore need a change in both places.
 */
#include "designer/model/ModosEditor.h"

#include <array>

#include "designer/model/ComandosVexdra.h"

namespace vexdra {

namespace {

constexpr const char* kNeurona = "IDC_NEURONA";
constexpr const char* kSinapsis = "IDC_SINAPSIS";
constexpr const char* kBloque = "IDC_BLOQUE";

// The array size must match the rows: a missing row would leave a default Modo with id 0 that
// modo(0) would find.
constexpr std::array<Modo, 12> kModos{{
    {CM_PEGAR, "Pegando Bloque", kBloque, true},
    {CM_MOVER, "Moviendo Bloque", nullptr, true},
    {CM_SEL_BLOQUE, "Seleccionando Bloque", kBloque, true},
    {CM_ADD_ENTRADA, "Adicionando Neurona Entrada", kNeurona, false},
    {CM_ADD_OCULTA, "Adicionando Neurona Oculta", kNeurona, false},
    {CM_ADD_SALIDA, "Adicionando Neurona Salida", kNeurona, false},
    {CM_DEL_NEURONA, "Eliminando Neurona", kNeurona, false},
    {CM_GET_NEURONA, "Consultando y Modificando Neurona", kNeurona, true},
    {CM_MERGE_NEURONA, "Fusionando Neuronas", kNeurona, true},
    {CM_ADD_SINAPSIS, "Adicionando Conexión", kSinapsis, true},
    {CM_DEL_SINAPSIS, "Eliminando Conexión", kSinapsis, true},
    {CM_GET_SINAPSIS, "Consultando y Modificando Conexion", kSinapsis, true},
}};

}  // namespace

std::optional<Modo> modo(int id) {
  for (const Modo& m : kModos)
    if (m.id == id) return m;
  return std::nullopt;
}

bool esModoLinea(int comando) {
  // The cursor does not tell these modes apart: merging draws a line but uses the neuron cursor.
  return comando == CM_MERGE_NEURONA || comando == CM_ADD_SINAPSIS ||
         comando == CM_DEL_SINAPSIS || comando == CM_GET_SINAPSIS;
}

bool esModoAgregar(int comando) {
  return comando == CM_ADD_ENTRADA || comando == CM_ADD_OCULTA || comando == CM_ADD_SALIDA;
}

}  // namespace vexdra
