/*
 * Holds the help page of one command as a single string and hands it out by reference; ayudaDe in
 * AyudaLormi.cpp stores its address beside the pages kept there.
 */
#include "lormi/AyudaLormi.h"

namespace lormi {

// The string is built on the first call and lives until the program ends, so the reference and any
// pointer taken from it stay valid. Being local to the function, it is also ready when another
// file's static initializer asks for it.
const std::string& ayudaEvaluar() {
  // Plain text: the defaults and ranges in it are typed by hand, so a change to an option has to
  // be made here too. The number of runs is K times R: the second example, with -k 5, -r 4 and -s
  // 7, trains 20 networks, with weight seeds 7, 8, 9 and 10 in turn for the 5 folds. The same seed
  // fixes the folds.
  static const std::string kPagina = R"(Uso: lormi evaluar FORMA PATRONES.PAT [-g GENERALIZACION.PAT] [OPCIONES]

Validación cruzada de una forma de red en capas (como la toma «crear», por
ejemplo 4-6-3): reparte los patrones en K pliegues fijados por la semilla (con
objetivos que marcan una clase, cada clase repartida por igual entre los
pliegues) y, para cada pliegue, entrena una red con los demás y la mide con
él. Lo repite R veces, con las semillas S, S+1, ..., S+R-1 para los pesos
iniciales. Cada corrida va en un proceso propio, con su propia copia de la
biblioteca del algoritmo; el resultado es el mismo con cualquier número de
procesos.

Imprime, por pliegue (la media de las repeticiones) y en total (media,
desviación, mínimo y máximo de todas las corridas), el RMS de las salidas en
el entrenamiento y en la prueba, el error medio por patrón (la medida del
entrenador) y el error máximo de prueba, los aciertos cuando los objetivos
marcan una clase y las iteraciones de cada corrida, y la mejor semilla (la de
menor RMS de prueba medio). En una terminal muestra las corridas hechas y el
tiempo que queda.

Opciones:
  -k, --pliegues K          pliegues, de 2 al número de patrones (10)
  -r, --repeticiones R      repeticiones con semillas distintas (1)
  -s, --semilla S           fija los pliegues y los pesos (por omisión, al
                            azar; se imprime para poder repetirla)
  -j, --hilos N             procesos a la vez (por omisión, uno por núcleo)
  -a, --algoritmo ALG       el algoritmo: un nombre corto o una ruta, como en
                            «entrenar» (por omisión, gradel)
  -n, --iteraciones N       límite de iteraciones de cada corrida (1000)
  -e, --error E             límite del error máximo (0.1)
      --eta R, --alfa M     parámetros del algoritmo
  -g, --generalizacion PAT  mide también cada red con estos patrones
      --paciencia N         con -g: para cuando su error no mejora en N
                            iteraciones y mide la red de menor error
      --activacion LISTA, --amplitud A   como en «crear»
      --csv TABLA           una fila por corrida; «-» la escribe en la salida
                            estándar (y el resumen va a la de errores)
      --guardar-mejor RED   guarda la red de la corrida de menor error de prueba
  -q, --silencioso          sin resumen
  -h, --ayuda               esta página

Ctrl+C termina todas las corridas y no escribe nada (código 130).

Ejemplos:
  lormi evaluar 13-8-3 vino.PAT --pliegues 10 --repeticiones 3 --semilla 1 \
      -n 2000 --eta 0.2 --alfa 0.5 --csv vino.csv
  lormi evaluar 4-6-3 iris.PAT -k 5 -r 4 -s 7 --guardar-mejor iris-mejor.RED
)";
  return kPagina;
}

}  // namespace lormi
