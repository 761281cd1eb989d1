/*
 * Pairs the name of each fuzz target with the function that checks it, with rows under RN_HAY_
 * macros so that a build without an optional part never names that part's check.
 */
#include "tests/fuzz/Comprobaciones.h"

const std::vector<ObjetivoFuzz>& objetivosFuzz() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const std::vector<ObjetivoFuzz> objetivos{
      {"archivo_red", compruebaArchivoRed},
      {"archivo_patrones", compruebaArchivoPatrones},
#ifdef RN_HAY_PLUGIN
      {"carga_plugin", compruebaCargaPlugin},
#endif
#ifdef RN_HAY_SIMULADOR
      {"carga_simulador", compruebaCargaSimulador},
      {"generador_programa", compruebaGeneradorPrograma},
#endif
#ifdef RN_HAY_DISENADOR
      {"carga_disenador", compruebaCargaDisenador},
#endif
#ifdef RN_HAY_LORMI
      {"importacion_csv", compruebaImportacionCsv},
      {"importacion_fann", compruebaImportacionFann},
      {"diagnostico_red", compruebaDiagnosticoRed},
      {"diagnostico_patrones", compruebaDiagnosticoPatrones},
#endif
#ifdef RN_HAY_DIBUJO
      {"registro_errores", compruebaRegistroErrores},
#endif
#ifdef RN_HAY_AYUDA
      {"pagina_ayuda", compruebaPaginaAyuda},
      {"proyecto_ayuda", compruebaProyectoAyuda},
#endif
#ifdef RN_HAY_PLATAFORMA
      {"simbolos_elf", compruebaSimbolosElf},
#endif
  };
  return objetivos;
}
