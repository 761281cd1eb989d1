// Command lines with what they must answer: the exit status, a line of their
// messages or results, and which files they leave behind. Every case starts from
// the same small folder of good and bad files; a failing command adds nothing to it.
#include <gtest/gtest.h>

#include <map>

#include "tests/apoyo/CarpetaTemporal.h"
#include "tests/lormi/EjecucionLormi.h"

using prueba::CarpetaTemporal;
using prueba::leeArchivo;

namespace {

// A std::string and not the bare macro, so that a file name can be joined to it with + in the map
// of starting files.
const std::string kEjemplos = RN_EXAMPLES_DIR;
// A plug-in with the required entries but without the optional «ponParametros» and
// «inicializaPesoSemilla». Plain training with it ends in status 0, while --eta or -s ends in 8.
// It must stay defined above kCasos: that table copies the string while it is being built, and
// objects of one source file are initialised in the order they are written.
const std::string kFalso = MURVO_PLUGIN_FALSO;
// A plug-in that lacks one of the seven required entries, so entrenar and evaluar both refuse it
// with status 8. Like kFalso, it has to be initialised before kCasos copies it.
const std::string kIncompleto = MURVO_PLUGIN_INCOMPLETO;

// The folder every case runs in.
const std::map<std::string, std::string>& archivosDePartida() {
  // Built at the first call and then shared. A std::map walks its names in sorted order, which
  // matters to the test that writes them out. An empty text marks an entry that the test makes in
  // another way, by name. The two files with null bytes give their length to std::string, because
  // the constructor that takes only a pointer would stop at the first null. In nulo.PAT the null
  // follows the seven characters of \"(0 1 1)\", which is why its case expects position 8.
  static const std::map<std::string, std::string> archivos = {
      {"xor.RED", leeArchivo(kEjemplos + "/xor.RED")},
      {"xor.PAT", leeArchivo(kEjemplos + "/xor.PAT")},
      {"xor_entrenada.RED", leeArchivo(kEjemplos + "/xor_entrenada.RED")},
      {"recurrente.RED", leeArchivo(kEjemplos + "/recurrente.RED")},
      {"umbral.RED", "ZE_Lormi\r\n  2   1\r\n1 0 0 0 0 0 0\r\n2 0,5 2 0 0 1 1\r\n1 2 0.5 0\r\n"},
      {"columnas.PAT", "(0 0 0)\r\n(0 1)\r\n"},
      {"dos.PAT", "(0 1)\r\n(1 0)\r\n"},
      {"uno.PAT", "(1)\r\n"},
      {"lineal.RED", "ZE_Lormi\r\n  2   1\r\n1 0 0 0 0 0 0\r\n2 0 2 2 0 1 0\r\n1 2 0.5 0\r\n"},
      {"par.PAT", "(1 1)\r\n"},
      {"datos.csv", "a,b,c\n1,2,3\n4,x,6\n"},
      {"cortos.csv", "1;2;3\n4;5\n"},
      {"buenos.csv", "x1,x2,y\n0,0,0\n0,1,1\n1,0,1\n1,1,0\n"},
      {"incompleto.data", "3 2 1\n0 0\n0\n0 1\n1\n"},
      {"registro.csv", "iteracion,error_rms,error_max,error_generalizacion\n1,0.5,0.9,\n2,0.4,0.8,\n"},
      {"tabla.csv", "corrida,repeticion,pliegue,semilla,rms_entrenamiento,rms_prueba\n1,1,1,5,0.1,0.2\n"
                    "2,1,2,5,0.1,0.3\n3,2,1,6,0.2,0.25\n4,2,2,6,0.1,0.2\n"},
      {"tablamala.csv", "corrida,repeticion,pliegue,semilla,rms_entrenamiento,rms_prueba\n1,1,0,5,0.1,0.2\n"},
      {"carpeta", ""},  // made a folder below
      {"enlace.PAT", ""},  // made a symbolic link to xor.PAT below
      {"duro.PAT", ""},    // made a second name (a hard link) of xor.PAT below
      {"cuenta-corta.RED", "ZE_Lormi\r\n  2   1\r\n1 0 0 0 0 0 0\r\n2 0 2 0 0 1 1\r\n1 2 0.5 0\r\n"
                           "1 2 0.25 0\r\n"},
      {"una-cuenta.RED", "ZE_Lormi\r\n  24\r\n1 0 0 0 0 0 0\r\n2 0 2 0 0 1 1\r\n1 2 0.5 0\r\n"},
      {"vacia.RED", "ZE_Lormi\r\n  0   0\r\n"},
      {"sin-salida.RED", "ZE_Lormi\r\n  2   1\r\n1 0 0 0 0 0 0\r\n2 0 1 0 0 1 1\r\n1 2 0.5 0\r\n"},
      {"nulo.PAT", std::string("(0 1 1)\0(5)\r\n", 13)},
      {"nulo-dentro.PAT", std::string("(0 \0 1 1)\r\n", 12)},
      {"cabecera-corta.data", "4 2\n0 0\n0\n0 1\n1\n"},
  };
  // Callers get the one map and not a copy, so a reference to a text inside it, such as the one
  // the content check holds, stays good for the whole run.
  return archivos;
}

// One row of kCasos. The rows fill it by position, so a field added or moved here shifts the
// meaning of every row: name, arguments, status, messages, results, new files. enErrores and
// enSalida are both strings and sit side by side; swapping them compiles and checks the wrong
// stream.
struct Caso {
  // Also becomes the last part of the test's name, so it must be unique in the table and hold only
  // letters, digits and underscores, or GoogleTest rejects the suite when it registers it.
  const char* nombre;
  // What follows the program's name, one element per word with no shell in between, so spaces and
  // quotes need no escaping. The first is the command; an empty list runs lormi with nothing. File
  // names are relative to the case's folder.
  std::vector<std::string> argumentos;
  // In the table, 0 is success, 2 a command line that cannot be accepted (an output that is also
  // an input counts as one), 3 an input that cannot be read, 4 mostly a bad network, 5 bad
  // patterns, 6 bad data to import or a bad evaluation table, 7 an output that cannot be written,
  // 8 a training plug-in that cannot be used and 9 a network that diverged.
  int codigo;
  // Not tied to the status: PropagarCuentaQueMiente ends in 0 and still expects a warning here. A
  // successful case that leaves this empty therefore also proves that the command gave no warning.
  std::string enErrores;              // a part of the messages; empty: there must be none
  // Empty means no demand at all, unlike enErrores: a search for an empty text succeeds in any
  // output. A case that should print nothing cannot say so with this field.
  std::string enSalida;               // a part of the results
  // The comparison is exact both ways, so a file missing from this list fails the case as much as
  // one that never appears. It stays empty when the output is - or /dev/null. A failing command
  // can still have an entry: EntrenarDivergeYNoGuarda ends in 9 and leaves its r.csv, but no
  // s.RED.
  std::vector<std::string> creados;   // the only files added to the folder
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// Caso. Without it a failure would print the struct as raw bytes.
void PrintTo(const Caso& c, std::ostream* os) { *os << c.nombre; }

// Holds no state of its own. The folder is made in the test body, so no case sees files that
// another one left.
class LineaDeOrden : public ::testing::TestWithParam<Caso> {};

// Large enough data for the pattern file's limit, made once.
std::string muchasFilas() {
  // The header is the only line that is not numeric; it gives the columns their names and does not
  // count as a pattern.
  std::string t = "x,y,z\n";
  // 6000 rows of 3 values make the 18000 that ImportarDemasiadosValores expects in the message,
  // above the limit of 16383. That limit holds 16383 / 3 = 5461 whole rows, the other number in
  // the message, so a change to the rows or columns here changes that case too.
  for (int i = 0; i < 6000; ++i) t += "0.5,0.25,1\n";
  return t;
}

// Runs once for each row of kCasos: fill the folder, note its names, run the command, then check
// status, messages, results, names and contents in turn. The checks are EXPECT and not ASSERT, so
// one failing case reports everything that differs, not just the first thing.
TEST_P(LineaDeOrden, AnswersAsExpected) {
  const Caso& c = GetParam();
  CarpetaTemporal carpeta;
  // Entries that are not plain files are picked out by name. A new one of that kind needs a branch
  // here and, if its text in the map is not what reading it gives, another in the content check at
  // the end. The symbolic link can be made before its target exists, and its relative target is
  // looked up in the link's own folder. The hard link cannot, and \"duro.PAT\" sorts before
  // \"xor.PAT\", so the loop passes over it.
  for (const auto& [nombre, texto] : archivosDePartida())
    if (nombre == "carpeta") std::filesystem::create_directory(carpeta.ruta(nombre));
    else if (nombre == "enlace.PAT") std::filesystem::create_symlink("xor.PAT", carpeta.ruta(nombre));
    else if (nombre == "duro.PAT") continue;
    else carpeta.escribe(nombre, texto);
  // Made after the loop, when xor.PAT is sure to exist. From here on both names lead to the same
  // data, so writing in place through duro.PAT would alter xor.PAT; that is what
  // EntrenarSobreOtroNombreDeLosPatrones needs in order to mean anything.
  std::filesystem::create_hard_link(carpeta.ruta("xor.PAT"), carpeta.ruta("duro.PAT"));
  // Generated and not listed in the map, but written before the names are noted, so that it does
  // not count as something the command created.
  carpeta.escribe("muchas.csv", muchasFilas());
  // Has to come after the last file of the setup and before the command. Taken earlier, it would
  // make files of the setup look like the command's own; taken later, it would hide what the
  // command left behind.
  const std::set<std::string> antes = archivosEn(carpeta.ruta());

  // The command starts inside the folder, which is why the table can use bare names, and why
  // ./xor.PAT and xor.PAT are two spellings of one file.
  const Ejecucion e = ejecutaLormi(carpeta.ruta(), c.argumentos);
  EXPECT_EQ(e.codigo, c.codigo) << e.errores;
  // The empty case needs its own branch: searching for an empty text always succeeds, so the other
  // branch would let unexpected warnings through.
  if (c.enErrores.empty())
    EXPECT_EQ(e.errores, "");
  else
    EXPECT_NE(e.errores.find(c.enErrores), std::string::npos) << e.errores;
  // Looks for a fragment, so a case fixes only the words it is about. DibujarRespuestaCsv, which
  // writes to -, uses it to compare the header and first two rows of the table.
  EXPECT_NE(e.salida.find(c.enSalida), std::string::npos) << e.salida;
  std::set<std::string> esperados = antes;
  // These are added to a set, so naming a file that was already in the folder changes nothing and
  // proves nothing; creados is for new names only.
  esperados.insert(c.creados.begin(), c.creados.end());
  // Equality catches both a promised file that is missing and a leftover that nobody asked for.
  // EvaluarAlgoritmoIncompleto, for example, names x.csv but ends in 8, so x.csv must not be
  // there.
  EXPECT_EQ(archivosEn(carpeta.ruta()), esperados);
  // No command changes a file that was there before it, whatever it names as output.
  for (const auto& [nombre, texto] : archivosDePartida()) {
    // A folder has no text to compare; the comparison of names above already covers its presence.
    if (nombre == "carpeta") continue;
    // For these two the map holds an empty text, because what they contain is whatever xor.PAT
    // contains. Reading them as well as xor.PAT catches an output that replaced the link itself
    // and left the file behind it untouched.
    const bool otroNombre = nombre == "enlace.PAT" || nombre == "duro.PAT";
    // Both sides of the choice are strings that live in the shared map, so the reference binds to
    // one of them without a copy. at() throws if xor.PAT is ever dropped from the map, where a
    // missing text would otherwise go unnoticed.
    const std::string& esperado = otroNombre ? archivosDePartida().at("xor.PAT") : texto;
    // The name is added to the message because the loop goes on after a failure, and two texts
    // alone would not tell which file was changed.
    EXPECT_EQ(leeArchivo(carpeta.ruta(nombre)), esperado) << nombre;
  }
}

// Some expected numbers are worked out from the arguments. A 4-6-3 network has 4 + 6 + 3 = 13
// neurons and 4 x 6 + 6 x 3 = 42 connections. 300-300 would need 300 x 300 = 90000. Layers of 31
// do not fit in 30 rows and take 2 columns each, so 16 of them need 32. 4294967296 is one more
// than the largest count accepted. Four patterns halved with -d 0.5 leave 2 in each file.
const Caso kCasos[] = {
    // The program and its help.
    {"SinOrden", {}, 2, "Códigos de salida", "", {}},
    {"OrdenDesconocida", {"entrena"}, 2, "lormi: orden desconocida: «entrena»", "", {}},
    {"AyudaGeneral", {"--ayuda"}, 0, "", "Códigos de salida", {}},
    {"AyudaConOtrosErrores", {"entrenar", "--nada", "-h"}, 0, "", "Uso: lormi entrenar", {}},

    // entrenar
    {"EntrenarSinSalida", {"entrenar", "xor.RED", "xor.PAT"}, 2,
     "lormi entrenar: falta --salida", "", {}},
    {"EntrenarSinPatrones", {"entrenar", "xor.RED", "-o", "s.RED"}, 2,
     "falta el archivo de patrones", "", {}},
    {"EntrenarOpcionDesconocida", {"entrenar", "xor.RED", "xor.PAT", "-o", "s.RED", "--tasa", "1"},
     2, "opción desconocida: --tasa", "", {}},
    {"EntrenarIteracionesFueraDeRango",
     {"entrenar", "xor.RED", "xor.PAT", "-o", "s.RED", "-n", "4294967296"}, 2,
     "--iteraciones espera un número entero de 1 a 4294967295", "", {}},
    {"EntrenarEtaNoNumerica", {"entrenar", "xor.RED", "xor.PAT", "-o", "s.RED", "--eta", "1,5"}, 2,
     "--eta espera un número, no «1,5»", "", {}},
    {"EntrenarRedInexistente", {"entrenar", "no.RED", "xor.PAT", "-o", "s.RED"}, 3,
     "no.RED: no se puede leer", "", {}},
    {"EntrenarRedConCampoMalo", {"entrenar", "umbral.RED", "xor.PAT", "-o", "s.RED"}, 4,
     "umbral.RED:4: neurona 2 de 2, campo 2 (umbral): «0,5» no es un número decimal", "", {}},
    {"EntrenarRedRecurrente", {"entrenar", "recurrente.RED", "xor.PAT", "-o", "s.RED"}, 4,
     "recurrente.RED:11: el algoritmo no la acepta: no es una red en capas: las conexiones de "
     "las líneas 11 (3→4), 14 (4→3) forman un ciclo", "", {}},
    {"EntrenarPatronesMalos", {"entrenar", "xor.RED", "columnas.PAT", "-o", "s.RED"}, 5,
     "columnas.PAT:2: la línea tiene 2 valores y la línea 1 tiene 3", "", {}},
    {"EntrenarPatronesDeOtraRed", {"entrenar", "xor.RED", "dos.PAT", "-o", "s.RED"}, 5,
     "dos.PAT: no corresponde a la red: tiene 2 valores por patrón y la red necesita 3", "", {}},
    {"EntrenarGeneralizacionMala",
     {"entrenar", "xor.RED", "xor.PAT", "-g", "columnas.PAT", "-o", "s.RED"}, 5, "columnas.PAT:2",
     "", {}},
    {"EntrenarAlgoritmoInexistente", {"entrenar", "xor.RED", "xor.PAT", "-o", "s.RED", "-a", "no.so"},
     8, "no.so: no se pudo cargar la biblioteca del algoritmo", "", {}},
    {"EntrenarAlgoritmoNoEsBiblioteca",
     {"entrenar", "xor.RED", "xor.PAT", "-o", "s.RED", "-a", "xor.RED"}, 8,
     "no se pudo cargar la biblioteca", "", {}},
    {"EntrenarAlgoritmoSinUnaEntrada",
     {"entrenar", "xor.RED", "xor.PAT", "-o", "s.RED", "-a", kIncompleto}, 8,
     "le falta una de las siete entradas", "", {}},
    {"EntrenarAlgoritmoSinEntradasOpcionales",
     {"entrenar", "xor.RED", "xor.PAT", "-o", "s.RED", "-a", kFalso, "-n", "3"}, 0, "",
     "terminado en la iteración 3", {"s.RED"}},
    {"EntrenarEtaSinLaEntradaOpcional",
     {"entrenar", "xor.RED", "xor.PAT", "-o", "s.RED", "-a", kFalso, "--eta", "0.5"}, 8,
     "no tiene la entrada opcional «ponParametros»", "", {}},
    {"EntrenarSemillaSinLaEntradaOpcional",
     {"entrenar", "xor.RED", "xor.PAT", "-o", "s.RED", "-a", kFalso, "-s", "3"}, 8,
     "no tiene la entrada opcional «inicializaPesoSemilla»", "", {}},
    {"EntrenarSalidaEnCarpetaInexistente", {"entrenar", "xor.RED", "xor.PAT", "-o", "no/s.RED"}, 7,
     "no/s.RED: no se puede escribir: la carpeta no no existe", "", {}},
    {"EntrenarSalidaEsCarpeta", {"entrenar", "xor.RED", "xor.PAT", "-o", "carpeta"}, 7,
     "carpeta: no se puede escribir: es una carpeta", "", {}},
    {"EntrenarConRegistro",
     {"entrenar", "xor.RED", "xor.PAT", "-o", "s.RED", "-n", "5", "-r", "r.csv", "-q"}, 0, "", "",
     {"s.RED", "r.csv"}},
    // A huge learning rate on a linear neuron leaves float range within a few iterations.
    {"EntrenarDivergeYNoGuarda",
     {"entrenar", "lineal.RED", "par.PAT", "-o", "s.RED", "--eta", "1e30", "-n", "50", "-r", "r.csv"},
     9, "la red divergió en la iteración", "la red divergió", {"r.csv"}},

    // propagar
    {"PropagarConObjetivos", {"propagar", "xor_entrenada.RED", "xor.PAT", "-o", "x.SAL"}, 0, "",
     "error medio por patrón", {"x.SAL"}},
    {"PropagarRecurrenteComoFeedForward", {"propagar", "recurrente.RED", "xor.PAT"}, 4,
     "el simulador (como red feed-forward) no la acepta", "", {}},
    {"PropagarRecurrenteComoGeneral",
     {"propagar", "recurrente.RED", "xor.PAT", "--general", "--pasos", "2", "-o", "r.SAL"}, 0, "",
     "(red general)", {"r.SAL"}},
    {"PropagarPocosDatos", {"propagar", "xor.RED", "uno.PAT"}, 5,
     "uno.PAT: no posee suficientes datos: 1 valores por patrón y la red tiene 2 entradas", "", {}},
    {"PropagarPasosSinGeneral", {"propagar", "xor.RED", "xor.PAT", "--pasos", "2"}, 2,
     "--pasos solo se aplica con --general", "", {}},
    {"PropagarSalidaYCsvIguales", {"propagar", "xor.RED", "xor.PAT", "-o", "a", "--csv", "a"}, 2,
     "--csv («a») es el mismo archivo que --salida («a»)", "", {}},
    {"PropagarSalidaEsCarpeta", {"propagar", "xor.RED", "xor.PAT", "--csv", "carpeta"}, 7,
     "es una carpeta", "", {}},

    // generar
    {"GenerarPrograma", {"generar", "xor_entrenada.RED", "-o", "XOR.CPP"}, 0, "", "", {"XOR.CPP"}},
    {"GenerarSinSalida", {"generar", "xor.RED"}, 2, "falta --salida", "", {}},
    {"GenerarRecurrenteComoFeedForward", {"generar", "recurrente.RED", "-o", "R.CPP"}, 4,
     "recurrente.RED:11", "", {}},
    {"GenerarRecurrenteComoGeneral", {"generar", "recurrente.RED", "--general", "-o", "R.CPP"}, 0,
     "", "", {"R.CPP"}},

    // importar
    {"ImportarCsv", {"importar", "buenos.csv", "-o", "b.PAT"}, 0, "", "b.PAT: 4 patrones de 3 valores",
     {"b.PAT"}},
    {"ImportarCampoNoNumerico", {"importar", "datos.csv", "-o", "d.PAT"}, 6,
     "datos.csv:3: columna 2 (b): «x» no es un número", "", {}},
    {"ImportarFilaCorta", {"importar", "cortos.csv", "-o", "c.PAT"}, 6,
     "cortos.csv:2: la fila tiene 2 campos y la línea 1 tiene 3", "", {}},
    {"ImportarDemasiadosValores", {"importar", "muchas.csv", "-o", "m.PAT"}, 6,
     "18000 en total, y un archivo de patrones admite 16383: caben 5461 patrones", "", {}},
    {"ImportarFannIncompleto", {"importar", "incompleto.data", "-o", "i.PAT"}, 6,
     "incompleto.data:6: faltan datos: el par 3 de 3 está incompleto", "", {}},
    {"ImportarDividirSinGeneralizacion", {"importar", "buenos.csv", "-o", "b.PAT", "-d", "0.5"}, 2,
     "--dividir necesita --generalizacion", "", {}},
    {"ImportarFactoresSinEscala", {"importar", "buenos.csv", "-o", "b.PAT", "--factores", "1=0:1"},
     2, "falta --escala", "", {}},
    {"ImportarColumnaInexistente", {"importar", "buenos.csv", "-o", "b.PAT", "-e", "1-4"}, 2,
     "--entradas: «1-4» no es una columna de 1 a 3", "", {}},
    {"ImportarDivisionYAmbosArchivos",
     {"importar", "buenos.csv", "-o", "e.PAT", "-g", "g.PAT", "-d", "0.5"}, 0, "",
     "g.PAT: 2 patrones", {"e.PAT", "g.PAT"}},
    {"ImportarSegundoArchivoImposible",
     {"importar", "buenos.csv", "-o", "e.PAT", "-g", "carpeta", "-d", "0.5"}, 7, "es una carpeta",
     "", {}},

    {"EntrenarPacienciaSinGeneralizacion", {"entrenar", "xor.RED", "xor.PAT", "-o", "s.RED", "--paciencia", "9"},
     2, "--paciencia necesita un archivo de generalización (-g)", "", {}},
    {"EntrenarMejorSinGeneralizacion", {"entrenar", "xor.RED", "xor.PAT", "-o", "s.RED", "--guardar-mejor"},
     2, "--guardar-mejor necesita un archivo de generalización (-g)", "", {}},
    // A plug-in that cannot hand its network over keeps the best one through its own save.
    {"EntrenarMejorSinCopiaDePesos",
     {"entrenar", "xor.RED", "xor.PAT", "-g", "xor.PAT", "-o", "s.RED", "-a", kFalso, "-n", "3", "--guardar-mejor"},
     0, "", "la red guardada es la de la iteración 1,", {"s.RED"}},
    {"EntrenarPacienciaCero", {"entrenar", "xor.RED", "xor.PAT", "-g", "xor.PAT", "-o", "s.RED", "--paciencia", "0"},
     2, "--paciencia espera un número entero de 1", "", {}},

    // evaluar
    {"EvaluarXor", {"evaluar", "2-2-1", "xor.PAT", "-k", "2", "-s", "1", "-n", "50", "--csv", "x.csv", "-j", "2"},
     0, "", "xor.PAT: 4 patrones en 2 pliegues, 1 repetición (semilla 1): 2 corridas en 2 procesos", {"x.csv"}},
    {"EvaluarCsvSobreLosPatrones", {"evaluar", "2-2-1", "xor.PAT", "-k", "2", "--csv", "./xor.PAT"}, 2,
     "--csv («./xor.PAT») es el mismo archivo que el archivo de patrones («xor.PAT»)", "", {}},
    {"EvaluarFormaDeOtrosPatrones", {"evaluar", "4-6-3", "xor.PAT"}, 5,
     "xor.PAT: no corresponde a la red: tiene 3 valores por patrón y la forma necesita 7", "", {}},
    {"EvaluarPlieguesDeMas", {"evaluar", "2-2-1", "xor.PAT", "-k", "5"}, 2,
     "hay 4 patrones: no alcanzan para 5 pliegues", "", {}},
    {"EvaluarUnPliegue", {"evaluar", "2-2-1", "xor.PAT", "-k", "1"}, 2,
     "--pliegues espera un número entero de 2", "", {}},
    {"EvaluarPacienciaSinGeneralizacion", {"evaluar", "2-2-1", "xor.PAT", "-k", "2", "--paciencia", "5"}, 2,
     "--paciencia necesita un archivo de generalización (-g)", "", {}},
    {"EvaluarAlgoritmoIncompleto", {"evaluar", "2-2-1", "xor.PAT", "-k", "2", "-a", kIncompleto, "--csv", "x.csv"},
     8, "corrida 1 (repetición 1, pliegue 1): no es un algoritmo de entrenamiento", "", {}},

    // crear
    {"CrearRed", {"crear", "4-6-3", "-o", "n.RED", "-s", "7"}, 0, "",
     "n.RED: red 4-6-3 con 13 neuronas y 42 conexiones (semilla 7; pesos entre ±1/√n, n las entradas "
     "de cada neurona)", {"n.RED"}},
    {"CrearAmplitudDada", {"crear", "4-6-3", "-o", "n.RED", "-s", "7", "--amplitud", "0.25"}, 0, "",
     "(semilla 7; pesos entre ±0.25)", {"n.RED"}},
    {"CrearFormaMala", {"crear", "4-x-3", "-o", "n.RED"}, 2, "la forma «4-x-3» no es válida", "", {}},
    {"CrearUnaCapa", {"crear", "4", "-o", "n.RED"}, 2, "necesita al menos dos capas", "", {}},
    {"CrearNoCabeEnLaGrilla",
     {"crear", "31-31-31-31-31-31-31-31-31-31-31-31-31-31-31-31", "-o", "n.RED"}, 2,
     "no cabe en la grilla de 30 x 30: sus capas necesitan 32 columnas", "", {}},
    {"CrearDemasiadasConexiones", {"crear", "300-300", "-o", "n.RED"}, 2,
     "tendría 90000 conexiones", "", {}},
    {"CrearActivacionDesconocida", {"crear", "2-2-1", "-a", "relu", "-o", "n.RED"}, 2,
     "función de activación desconocida: «relu»", "", {}},
    {"CrearActivacionesDeMas", {"crear", "2-2-1", "-a", "tangh,lineal,lineal", "-o", "n.RED"}, 2,
     "da 3 funciones y la red tiene 2 capas", "", {}},

    // verificar
    {"VerificarBuenos", {"verificar", "xor.RED", "xor.PAT", "--red", "xor.RED"}, 0, "",
     "xor.PAT: patrones correctos: 4 patrones de 3 valores", {}},
    {"VerificarRecurrente", {"verificar", "recurrente.RED"}, 0, "",
     "simulador: solo como red general", {}},
    {"VerificarRecurrenteEnCapas", {"verificar", "recurrente.RED", "--capas"}, 4,
     "recurrente.RED:11: el entrenador no la acepta", "", {}},
    {"VerificarPatronesDeOtraRed", {"verificar", "dos.PAT", "--red", "xor.RED"}, 5,
     "dos.PAT: no corresponde a la red xor.RED para entrenar", "", {}},
    {"VerificarSigueTrasUnError", {"verificar", "umbral.RED", "xor.PAT"}, 4, "umbral.RED:4",
     "xor.PAT: patrones correctos", {}},
    // A folder is no input of any kind, whatever the command reads it as.
    {"VerificarUnaCarpeta", {"verificar", "carpeta"}, 3, "lormi verificar: carpeta: es una carpeta",
     "", {}},
    {"ImportarUnaCarpeta", {"importar", "carpeta", "-o", "e.PAT"}, 3,
     "lormi importar: carpeta: es una carpeta", "", {}},
    {"DibujarUnaCarpeta", {"dibujar", "carpeta", "-o", "x.png"}, 3,
     "lormi dibujar: carpeta: es una carpeta", "", {}},

    // dibujar
    {"DibujarRedPng", {"dibujar", "xor.RED", "-o", "x.png"}, 0, "", "", {"x.png"}},
    {"DibujarRegistroSvg", {"dibujar", "registro.csv", "-o", "r.svg"}, 0, "", "", {"r.svg"}},
    {"DibujarFormatoDesconocido", {"dibujar", "xor.RED", "-o", "x.gif"}, 2,
     "termine el nombre en .png o .svg", "", {}},
    {"DibujarEntradasDeMas", {"dibujar", "xor.RED", "--entradas", "1,0,1", "-o", "x.png"}, 2,
     "--entradas da 3 valores y la red tiene 2 entradas", "", {}},
    {"DibujarComoDesconocido", {"dibujar", "xor.RED", "--como", "editor", "-o", "x.png"}, 2,
     "--como espera simulador o disenador", "", {}},
    {"DibujarRegistroMalo", {"dibujar", "dos.PAT", "-o", "x.png"}, 4, "dos.PAT:1", "", {}},
    {"DibujarEvaluacion", {"dibujar", "tabla.csv", "-o", "t.svg"}, 0, "", "", {"t.svg"}},
    {"DibujarEvaluacionMala", {"dibujar", "tablamala.csv", "-o", "t.png"}, 6,
     "tablamala.csv:2: la fila no es una corrida de evaluar", "", {}},
    // dibujar --pesos and --respuesta
    {"DibujarPesosPng", {"dibujar", "xor_entrenada.RED", "--pesos", "-o", "p.png"}, 0, "", "", {"p.png"}},
    {"DibujarPesosRecurrente", {"dibujar", "recurrente.RED", "--pesos", "--general", "-o", "p.svg"}, 0,
     "", "", {"p.svg"}},
    {"DibujarRespuestaConPatrones",
     {"dibujar", "xor_entrenada.RED", "--respuesta", "2,1", "--patrones", "xor.PAT", "-o", "r.svg"}, 0,
     "", "", {"r.svg"}},
    {"DibujarRespuestaCsv",
     {"dibujar", "xor_entrenada.RED", "--respuesta", "1,2", "--puntos", "3", "-f", "csv", "-o", "-"}, 0,
     "", "entrada 1,entrada 2,salida 1\r\n0,0,4.54391e-05\r\n0.5,0,0.5\r\n", {}},
    {"DibujarPesosCsv", {"dibujar", "xor_entrenada.RED", "--pesos", "-o", "-", "-f", "csv"}, 0, "",
     "1,umbral,3,-10\r\n1,umbral,4,30\r\n2,3,5,20\r\n", {}},
    {"DibujarPesosYRespuesta", {"dibujar", "xor.RED", "--pesos", "--respuesta", "1,2", "-o", "x.png"},
     2, "--pesos y --respuesta dibujan cosas distintas", "", {}},
    {"DibujarRespuestaMismaEntrada", {"dibujar", "xor.RED", "--respuesta", "1,1", "-o", "x.png"}, 2,
     "--respuesta espera dos entradas distintas", "", {}},
    {"DibujarRespuestaEntradaDeMas", {"dibujar", "xor.RED", "--respuesta", "1,3", "-o", "x.png"}, 2,
     "la red tiene 2 entradas: --respuesta no puede usar la entrada 3", "", {}},
    {"DibujarRespuestaNoSalida", {"dibujar", "xor.RED", "--respuesta", "1,2", "--neurona", "3",
                                  "-o", "x.png"},
     2, "--neurona espera una neurona de salida de la red, de 5 a 5", "", {}},
    {"DibujarRespuestaPatronesDeOtraRed",
     {"dibujar", "xor.RED", "--respuesta", "1,2", "--patrones", "uno.PAT", "-o", "x.png"}, 5,
     "los patrones tienen 1 valores por fila y la red 2 entradas y 1 salidas", "", {}},
    {"DibujarRespuestaRecurrente", {"dibujar", "recurrente.RED", "--respuesta", "1,2", "-o", "x.png"},
     4, "recurrente.RED", "", {}},
    {"DibujarPatronesSinRespuesta", {"dibujar", "xor.RED", "--patrones", "xor.PAT", "-o", "x.png"}, 2,
     "--patrones es de --respuesta", "", {}},
    {"DibujarCsvDeLaRed", {"dibujar", "xor.RED", "-o", "x.csv"}, 2,
     "termine el nombre en .png o .svg", "", {}},
    {"DibujarSobreSusPatrones",
     {"dibujar", "xor.RED", "--respuesta", "1,2", "--patrones", "xor.PAT", "-f", "csv", "-o", "./xor.PAT"},
     2, "es el mismo archivo que --patrones", "", {}},

    // An output that is an input, or another output, under any name: refused, nothing written.
    {"ImportarSobreSusDatos", {"importar", "buenos.csv", "-o", "buenos.csv"}, 2,
     "--salida («buenos.csv») es el mismo archivo que los datos («buenos.csv»)", "", {}},
    {"ImportarDosSalidasPorOtroNombre",
     {"importar", "buenos.csv", "-o", "x.PAT", "-g", "./x.PAT", "-d", "0.5"}, 2,
     "--generalizacion («./x.PAT») es el mismo archivo que --salida («x.PAT»)", "", {}},
    {"PropagarSobreLosPatrones", {"propagar", "xor_entrenada.RED", "xor.PAT", "-o", "xor.PAT"}, 2,
     "--salida («xor.PAT») es el mismo archivo que el archivo de patrones", "", {}},
    {"PropagarSobreLaRedPorOtroNombre",
     {"propagar", "xor_entrenada.RED", "xor.PAT", "--csv", "./xor_entrenada.RED"}, 2,
     "--csv («./xor_entrenada.RED») es el mismo archivo que la red", "", {}},
    {"PropagarPorUnEnlaceALosPatrones",
     {"propagar", "xor_entrenada.RED", "xor.PAT", "-o", "enlace.PAT"}, 2,
     "--salida («enlace.PAT») es el mismo archivo que el archivo de patrones («xor.PAT»)", "", {}},
    {"EntrenarSobreOtroNombreDeLosPatrones", {"entrenar", "xor.RED", "xor.PAT", "-o", "duro.PAT"}, 2,
     "--salida («duro.PAT») es el mismo archivo que el archivo de patrones («xor.PAT»)", "", {}},
    {"PropagarSalidasNuevasIguales",
     {"propagar", "xor_entrenada.RED", "xor.PAT", "-o", "s.SAL", "--csv", "./s.SAL"}, 2,
     "--csv («./s.SAL») es el mismo archivo que --salida («s.SAL»)", "", {}},
    {"PropagarDosSalidasEstandar", {"propagar", "xor_entrenada.RED", "xor.PAT", "-o", "-", "--csv", "-"},
     2, "--csv («-») es el mismo archivo que --salida («-»)", "", {}},
    {"GenerarSobreLaRed", {"generar", "xor.RED", "-o", "./xor.RED"}, 2,
     "--salida («./xor.RED») es el mismo archivo que la red («xor.RED»)", "", {}},
    {"EntrenarSobreLosPatrones", {"entrenar", "xor.RED", "xor.PAT", "-o", "xor.PAT"}, 2,
     "--salida («xor.PAT») es el mismo archivo que el archivo de patrones", "", {}},
    {"EntrenarSobreLaGeneralizacion",
     {"entrenar", "xor.RED", "xor.PAT", "-g", "dos.PAT", "-o", "./dos.PAT"}, 2,
     "--salida («./dos.PAT») es el mismo archivo que --generalizacion («dos.PAT»)", "", {}},
    {"EntrenarRegistroSobreLosPatrones",
     {"entrenar", "xor.RED", "xor.PAT", "-o", "s.RED", "-r", "enlace.PAT"}, 2,
     "--registro («enlace.PAT») es el mismo archivo que el archivo de patrones («xor.PAT»)", "", {}},
    {"EntrenarRegistroYSalidaNuevosIguales",
     {"entrenar", "xor.RED", "xor.PAT", "-o", "t.RED", "-r", "./t.RED"}, 2,
     "--registro («./t.RED») es el mismo archivo que --salida («t.RED»)", "", {}},
    {"DibujarSobreLaRed", {"dibujar", "xor.RED", "-o", "xor.RED", "-f", "png"}, 2,
     "--salida («xor.RED») es el mismo archivo que el archivo que dibujar", "", {}},
    // /dev/null is written into (to time a command), never replaced.
    {"PropagarADevNull",
     {"propagar", "xor_entrenada.RED", "xor.PAT", "-o", "/dev/null", "--csv", "/dev/null"}, 0, "",
     "patrones propagados", {}},
    {"EntrenarADevNull", {"entrenar", "xor.RED", "xor.PAT", "-o", "/dev/null", "-n", "3"}, 0, "",
     "red guardada en /dev/null", {}},
    {"ImportarADevNull",
     {"importar", "buenos.csv", "-o", "/dev/null", "-g", "/dev/null", "-d", "0.5"}, 0, "",
     "/dev/null: 2 patrones", {}},
    {"SalidaBajoUnArchivo", {"generar", "xor.RED", "-o", "xor.PAT/x.CPP"}, 7,
     "xor.PAT no es una carpeta sino un archivo", "", {}},

    // Endless inputs stop at what their format can hold.
    {"VerificarCeros", {"verificar", "/dev/zero"}, 5,
     "/dev/zero: pasa de 16776192 bytes, más de lo que ocupa un archivo de patrones", "", {}},
    {"PropagarRedDeCeros", {"propagar", "/dev/zero", "xor.PAT"}, 4,
     "pasa de 67107894 bytes, más de lo que ocupa un archivo de red", "", {}},
    {"EntrenarPatronesDeCeros", {"entrenar", "xor.RED", "/dev/zero", "-o", "s.RED"}, 5,
     "/dev/zero: pasa de 16776192 bytes", "", {}},
    {"GenerarRedDeCeros", {"generar", "/dev/zero", "-o", "z.CPP"}, 4, "/dev/zero: pasa de", "", {}},
    {"DibujarCeros", {"dibujar", "/dev/zero", "-o", "z.png"}, 4, "/dev/zero: pasa de", "", {}},
    {"EntrenarAlgoritmoDeCeros", {"entrenar", "xor.RED", "xor.PAT", "-o", "s.RED", "-a", "/dev/zero"},
     8, "/dev/zero: no se pudo cargar la biblioteca del algoritmo", "", {}},
    {"ImportarDataDeCeros", {"importar", "/dev/zero", "--formato", "data", "-o", "z.PAT"}, 6,
     "más de lo que ocupa un archivo .data", "", {}},

    // Number options outside their ranges.
    {"EtaQueNoCabeEnUnFloat", {"entrenar", "xor.RED", "xor.PAT", "-o", "s.RED", "--eta", "1e39"}, 2,
     "--eta espera un número mayor que 0, hasta 3.4e38, no «1e39»", "", {}},
    {"EtaNegativa", {"entrenar", "xor.RED", "xor.PAT", "-o", "s.RED", "--eta", "-1"}, 2,
     "--eta espera un número mayor que 0", "", {}},
    {"EtaQueValdria0", {"entrenar", "xor.RED", "xor.PAT", "-o", "s.RED", "--eta", "1e-50"}, 2,
     "«1e-50» es tan pequeño que valdría 0", "", {}},
    {"AlfaMayorQue1", {"entrenar", "xor.RED", "xor.PAT", "-o", "s.RED", "--alfa", "1.5"}, 2,
     "--alfa espera un número de 0 a 1", "", {}},
    {"ErrorNegativo", {"entrenar", "xor.RED", "xor.PAT", "-o", "s.RED", "-e", "-0.1"}, 2,
     "--error espera un número de 0 a 3.4e38", "", {}},
    {"AmplitudQueNoCabe", {"crear", "2-1", "-o", "n.RED", "--amplitud", "1e300"}, 2,
     "--amplitud espera un número de 0 a 3.4e38", "", {}},
    {"EscalaQueNoCabe", {"importar", "buenos.csv", "-o", "b.PAT", "--escala", "0:1e308"}, 2,
     "--escala espera MÍNIMO:MÁXIMO con MÍNIMO < MÁXIMO, números de -3.4e38 a 3.4e38", "", {}},
    {"EntradasQueNoCabenEnUnFloat",
     {"dibujar", "xor.RED", "--entradas", "1e308,0", "-o", "x.png"}, 2,
     "--entradas espera números separados por comas, de -3.4e38 a 3.4e38, no «1e308»", "", {}},

    // Networks with nothing to train or propagate, and counts that lie.
    {"VerificarCuentaQueMiente", {"verificar", "cuenta-corta.RED"}, 4,
     "cuenta-corta.RED:6: la cuenta de conexiones dice 1 y el archivo tiene más", "", {}},
    {"PropagarCuentaQueMiente", {"propagar", "cuenta-corta.RED", "uno.PAT"}, 0,
     "lormi propagar: cuenta-corta.RED:6: aviso: la cuenta de conexiones dice 1 y el archivo tiene más",
     "1 patrones propagados", {}},
    {"VerificarUnaSolaCuenta", {"verificar", "una-cuenta.RED"}, 4,
     "(la línea 2 da solo la cuenta de neuronas: se tomó «1», de la línea 3, como la cuenta de "
     "conexiones)", "", {}},
    {"VerificarRedVacia", {"verificar", "vacia.RED"}, 0, "",
     "la cargan, pero la red no tiene ninguna neurona de entrada ni de salida", {}},
    {"EntrenarRedVacia", {"entrenar", "vacia.RED", "xor.PAT", "-o", "s.RED"}, 4,
     "vacia.RED: la red no tiene ninguna neurona de entrada ni de salida: no hay nada que entrenar",
     "", {}},
    {"PropagarRedSinSalida", {"propagar", "sin-salida.RED", "uno.PAT"}, 4,
     "la red no tiene ninguna neurona de salida: no daría ningún valor: no hay nada que propagar",
     "", {}},
    {"GenerarRedVacia", {"generar", "vacia.RED", "-o", "V.CPP"}, 4, "el programa no haría nada", "",
     {}},

    // Messages that say what is there.
    {"PatronesConUnNuloAlFinal", {"verificar", "nulo.PAT"}, 5,
     "nulo.PAT:1: la línea tiene un byte nulo en la posición 8", "", {}},
    {"PatronesConUnNuloDentro", {"entrenar", "xor.RED", "nulo-dentro.PAT", "-o", "s.RED"}, 5,
     "nulo-dentro.PAT:1: la línea tiene un byte nulo en la posición 4", "", {}},
    {"DataConCabeceraCorta", {"importar", "cabecera-corta.data", "-o", "c.PAT"}, 6,
     "cabecera-corta.data:1: la cabecera termina sin el número de salidas", "", {}},
};

// The last argument names each test after its row, as in
// Lormi/LineaDeOrden.AnswersAsExpected/ImportarCsv, so that one case can be run with a filter.
// Without it the tests would be numbered, and adding a row in the middle of the table would
// renumber those after it.
INSTANTIATE_TEST_SUITE_P(Lormi, LineaDeOrden, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<Caso>& i) { return i.param.nombre; });

// Checks the three ways of asking for a command's help: --ayuda and -h in full, and then lormi
// ayuda by comparing it with -h.
TEST(AyudaDeLormi, EveryCommandHasItsSpanishPageWithExamples) {
  // One folder serves all the runs, since none of these command lines names a file to read or
  // write.
  CarpetaTemporal carpeta;
  // Written out by hand, so a new command is not covered until it is added here.
  for (const char* orden : {"entrenar", "propagar", "generar", "importar", "crear", "verificar",
                            "dibujar", "evaluar"}) {
    for (const char* pide : {"--ayuda", "-h"}) {
      const Ejecucion e = ejecutaLormi(carpeta.ruta(), {orden, pide});
      // Help that was asked for is a success. Running lormi with no command also shows help text,
      // but as an error: SinOrden expects status 2.
      EXPECT_EQ(e.codigo, 0) << orden;
      // With 0 as the starting position, rfind can match only at the very beginning, so this tests
      // that the page opens with the usage line and that it is this command's own. The first
      // literal is made a std::string because two character pointers cannot be added.
      EXPECT_EQ(e.salida.rfind(std::string("Uso: lormi ") + orden, 0), 0u) << orden;
      // Also matches \"Ejemplos\", so a page may have one example or several.
      EXPECT_NE(e.salida.find("Ejemplo"), std::string::npos) << orden;
      // The page must go to the standard output alone, where it can be piped to a pager or
      // searched.
      EXPECT_EQ(e.errores, "") << orden;
    }
    // The -h page has just passed the checks above, so being equal to it is enough to show that
    // this form gives the right page. Only the text is compared here, not the status.
    EXPECT_EQ(ejecutaLormi(carpeta.ruta(), {"ayuda", orden}).salida, ejecutaLormi(carpeta.ruta(), {orden, "-h"}).salida);
  }
}

}  // namespace
