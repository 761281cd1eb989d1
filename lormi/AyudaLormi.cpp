/*
 * Keeps the general page and seven command pages as constant strings, and finds a command's page
 * by its name. ayudaGeneral returns its page directly; ayudaDe looks the name up in a map of
 * pointers, where the page of ayudaEvaluar joins the seven, and answers an unknown name with an
 * empty string. No text is copied or formatted on the way: callers get references to strings that
 * live as long as the program. A new command needs a page, an entry in the map and a line in the
 * general page's list, since nothing ties the three together.
 */
#include "lormi/AyudaLormi.h"

#include <map>

namespace lormi {

namespace {

// The eight commands listed are the eight keys of kPaginas in ayudaDe, and the two lists are kept
// equal by hand. The literal is raw, so quotes, backslashes and line breaks stand as typed, but a
// closing parenthesis followed directly by a double quote would end it early. The text starts
// right after the opening parenthesis to avoid a blank first line, and the last line break makes
// the page end with a newline. Accented letters take more than one byte in UTF-8: "Órdenes" is 7
// letters but 8 bytes, so size() does not measure columns.
const std::string kGeneral = R"(Uso: lormi ORDEN [OPCIONES] ARCHIVOS...

Hace sin ventanas el trabajo del entrenador y del simulador, y prepara redes y
archivos de patrones para ellos.

Órdenes:
  importar   convierte datos CSV o .data en archivos de patrones (.PAT)
  crear      crea una red en capas (.RED) a partir de una forma como 4-6-3
  evaluar    validación cruzada de una forma de red, con corridas repetidas
  verificar  revisa redes y archivos de patrones y dice qué está mal y dónde
  entrenar   entrena una red con un algoritmo de entrenamiento (Gradel)
  propagar   propaga un archivo de patrones por una red y escribe el .SAL
  generar    escribe el programa C++ que simula una red
  dibujar    dibuja una red, sus pesos, su mapa de respuesta o las gráficas
             de error de un entrenamiento

«lormi ORDEN --ayuda» (o -h) muestra la página de cada orden, con ejemplos.

Códigos de salida:
    0  bien
    1  error interno (por ejemplo, memoria insuficiente: no queda nada escrito)
    2  uso incorrecto: orden u opción desconocida, falta un argumento,
       número mal escrito o fuera de su rango, una salida que es una
       entrada u otra salida (con otro nombre, «./», o un enlace)
    3  un archivo de entrada no existe o no se puede leer
    4  la red no es válida
    5  los patrones no son válidos o no corresponden a la red
    6  los datos que importar no son válidos
    7  no se pudo escribir un archivo de salida
    8  el algoritmo de entrenamiento no carga o le falta una entrada
    9  el entrenamiento divergió
  130  interrumpido (Ctrl+C, o la terminal que se cierra)

Los mensajes de error van a la salida de errores y nombran el archivo y la
línea. Un archivo de salida se escribe entero o no se escribe: nunca queda a
medias. Ninguna salida puede ser un archivo que la orden lee ni otra salida:
se comparan los archivos mismos, no sus nombres. /dev/null sirve de salida,
para medir el tiempo de una orden. Una entrada que pasa de lo que cabe en su
formato (una tubería sin fin, /dev/zero) se rechaza en cuanto lo pasa: una red,
64 MB; un archivo de patrones, 16 MB.
)";

// The mean error per pattern and the RMS differ, as the page warns: with one output and two
// patterns that miss by 0.6 and 0, the first is the mean of sqrt(0.36 / 2) = 0.424 and 0, that is
// 0.212, while the RMS is sqrt(0.36 / 2) = 0.424. In "-p eta+=1.3" the parameter is called "eta+"
// and its value is 1.3; the plus sign belongs to the name. The option may be repeated, which is
// what Argumentos::valores serves, as valor keeps just the last one. The 3.4e38 limits are the
// rounded form that kRangoFloat also uses in its message.
const std::string kEntrenar = R"(Uso: lormi entrenar RED.RED PATRONES.PAT -o ENTRENADA.RED [OPCIONES]

Entrena la red con los patrones mediante un algoritmo de entrenamiento (una
biblioteca como la del entrenador), iteración tras iteración y sin esperas, con
las reglas de parada del entrenador: se para al llegar al límite de
iteraciones, cuando el error máximo de una iteración queda en el límite de
error o por debajo, o cuando la red diverge (un error deja de ser un número
finito). Después guarda la red con la entrada «salvar» del algoritmo y comprueba
que el archivo quedó completo. Una red que divergió no se guarda.

En una terminal muestra una línea de progreso en la salida de errores
(iteración, error medio por patrón, error máximo, error de generalización,
iteraciones por segundo y tiempo que queda hasta el límite de iteraciones).

El error medio por patrón es la medida del entrenador, la de su gráfica de
arriba: la media, sobre los patrones, de la raíz de la mitad de la suma de los
cuadrados de las diferencias entre objetivo y salida. No es la raíz del error
cuadrático medio (RMS): el resumen dice también el RMS de las salidas de la
red guardada, medido con el simulador.

Si desde las primeras iteraciones todas las salidas de todos los patrones quedan
en 0 o en 1 (el error máximo en 1 de la tercera a la décima iteración), avisa
una vez en la salida de errores que la red está saturada, con la causa probable
(una rata de aprendizaje demasiado alta para el número de entradas) y una --eta
para probar; el entrenamiento sigue.

Opciones:
  -o, --salida RED          dónde guardar la red entrenada (obligatoria)
  -g, --generalizacion PAT  patrones para el error de generalización, que se
                            mide después de cada iteración
  -a, --algoritmo ALG       el algoritmo: un nombre corto de los de la carpeta
                            algoritmos junto a lormi (gradel, resiliente,
                            rapida, lotes; la lista va al final de esta
                            página) o la ruta de una biblioteca (por omisión,
                            gradel, la retropropagación del entrenador)
  -n, --iteraciones N       límite de iteraciones, de 1 a 4294967295 (100)
  -e, --error E             límite del error máximo, de 0 a 3.4e38 (0.1)
      --eta R               rata de aprendizaje, mayor que 0 y hasta 3.4e38
                            (la del algoritmo: 2)
      --alfa M              momento, de 0 a 1 (el del algoritmo: 0.9)
  -p, --parametro N=V       da el valor V al parámetro N del algoritmo, como
                            su diálogo de parámetros (-p eta+=1.3); se puede
                            repetir
  -i, --inicializar         pesos al azar antes de entrenar, como responder
                            «Sí» a «Inicializar pesos?» en el entrenador
  -s, --semilla S           pesos al azar con esa semilla, de 0 a 4294967295:
                            la misma semilla da el mismo entrenamiento
  -r, --registro CSV        escribe los errores de cada iteración
                            (iteracion,error_medio,error_max,error_generalizacion);
                            «-» los escribe en la salida estándar
      --paciencia N         para cuando el error de generalización no mejora
                            en N iteraciones, y guarda la red de la
                            iteración de menor error de generalización
      --guardar-mejor       guarda esa red sin parar antes (las dos piden -g)
  -q, --silencioso          sin resumen al terminar
  -h, --ayuda               esta página

Sin --inicializar ni --semilla la red empieza con los pesos de su archivo.
--eta, --alfa, --parametro y --semilla usan entradas opcionales del algoritmo
(los cuatro de ZE_Lormi las tienen); con un algoritmo sin ellas, o un parámetro
que no tiene o fuera de sus límites, lormi lo dice y no entrena.
Cuál elegir: resiliente no necesita rata de aprendizaje y suele llegar primero
con datos reales; gradel corrige después de cada patrón y va bien en redes
pequeñas; lotes y rapida corrigen una vez por iteración, repartida entre hilos.
Ctrl+C, o la terminal que se cierra, para después de la iteración en curso y
guarda la red (código 130). Si se cierra la salida estándar (como con
«-r - | head»), el registro termina ahí y el entrenamiento sigue.
Una red sin neuronas de entrada o de salida no se entrena (código 4).

Ejemplos:
  lormi entrenar iris.RED iris-ent.PAT -g iris-gen.PAT -o iris-entrenada.RED \
      -n 5000 -e 0.2 --eta 0.5 --alfa 0.5 --semilla 7
  lormi entrenar xor.RED xor.PAT -o xor-entrenada.RED -n 10000 -r xor.csv
  lormi entrenar mama.RED mama-ent.PAT -g mama-gen.PAT -o mama-entrenada.RED \
      -n 20000 -e 0 --eta 0.5 --alfa 0.9 --paciencia 500
  lormi entrenar iris.RED iris-ent.PAT -o iris-entrenada.RED -a resiliente \
      -p delta_max=1 -n 500 --semilla 7
)";

// Whether errors can be reported depends on the length of the patterns: for a 4-6-3 network, 7
// values per pattern carry 4 inputs and 3 targets, while 4 values give outputs but no errors. The
// class count needs more, one high target and the others equal, as in 0 1 0. In "-o -" the dash is
// the option's value, not a file name standing on its own. The refusal of a network without input
// or output neurons has its wording in sinEntradasOSalidas.
const std::string kPropagar = R"(Uso: lormi propagar RED.RED PATRONES.PAT [-o SALIDA.SAL] [OPCIONES]

Propaga cada patrón por la red, como «Propagar Archivo de Patrones» del
simulador, y escribe el archivo .SAL con el mismo código que el simulador: una
línea por patrón con el valor de cada neurona de salida. La red toma las
primeras columnas de cada patrón como entradas. Cuando los patrones traen
también los objetivos (entradas más salidas de la red), dice el error medio
por patrón (la medida del entrenador), el RMS de las salidas y el error
máximo, y, si los objetivos marcan una clase (uno alto y los demás iguales),
cuántos patrones acierta la salida más alta y la matriz de confusión (una fila
por clase de los objetivos, una columna por clase elegida). Una red sin neuronas de entrada
o de salida no se propaga (código 4).

Opciones:
  -o, --salida SAL   el archivo .SAL; «-» lo escribe en la salida estándar
                     (y el resumen va a la salida de errores)
      --csv ARCHIVO  entradas, objetivos y salidas de cada patrón en CSV
      --general      simula la red como red general, como responder «No» a
                     «Simular como red FeedForward?»: cada patrón fija las
                     neuronas de entrada y la red da un paso síncrono
      --pasos N      pasos síncronos por patrón con --general (1)
  -q, --silencioso   sin resumen
  -h, --ayuda        esta página

Ejemplos:
  lormi propagar iris-entrenada.RED iris-gen.PAT -o iris-gen.SAL
  lormi propagar xor_entrenada.RED xor.PAT -o - --csv xor.csv
)";

// The backslashes that end lines in the example are part of the page, because a raw literal keeps
// a backslash and its line break; in an ordinary literal the two lines would be joined. The reader
// can thus paste the command whole. The generated program looks for the network in the current
// folder, so the page has to say where to run it.
const std::string kGenerar = R"(Uso: lormi generar RED.RED -o PROGRAMA.CPP [--general]

Escribe el programa C++ de consola que carga y simula la red, los mismos bytes
que escribe «Generar programa en C++» del simulador: pide el valor de cada
entrada, propaga una vez e imprime cada salida. El programa abre la red por su
nombre, sin carpeta: ejecútelo en la carpeta de la red.

Opciones:
  -o, --salida CPP   el archivo del programa; «-» lo escribe en la salida estándar
      --general      el programa simula la red como red general
  -h, --ayuda        esta página

Ejemplo:
  lormi generar iris-entrenada.RED -o IRIS.CPP
  g++ -std=c++20 -I ../simulator/programa IRIS.CPP ../simulator/programa/Vexdraco.cpp \
      ../simulator/programa/Kelto.cpp -o iris
)";

const std::string kImportar = R"(Uso: lormi importar DATOS -o PATRONES.PAT [OPCIONES]

Convierte datos CSV (separados por comas, puntos y comas, tabuladores, barras o
blancos, con cabecera o sin ella, con exponentes como 1e-05) o un archivo de
entrenamiento .data de FANN («pares entradas salidas» y luego los números) en
un archivo de patrones exactamente en la gramática de los programas: una línea
«(v1 v2 ...)» por fila, con las entradas primero y los objetivos después.

Rechaza con el número de línea lo que no cabe en un archivo de patrones: un
campo que no es un número, una fila con otro número de campos, más de 16383
valores en un archivo (y dice cuántas filas caben). Un CSV se lee fila a fila
y la lectura se detiene en la primera fila que ya no cabe, o en una línea de
más de 1048512 bytes (las líneas vacías y de comentario seguidas cuentan para
la fila que sigue): una entrada sin fin se rechaza enseguida. La marca de orden
de bytes UTF-8 con que empiezan los «CSV UTF-8» de las hojas de cálculo no es
parte del primer nombre de la cabecera.

Columnas (numeradas desde 1, o por su nombre en la cabecera; listas como 1-4,6):
  -e, --entradas COLS        las entradas (por omisión, las demás columnas)
  -t, --objetivos COLS       objetivos numéricos (por omisión, la última columna)
  -c, --clase COL            una columna de clases: un objetivo por clase,
                             alto en la suya y bajo en las demás
      --clases A,B,...       el orden de las clases (por omisión, por valor
                             si son números y alfabético si no)
      --valores-clase B:A    el objetivo bajo y el alto (0:1)

Escala (mínimo y máximo de cada columna a un rango):
      --escala MIN:MAX           escala las entradas
      --escala-objetivos MIN:MAX escala los objetivos numéricos
      --factores LISTA           usa estos mínimos y máximos, COL=MIN:MAX,...,
                                 en vez de medirlos: los que imprime una
                                 importación anterior, para tratar igual
                                 otros datos
Con --dividir, los factores se miden en las filas de entrenamiento. Una columna
escalada con un solo valor v (o dada como COL=v:v) se escala desde v-|v| hasta
v+|v|, o desde v-1 hasta v+1 si |v| < 1: v queda en el centro del rango y los
valores de otros datos se apartan de él en proporción. Lo dice un aviso, y el
resumen imprime ese rango entre los factores.

División:
  -d, --dividir F            la parte de las filas para entrenar (0 < F < 1);
                             las demás van a --generalizacion, repartidas
                             a lo largo del archivo
  -g, --generalizacion PAT   el archivo de los patrones apartados
  -s, --semilla S            mezcla las filas al azar antes de dividir

Lectura:
  -f, --formato csv|data     por omisión, data si el nombre termina en .data
      --separador C          , ; | tab o espacio (por omisión, se deduce)
      --cabecera, --sin-cabecera   (por omisión, se deduce)
  -q, --silencioso           sin resumen
  -h, --ayuda                esta página

«-» como DATOS lee la entrada estándar; «-» como salida escribe en la estándar.

Ejemplos:
  lormi importar iris.csv --clase 5 --escala 0:1 --dividir 0.75 \
      -o iris-ent.PAT -g iris-gen.PAT
  lormi importar nuevos.csv --clase 5 --escala 0:1 \
      --factores 1=4.3:7.9,2=2:4.4,3=1:6.9,4=0.1:2.5 --clases 0,1,2 -o nuevos.PAT
  lormi importar xor.data -o xor.PAT
)";

// The default weight limit shrinks with the inputs of each neuron: in 4-6-3 the hidden neurons
// have 4 inputs and draw between -0.5 and 0.5, and the output neurons have 6 and draw between
// about -0.41 and 0.41. Giving --amplitud replaces this with one limit for the whole network. An
// activation list has one entry per layer after the inputs, so 2-3-1 takes two: tangh for the 3
// hidden neurons and logistica for the output.
const std::string kCrear = R"(Uso: lormi crear FORMA -o RED.RED [OPCIONES]

Crea una red en capas totalmente conectada a partir de su forma, como 4-6-3
(4 entradas, una capa oculta de 6 neuronas, 3 salidas): cada neurona recibe de
todas las de la capa anterior, con pesos y umbrales pequeños al azar. Las capas
se colocan en columnas de la grilla de 30 x 30, repartidas a lo ancho y
centradas a lo alto, de modo que el archivo se abre en el diseñador, se entrena
en el entrenador y se simula en el simulador.

Opciones:
  -o, --salida RED         el archivo de la red (obligatoria)
  -a, --activacion LISTA   logistica, tangh o lineal: una para todas las capas
                           o una por capa después de las entradas (logistica)
  -s, --semilla S          la semilla de los pesos (por omisión, al azar; se
                           imprime para poder repetirla)
      --amplitud A         pesos y umbrales entre -A y A, de 0 a 3.4e38; sin
                           ella, los de cada neurona entre ±1/√n, n sus
                           entradas (0.5 con 4 entradas), para que una
                           neurona con muchas entradas no empiece saturada
  -q, --silencioso         sin resumen
  -h, --ayuda              esta página

Ejemplos:
  lormi crear 4-6-3 -o iris.RED --semilla 7
  lormi crear 2-3-1 -o xor.RED --activacion tangh,logistica --amplitud 1
)";

// A connection count lower than the file's is an error here but a warning in entrenar and
// propagar, so the page states both; avisaCuentaQueMiente in CargaRedes.cpp is the warning side.
// Short letters belong to their command: -r is --red here, --registro in entrenar and
// --repeticiones in evaluar, which works because Argumentos::analiza gets the options of one
// command at a time. With --red, a network of 4 inputs and 3 outputs asks for patterns of 7
// values.
const std::string kVerificar = R"(Uso: lormi verificar ARCHIVO... [--red RED.RED] [--capas]

Revisa cada archivo con las mismas comprobaciones que los programas y dice qué
está mal y dónde (línea y campo). Un archivo que empieza con «ZE_Lormi» o cuyo
nombre termina en .RED es una red; los demás, archivos de patrones.

De una red dice cuántas neuronas y conexiones tiene, si el entrenador la acepta
(red en capas) y si el simulador la simula como feed-forward, y avisa de lo que
se carga pero quizá no se quiso (dos neuronas en una celda, texto después del
último registro, un tipo de neurona desconocido). Una cuenta de conexiones
menor que las que trae el archivo es un error (código 4): los programas no
leerían las que sobran (entrenar y propagar la cargan así, con un aviso). De un archivo de patrones dice cuántos patrones tiene
y de cuántos valores.

Opciones:
  -r, --red RED    comprueba también que los patrones corresponden a esta red
                   (entradas más salidas, como pide el entrenador)
      --capas      una red que no es en capas es un error (código 4)
  -h, --ayuda      esta página

Ejemplos:
  lormi verificar iris.RED iris-ent.PAT iris-gen.PAT --red iris.RED
  lormi verificar recurrente.RED
)";

// Some options change meaning with the drawing. --entradas sets the inputs for one propagation,
// but with --respuesta it sets the inputs that are held fixed. --escala is a divisor, not a range
// as in importar: 2 gives cells of 50 pixels and 5 gives cells of 20. --puntos counts per side, so
// the default 51 makes 2601 grid points, and as many CSV rows, with 50 steps across each axis. In
// the weight diagram it is the area that follows the weight: a weight of 4 gets a square with
// twice the side of a weight of 1.
const std::string kDibujar = R"(Uso: lormi dibujar ARCHIVO -o IMAGEN.png|IMAGEN.svg [OPCIONES]
       lormi dibujar RED --pesos -o IMAGEN [OPCIONES]
       lormi dibujar RED --respuesta X,Y [--patrones P.PAT] [--neurona N] -o IMAGEN

Dibuja una red como la dibuja el simulador (por omisión) o el diseñador, o las
dos gráficas de error de un entrenamiento a partir del registro CSV que escribe
«lormi entrenar --registro»: arriba la raíz del error cuadrático medio, con las
marcas del error de generalización, y abajo el error máximo, a lo largo de toda
la corrida; una línea de trazos marca la iteración de menor error de
generalización, la que guarda --paciencia. De la tabla de «lormi evaluar
--csv» dibuja el RMS de prueba de cada corrida por pliegue, con su rango y su
media. El formato sale del nombre (.png o .svg) o de --formato.

Con --pesos dibuja el diagrama de pesos: por cada par de capas seguidas una
matriz de cuadrados, uno por conexión y una columna de umbrales, de área
proporcional al valor absoluto del peso, rojos los positivos y azules los demás;
una red que no va en capas da una sola matriz con todas sus conexiones.

Con --respuesta X,Y dibuja el mapa de respuesta: la salida de la red (o, con
varias salidas, la clase ganadora) sobre una rejilla de valores de las entradas
X e Y, con las demás entradas fijas en la media de los patrones (o en 0.5 sin
ellos), los patrones encima con el color de su objetivo y la curva del 0.5 (o,
por clase, las fronteras entre clases).

Con --formato csv (o un nombre terminado en .csv) escribe los números del
dibujo: el diagrama, una fila por cuadrado (matriz,desde,hasta,peso); el mapa,
una fila por punto de la rejilla (las dos entradas y la salida).

Opciones:
  -o, --salida IMAGEN      el archivo de la imagen (obligatoria)
  -f, --formato png|svg|csv
                           el formato, cuando el nombre no lo dice (csv solo
                           con --pesos o --respuesta)
      --como simulador|disenador
                           el dibujo de qué programa (simulador)
      --escala N           el divisor del zoom, de 1 a 5: celdas de 100 / N
                           píxeles (2 para el simulador, 3 para el diseñador,
                           como su imagen para el portapapeles)
      --sin-conexiones     solo neuronas y borde
      --general            carga la red como red general (simulador; con
                           --pesos, para redes con ciclos)
      --entradas V1,V2,... da esos valores a las entradas y propaga una vez
                           antes de dibujar: las neuronas con salida mayor que
                           0.5 llevan la marca del simulador; con --respuesta,
                           los valores fijos de las entradas que no se dibujan
      --pesos              el diagrama de pesos
      --respuesta X,Y      el mapa de respuesta sobre las entradas X e Y
                           (contadas desde 1)
      --patrones P.PAT     los patrones del mapa: sus medias, sus rangos y sus
                           puntos
      --neurona N          la neurona de salida del mapa, por su número en la
                           red (sin ella: la única salida o la clase ganadora)
      --puntos N           los puntos de la rejilla por lado, de 2 a 400 (51)
  -h, --ayuda              esta página

Ejemplos:
  lormi dibujar iris-entrenada.RED -o iris.png
  lormi dibujar xor_entrenada.RED --entradas 1,0 -o xor-10.svg
  lormi dibujar iris.RED --como disenador -o iris-diseno.png
  lormi dibujar registro.csv -o errores.png
  lormi dibujar iris-entrenada.RED --pesos -o iris-pesos.png
  lormi dibujar iris-entrenada.RED --respuesta 3,4 --patrones iris-ent.PAT -o iris-mapa.png
  lormi dibujar xor_entrenada.RED --respuesta 1,2 --formato csv -o xor-mapa.csv
  lormi dibujar vino-evaluacion.csv -o vino-evaluacion.png
)";

}  // namespace

// kGeneral is built during static initialization, so this can be called from main onwards, but not
// from a static initializer in another file, which might run first.
const std::string& ayudaGeneral() { return kGeneral; }

// The name must match a key exactly, case included: "crear" finds its page, while "Crear" and
// "crea" give the empty string. Callers test for an unknown command with empty(), and get no
// exception or null.
const std::string& ayudaDe(const std::string& orden) {
  // The map holds pointers so that no page is copied; they stay valid because the strings they
  // point to last until the program ends. &ayudaEvaluar() is the address of the string that the
  // call returns, not of the function, so the first lookup builds that page too, whichever command
  // was asked for. Later calls reuse the map.
  static const std::map<std::string, const std::string*> kPaginas = {
      {"entrenar", &kEntrenar}, {"propagar", &kPropagar},   {"generar", &kGenerar},
      {"importar", &kImportar}, {"crear", &kCrear},         {"verificar", &kVerificar},
      {"dibujar", &kDibujar},   {"evaluar", &ayudaEvaluar()},
  };
  // Static because its reference is returned: an ordinary local string would be gone by the time
  // the caller read it.
  static const std::string kNinguna;
  // find leaves the map as it is. operator[] would not compile on a const map, and on a mutable
  // one it would add a null pointer for the unknown name, which the next line would then
  // dereference.
  auto it = kPaginas.find(orden);
  // Both arms are existing strings of the same const type, so the result refers to one of them.
  // With a literal "" as one arm the expression would make a temporary, and the returned reference
  // would dangle.
  return it == kPaginas.end() ? kNinguna : *it->second;
}

}  // namespace lormi
