// One check per way outside bytes enter the toolkit. Each drives the real code
// path end to end on one input and returns "" when every property held, else a
// description of the fault. The fuzz targets abort on a fault; the replay test
// runs the committed corpora and regressions through the same checks.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// A network file read by RedNeuDisco and the well-formedness check; a file that
// passes must come back unchanged through a save and a load in both layouts.
std::string compruebaArchivoRed(std::string_view datos);
// A pattern file read by Patrones (both passes, from a file and from memory) and,
// with the simulator, propagated into .SAL text.
std::string compruebaArchivoPatrones(std::string_view datos);
// The plug-in's load path, then one training iteration, a save and a reload.
std::string compruebaCargaPlugin(std::string_view datos);
// The simulator's load path for both variants: read, order, grid, propagate, save.
std::string compruebaCargaSimulador(std::string_view datos);
// The designer's load path: load, delete, compact, save, load again.
std::string compruebaCargaDisenador(std::string_view datos);
// The C++ program generator with arbitrary path bytes (first byte: the mode).
std::string compruebaGeneradorPrograma(std::string_view datos);

// The command line's CSV import: read, then made into patterns as by default.
std::string compruebaImportacionCsv(std::string_view datos);
// The command line's FANN training-file import.
std::string compruebaImportacionFann(std::string_view datos);
// The network check's walk over the fields, which must agree with the reader.
std::string compruebaDiagnosticoRed(std::string_view datos);
// The line finder for a refused pattern file.
std::string compruebaDiagnosticoPatrones(std::string_view datos);
// The error log the picture command reads, and the charts drawn from it.
std::string compruebaRegistroErrores(std::string_view datos);
// One help page as the help build reads it.
std::string compruebaPaginaAyuda(std::string_view datos);
// A whole help folder ("=== ruta.md" lines start its pages) read and checked.
std::string compruebaProyectoAyuda(std::string_view datos);
// The names a shared library file exports, as the plug-in loader reads them.
std::string compruebaSimbolosElf(std::string_view datos);

struct ObjetivoFuzz {
  const char* nombre;  // the fuzz executable is fuzz_<nombre>, its corpus corpus/<nombre>
  std::string (*comprueba)(std::string_view datos);
};

// Every check whose code is part of this build.
const std::vector<ObjetivoFuzz>& objetivosFuzz();
