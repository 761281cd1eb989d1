// Turning a table of data into pattern rows: which columns are inputs and targets,
// class labels as one-hot targets, min-max scaling and the split into a training
// and a generalization set.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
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
  // Scaled columns of one value in the training rows, with that value.
  std::vector<std::pair<std::size_t, double>> constantes;
  std::vector<std::size_t> rangosVacios;  // columns given a range of one value (--factores)
};

// The range a column of one value 'v' is scaled from: v - h to v + h with h = |v|,
// or 1 when |v| < 1, so that v lands in the middle of the scale and other values
// of later data move away from it in proportion, rather than all landing there too.
Rango rangoDeUnValor(double v);

// Makes the pattern rows of a table while its rows are read, keeping of each row
// only the numbers and the class label that go into the patterns.
class Importador {
 public:
  // 'forma' (header, number format) and 'plan' must outlive the importer.
  Importador(const TablaDatos& forma, std::string archivo, const PlanImportacion& plan);

  // Takes one more row. A field that is not a number, a label outside the given
  // classes or a value beyond float range gives a failure naming its line and column.
  Fallo agrega(const FilaDatos& fila);
  // The rows taken so far, and how many of them the split keeps for training.
  std::size_t filas() const { return Lineas.size(); }
  std::size_t deEntrenamiento() const { return Entrenamiento; }
  // The values of every pattern, as far as known: inputs, numeric targets and the
  // classes given or seen so far.
  std::size_t valoresPorPatron() const;

  // Scales, splits and makes the patterns of every row taken.
  Fallo termina(Importados& resultado) const;

 private:
  // The number of one used field, or its failure.
  Fallo numero(const FilaDatos& fila, std::size_t columna, bool escalada);

  const TablaDatos& Forma;
  std::string Archivo;
  const PlanImportacion& Plan;
  std::vector<double> Valores;          // per row: the inputs, then the numeric targets
  std::vector<std::size_t> Lineas;      // the line of each row
  std::vector<std::size_t> Etiquetas;   // per row: its class label, as an index into Nombres
  std::vector<std::string> Nombres;     // the class labels met, in order of meeting
  std::map<std::string, std::size_t> IndiceNombres;
  std::size_t Entrenamiento = 0;
};

// Reads a column list such as "1-4,6" or header names, numbered from 1; the
// columns are returned from 0.
Fallo leeColumnas(const std::string& opcion, const std::string& texto, const TablaDatos& tabla,
                  std::vector<std::size_t>& columnas);
// Reads "3=4.3:7.9,4=2:4.4": the given minimum and maximum of columns (from 1).
Fallo leeFactores(const std::string& texto, const TablaDatos& tabla,
                  std::map<std::size_t, Rango>& factores);

// Makes the rows of the whole 'tabla' (read from 'archivo') as 'plan' says, as an
// Importador does.
Fallo importa(const TablaDatos& tabla, const std::string& archivo, const PlanImportacion& plan,
              Importados& resultado);

// A range as "bajo:alto", in the shortest form that reads back the same.
std::string textoRango(const Rango& rango);
// The factors as "columna=mínimo:máximo,..." (columns from 1), as leeFactores reads them.
std::string textoFactores(const std::map<std::size_t, Rango>& factores);

}  // namespace lormi
