#include "tests/fuzz/Comprobaciones.h"

const std::vector<ObjetivoFuzz>& objetivosFuzz() {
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
  };
  return objetivos;
}
