// Turning a table of data into pattern rows: which columns are inputs and targets,
// class labels as one-hot targets, min-max scaling and the split into a training
// and a generalization set.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "lormi/Fallo.h"
#include "lormi/TablaDatos.h"

namespace lormi {

// A range [bajo, alto].
struct Rango {
  double bajo = 0.0;
  double alto = 1.0;
};

// What to make of the table.
struct PlanImportacion {
  std::vector<std::size_t> entradas;        // columns, from 0
  std::vector<std::size_t> objetivos;       // numeric target columns, from 0
  std::optional<std::size_t> clase;         // a column of class labels: one-hot targets
  std::vector<std::string> clases;          // their order; found from the data when empty
  Rango valoresClase{0.0, 1.0};             // the target of other classes, and of its own
  std::optional<Rango> escala;              // scale the inputs to this range
  std::optional<Rango> escalaObjetivos;     // scale the numeric targets to this range
  std::map<std::size_t, Rango> factores;    // given minimum and maximum by column
  double fraccion = 1.0;                    // the share of rows for training
  std::optional<std::uint32_t> semilla;     // shuffle the rows before splitting
};

// The rows made, and what the user needs to make the same again.
struct Importados {
  std::vector<std::vector<float>> entrenamiento;
  std::vector<std::vector<float>> generalizacion;
  std::map<std::size_t, Rango> factores;  // the minimum and maximum used, by column
  std::vector<std::string> clases;        // the class order used
  std::vector<std::size_t> constantes;    // scaled columns that hold one value only
};

// Reads a column list such as "1-4,6" or header names, numbered from 1; the
// columns are returned from 0.
Fallo leeColumnas(const std::string& opcion, const std::string& texto, const TablaDatos& tabla,
                  std::vector<std::size_t>& columnas);
// Reads "3=4.3:7.9,4=2:4.4": the given minimum and maximum of columns (from 1).
Fallo leeFactores(const std::string& texto, const TablaDatos& tabla,
                  std::map<std::size_t, Rango>& factores);

// Makes the rows of 'tabla' (read from 'archivo') as 'plan' says. A field that is
// not a number, a label outside the given classes or a value beyond float range
// gives a failure naming its line and column.
Fallo importa(const TablaDatos& tabla, const std::string& archivo, const PlanImportacion& plan,
              Importados& resultado);

// A range as "bajo:alto", in the shortest form that reads back the same.
std::string textoRango(const Rango& rango);
// The factors as "columna=mínimo:máximo,..." (columns from 1), as leeFactores reads them.
std::string textoFactores(const std::map<std::size_t, Rango>& factores);

}  // namespace lormi
