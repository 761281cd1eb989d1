/*
 * Writes a C++ program from fixed line tables, with three lines in between that depend on the
 * network: the path in the header comment, the file name in a string literal, and the feed-forward
 * flag. escribePrograma sets the order, and each inserted text is first escaped for the place it
 * goes to, since a comment and a literal break on different characters. Every line, fixed or
 * inserted, ends through escribeLinea.
 */
#include "simulator/model/GeneradorPrograma.h"

#include <cstdio>
#include <ostream>
#include <string>

#include "core/SinPath.h"
#include "core/TextoNumeros.h"

namespace kelto {

namespace {

// One line of the template: its text and the blanks that end it.
struct LineaPlantilla {
  // Already in its final form: it is written as it stands, without passing through the escaping
  // functions.
  const char* texto;
  // Kept as a count because blanks at the end of a literal are hard to see and easy to lose in
  // editing.
  int blancos;
};

// Lines 1 to 9: the header comment up to the path.
constexpr LineaPlantilla kCabecera[] = {
    {"/***************  ZE_Lormi  **********************", 0},
    {"", 0},
    {"   Programa escrito por el simulador Kelto a partir de una", 0},
    {"   red neuronal. Autores: el equipo de desarrollo de", 0},
    {"   ZE_Lormi, 2026.", 0},
    {"", 0},
    {"**************************************************", 0},
    {"", 0},
    {"PROGRAMA DE SIMULACION DE RED NEURONAL.", 11},
};

// Lines 11 to 73: the rest of the comment, the loader and the start of main.
constexpr LineaPlantilla kCuerpo[] = {
    {"", 0},
    {" Para compilarlo debe tener las librerias:", 0},
    {"  RedNeu.h, Vexdraco.h y Kelto.h", 1},
    {" Para crear el ejecutable se recomienda construir un", 0},
    {" proyecto que contenga este archivo y:", 0},
    {"  Vexdraco.cpp, Kelto.cpp.", 1},
    {"", 1},
    {" Nota: Este programa es un ejemplo de como utilizar las", 0},
    {"       las librerias, Ud. lo puede modificar para", 1},
    {"       adaptarlo a sus necesidades.", 0},
    {"**************************************************/", 0},
    {"", 0},
    {"// Librerias", 39},
    {"", 0},
    {"// Red Neuronal de Disco...", 24},
    {"#include \"Vexdraco.h\"", 31},
    {"// Red Neuronal de Simulacion...", 19},
    {"#include \"Kelto.h\"", 33},
    {"", 0},
    {"// Apuntador a Red Neuronal de Simulacion", 10},
    {"RedNeuSim * RedNeuronal;", 27},
    {"", 0},
    {"// Indica si la Red Neuronal se simulara como  Feed Forward", 1},
    {"int FeedForw;", 47},
    {"", 0},
    {"// Funcion para cargar Red Neuronal desde disco", 1},
    {"int inicializaRed(RedNeu & red)", 17},
    {"{", 47},
    {" if (FeedForw)", 34},
    {"  {", 45},
    {"   RedNeuronal = new RedNeuSimBP;", 15},
    {"   }", 44},
    {" else", 43},
    {"  {", 45},
    {"   RedNeuronal = new RedNeuSim;", 17},
    {"  };", 44},
    {" if ( RedNeuronal==NULL)", 24},
    {"  return 1;", 37},
    {" if(RedNeuronal-> putMaxNeuronas(red.numNeuronas()))", 0},
    {"  {", 45},
    {"\tdelete RedNeuronal;", 28},
    {"\treturn 1;", 38},
    {"  };", 44},
    {" if(RedNeuronal->putMaxConexiones(red.numConexiones()))", 0},
    {"  {", 45},
    {"\tdelete RedNeuronal;", 28},
    {"\treturn 1;", 38},
    {"  };", 44},
    {" red.copiar(*RedNeuronal);", 22},
    {" if (RedNeuronal->ordena())", 21},
    {"  {", 45},
    {"\tdelete RedNeuronal;", 28},
    {"\treturn 2;", 38},
    {"  };", 44},
    {" return 0;", 38},
    {"};", 46},
    {"", 0},
    {"", 0},
    {"//Funcion Principal...", 26},
    {"void main()", 37},
    {"{", 47},
    {" //Inicializa Red Neuronal de Disco", 13},
    {" //  (Especifique el path completo)", 13},
};

// Lines 75 to 78: after the network file is opened.
constexpr LineaPlantilla kApertura[] = {
    {"", 0},
    {" if (RedDisco.getAbierto())", 21},
    {" {", 46},
    {"  int prov, Entradas, Salidas, Neuronas;", 8},
};

// Lines 80 to 106: loading, asking for the inputs, printing the outputs.
constexpr LineaPlantilla kSimulacion[] = {
    {"  if (prov=inicializaRed(RedDisco))", 13},
    {"  {", 45},
    {"   if (prov==1)", 34},
    {"    cout<<\"\\n Memoria insuficiente.....!!!\\n\";", 2},
    {"   else cout<<\"\\n Archivo de Red Neuronal Erroneo....!!!\\n\";", 2},
    {"   return;", 38},
    {"  };", 44},
    {"  Entradas = RedNeuronal->getNumEntradas();", 5},
    {"  Salidas  = RedNeuronal->getNumSalidas();", 6},
    {"  Neuronas = RedNeuronal->numNeuronas();", 8},
    {"  for(int i=1;i<=Entradas;i++)", 18},
    {"  {", 45},
    {"   float valor;", 33},
    {"   cout<<\"\\nValor Entrada \"<<i<<\":\";", 12},
    {"   cin>>valor;", 34},
    {"   RedNeuronal->cambiaSalida(i,valor);", 10},
    {"  };", 44},
    {"  RedNeuronal->propaga();", 23},
    {"  for(i=Neuronas-Salidas+1;i<=Neuronas;i++)", 5},
    {"  {", 45},
    {"   cout<<\"Valor Salida \"<<(i-Neuronas+Salidas)<<\" = \"", 1},
    {"       <<RedNeuronal->consultaSalida(i)<<endl;", 3},
    {"  };", 45},
    {" }", 47},
    {" else", 44},
    {"  cout<<\"\\nArchivo con formato erroneo o inexistente ...!!!\\n\";", 0},
    {"};", 47},
};

// The blanks go between the text and the line ending, so "{" with 47 makes a line of 48
// characters. The count must not be negative: converted to size_t it would ask for an enormous
// string.
void escribeLinea(std::ostream& s, const std::string& texto, int blancos = 0) {
  s << texto << std::string(static_cast<std::size_t>(blancos), ' ') << kFinLinea;
}

// N is deduced from the table, so a line added to or taken from a table needs no count changed
// here. It does shift the line numbers given in the comments above the tables that follow.
template <std::size_t N>
void escribeLineas(std::ostream& s, const LineaPlantilla (&lineas)[N]) {
  for (const LineaPlantilla& l : lineas) escribeLinea(s, l.texto, l.blancos);
}

// A control character as a three-digit octal escape, which no following digit
// can extend.
std::string escapeOctal(unsigned char c) {
  // A backslash, three digits and the terminator take 5 of the 8 bytes, since an unsigned char is
  // at most 377 in octal. Byte 1 before a "7" gives \0017, which reads back as \001 and then "7".
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "\\%03o", c);
  return buffer;
}

}  // namespace

std::string textoEnComentario(const std::string& texto) {
  std::string resultado;
  for (std::size_t k = 0; k < texto.size(); ++k) {
    char c = texto[k];
    if (c == '\r') resultado += "\\r";
    else if (c == '\n') resultado += "\\n";
    // A slash right after a star would end the comment early.
    else if (c == '/' && k > 0 && texto[k - 1] == '*') resultado += "\\/";
    else resultado += c;
  }
  return resultado;
}

std::string textoEnLiteral(const std::string& texto) {
  std::string resultado;
  for (char c : texto) {
    // Unsigned, so that bytes from 0x80 up, as in accented names, are not negative and taken for
    // control characters below 0x20; they pass through unchanged.
    auto u = static_cast<unsigned char>(c);
    if (c == '"') resultado += "\\\"";
    else if (c == '\\') resultado += "\\\\";
    else if (c == '\n') resultado += "\\n";
    else if (c == '\r') resultado += "\\r";
    else if (c == '\t') resultado += "\\t";
    else if (u < 0x20 || u == 0x7F) resultado += escapeOctal(u);
    // "??" could start a trigraph for a compiler of the programs' own era.
    else if (c == '?' && !resultado.empty() && resultado.back() == '?') resultado += "\\?";
    else resultado += c;
  }
  return resultado;
}

// The pieces must keep this order, because each table continues the text before it: kCabecera
// opens a comment that only kCuerpo closes, and kCuerpo ends inside main, where RedDisco is
// declared. The comment shows the whole of nombreArchivo, while the literal holds only what
// sinPath returns for it.
void escribePrograma(std::ostream& s, const std::string& nombreArchivo, int feedForw) {
  escribeLineas(s, kCabecera);
  escribeLinea(s, "   Red: " + textoEnComentario(nombreArchivo));
  escribeLineas(s, kCuerpo);
  escribeLinea(s, " RedNeuDisco RedDisco(\"" + textoEnLiteral(sinPath(nombreArchivo)) +
                      "\",RedNeuDisco::entrada,0);");
  escribeLineas(s, kApertura);
  // Must come before kSimulacion, whose first line calls inicializaRed: that function tests
  // FeedForw to choose between RedNeuSimBP and RedNeuSim.
  escribeLinea(s, "  FeedForw = " + std::to_string(feedForw) + ";");
  escribeLineas(s, kSimulacion);
}

}  // namespace kelto
