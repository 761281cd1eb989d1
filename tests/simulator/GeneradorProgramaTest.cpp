// The generated C++ program: the exact text, the substituted values and their escaping.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "simulator/model/GeneradorPrograma.h"

using namespace kelto;

namespace {

// The lines of a CR LF text, each without its line end; fails on a bare LF.
std::vector<std::string> lineas(const std::string& texto) {
  std::vector<std::string> resultado;
  std::size_t inicio = 0;
  // Each turn takes the text up to the next CR LF and steps over its two characters: "a\r\nb\r\n"
  // yields "a" and "b" and leaves inicio at 6, the size of the text.
  for (std::size_t fin; (fin = texto.find("\r\n", inicio)) != std::string::npos; inicio = fin + 2)
    resultado.push_back(texto.substr(inicio, fin - inicio));
  // Any text behind the last CR LF leaves inicio short of the size. An empty text gives no lines
  // and passes here, so callers check the count themselves.
  EXPECT_EQ(inicio, texto.size()) << "text after the last line end";
  // The CR LF pairs are already cut away, so an LF still found inside a piece stood without its
  // CR. A CR on its own is not noticed.
  for (const auto& l : resultado) EXPECT_EQ(l.find('\n'), std::string::npos) << l;
  return resultado;
}

std::string programa(const std::string& ruta, int feedForw) {
  // Writing to a string stream keeps the line ends exactly as generated, with no file in between
  // that could translate them.
  std::ostringstream s;
  escribePrograma(s, ruta, feedForw);
  return s.str();
}

// The template of the program for C:\REDES\XOR.RED as feed-forward, lines 3 to 5
// (our attribution) included; "~" stands for a trailing blank, "\t" for a tab.
const char* const kEsperado[] = {
    "/***************  ZE_Lormi  **********************",
    "",
    "   Programa escrito por el simulador Kelto a partir de una",
    "   red neuronal. Autores: el equipo de desarrollo de",
    "   ZE_Lormi, 2026.",
    "",
    "**************************************************",
    "",
    "PROGRAMA DE SIMULACION DE RED NEURONAL.~~~~~~~~~~~",
    "   Red: C:\\REDES\\XOR.RED",
    "",
    " Para compilarlo debe tener las librerias:",
    "  RedNeu.h, Vexdraco.h y Kelto.h~",
    " Para crear el ejecutable se recomienda construir un",
    " proyecto que contenga este archivo y:",
    "  Vexdraco.cpp, Kelto.cpp.~",
    "~",
    " Nota: Este programa es un ejemplo de como utilizar las",
    "       las librerias, Ud. lo puede modificar para~",
    "       adaptarlo a sus necesidades.",
    "**************************************************/",
    "",
    "// Librerias~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~",
    "",
    "// Red Neuronal de Disco...~~~~~~~~~~~~~~~~~~~~~~~~",
    "#include \"Vexdraco.h\"~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~",
    "// Red Neuronal de Simulacion...~~~~~~~~~~~~~~~~~~~",
    "#include \"Kelto.h\"~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~",
    "",
    "// Apuntador a Red Neuronal de Simulacion~~~~~~~~~~",
    "RedNeuSim * RedNeuronal;~~~~~~~~~~~~~~~~~~~~~~~~~~~",
    "",
    "// Indica si la Red Neuronal se simulara como  Feed Forward~",
    "int FeedForw;~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~",
    "",
    "// Funcion para cargar Red Neuronal desde disco~",
    "int inicializaRed(RedNeu & red)~~~~~~~~~~~~~~~~~",
    "{~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~",
    " if (FeedForw)~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~",
    "  {~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~",
    "   RedNeuronal = new RedNeuSimBP;~~~~~~~~~~~~~~~",
    "   }~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~",
    " else~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~",
    "  {~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~",
    "   RedNeuronal = new RedNeuSim;~~~~~~~~~~~~~~~~~",
    "  };~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~",
    " if ( RedNeuronal==NULL)~~~~~~~~~~~~~~~~~~~~~~~~",
    "  return 1;~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~",
    " if(RedNeuronal-> putMaxNeuronas(red.numNeuronas()))",
    "  {~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~",
    "\tdelete RedNeuronal;~~~~~~~~~~~~~~~~~~~~~~~~~~~~",
    "\treturn 1;~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~",
    "  };~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~",
    " if(RedNeuronal->putMaxConexiones(red.numConexiones()))",
    "  {~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~",
    "\tdelete RedNeuronal;~~~~~~~~~~~~~~~~~~~~~~~~~~~~",
    "\treturn 1;~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~",
    "  };~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~",
    " red.copiar(*RedNeuronal);~~~~~~~~~~~~~~~~~~~~~~",
    " if (RedNeuronal->ordena())~~~~~~~~~~~~~~~~~~~~~",
    "  {~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~",
    "\tdelete RedNeuronal;~~~~~~~~~~~~~~~~~~~~~~~~~~~~",
    "\treturn 2;~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~",
    "  };~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~",
    " return 0;~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~",
    "};~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~",
    "",
    "",
    "//Funcion Principal...~~~~~~~~~~~~~~~~~~~~~~~~~~",
    "void main()~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~",
    "{~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~",
    " //Inicializa Red Neuronal de Disco~~~~~~~~~~~~~",
    " //  (Especifique el path completo)~~~~~~~~~~~~~",
    " RedNeuDisco RedDisco(\"XOR.RED\",RedNeuDisco::entrada,0);",
    "",
    " if (RedDisco.getAbierto())~~~~~~~~~~~~~~~~~~~~~",
    " {~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~",
    "  int prov, Entradas, Salidas, Neuronas;~~~~~~~~",
    "  FeedForw = 1;",
    "  if (prov=inicializaRed(RedDisco))~~~~~~~~~~~~~",
    "  {~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~",
    "   if (prov==1)~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~",
    "    cout<<\"\\n Memoria insuficiente.....!!!\\n\";~~",
    "   else cout<<\"\\n Archivo de Red Neuronal Erroneo....!!!\\n\";~~",
    "   return;~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~",
    "  };~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~",
    "  Entradas = RedNeuronal->getNumEntradas();~~~~~",
    "  Salidas  = RedNeuronal->getNumSalidas();~~~~~~",
    "  Neuronas = RedNeuronal->numNeuronas();~~~~~~~~",
    "  for(int i=1;i<=Entradas;i++)~~~~~~~~~~~~~~~~~~",
    "  {~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~",
    "   float valor;~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~",
    "   cout<<\"\\nValor Entrada \"<<i<<\":\";~~~~~~~~~~~~",
    "   cin>>valor;~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~",
    "   RedNeuronal->cambiaSalida(i,valor);~~~~~~~~~~",
    "  };~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~",
    "  RedNeuronal->propaga();~~~~~~~~~~~~~~~~~~~~~~~",
    "  for(i=Neuronas-Salidas+1;i<=Neuronas;i++)~~~~~",
    "  {~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~",
    "   cout<<\"Valor Salida \"<<(i-Neuronas+Salidas)<<\" = \"~",
    "       <<RedNeuronal->consultaSalida(i)<<endl;~~~",
    "  };~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~",
    " }~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~",
    " else~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~",
    "  cout<<\"\\nArchivo con formato erroneo o inexistente ...!!!\\n\";",
    "};~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~",
};

TEST(GeneradorPrograma, WritesThe106LinesForAFeedForwardNetwork) {
  std::vector<std::string> escritas = lineas(programa("C:\\REDES\\XOR.RED", 1));
  // The table and the text are both held to 106 before the loop, which runs over the written lines
  // and uses the same index in the table. ASSERT stops the test here, so a longer text cannot read
  // past the table's end.
  ASSERT_EQ(std::size(kEsperado), 106u);
  ASSERT_EQ(escritas.size(), 106u);
  for (std::size_t k = 0; k < escritas.size(); ++k) {
    std::string esperada = kEsperado[k];
    // The marks make trailing blanks visible in the table; turned back into blanks, they let the
    // whole line be compared, its padding included. By this convention the table cannot express a
    // real "~" in the program.
    std::replace(esperada.begin(), esperada.end(), '~', ' ');
    // The message counts from 1, as the numbers in the other tests' field names do.
    EXPECT_EQ(escritas[k], esperada) << "line " << k + 1;
  }
}

TEST(GeneradorPrograma, SubstitutesPathFileNameAndMode) {
  // The number in each field name is the line of the program counted from 1, so linea10 is
  // compared with escritas[9], linea74 with escritas[73] and linea79 with escritas[78].
  struct Caso {
    const char* ruta;
    int feedForw;
    const char* linea10;
    const char* linea74;
    const char* linea79;
  };
  // One path has no folder and one has slashes. The heading comment shows the path as given, while
  // the string literal takes only the file name, so "/home/ana/redes/xor.RED" appears there as
  // "xor.RED". The mode goes through as the digit 0 or 1.
  const Caso casos[] = {
      {"XOR.RED", 0, "   Red: XOR.RED", " RedNeuDisco RedDisco(\"XOR.RED\",RedNeuDisco::entrada,0);",
       "  FeedForw = 0;"},
      {"/home/ana/redes/xor.RED", 1, "   Red: /home/ana/redes/xor.RED",
       " RedNeuDisco RedDisco(\"xor.RED\",RedNeuDisco::entrada,0);", "  FeedForw = 1;"},
  };
  for (const auto& caso : casos) {
    auto escritas = lineas(programa(caso.ruta, caso.feedForw));
    ASSERT_EQ(escritas.size(), 106u);
    EXPECT_EQ(escritas[9], caso.linea10);
    EXPECT_EQ(escritas[73], caso.linea74);
    EXPECT_EQ(escritas[78], caso.linea79);
  }
}

// The path ends up in two places with different rules: inside a block comment, where only a
// comment end or a line break does harm, and inside a string literal, where quotes, backslashes
// and control characters matter too. Each case gives the expected form for both.
TEST(GeneradorPrograma, NamesCannotChangeTheProgram) {
  struct Caso {
    const char* ruta;
    const char* comentario;  // line 10 after "   Red: "
    const char* literal;     // between the quotes of line 74
  };
  const Caso casos[] = {
      {"/r/a\"b.RED", "/r/a\"b.RED", "a\\\"b.RED"},
      {"/r/a*/b.RED", "/r/a*\\/b.RED", "b.RED"},
      {"/r/a\"); int z = (\"b.RED", "/r/a\"); int z = (\"b.RED", "a\\\"); int z = (\\\"b.RED"},
      {"/r/a\nb\r\n*/.RED", "/r/a\\nb\\r\\n*\\/.RED", ".RED"},
      {"/r/d\nx.RED", "/r/d\\nx.RED", "d\\nx.RED"},
      {"C:\\r\\a\tb\x01?\?=.RED", "C:\\r\\a\tb\x01?\?=.RED", "a\\tb\\001?\\?=.RED"},
  };
  for (const auto& caso : casos) {
    auto escritas = lineas(programa(caso.ruta, 1));
    // The count also covers the names with line breaks: a raw one would add a line and shift
    // everything after it. They are written as a backslash and a letter instead.
    ASSERT_EQ(escritas.size(), 106u) << caso.ruta;
    // The comment keeps a tab, the byte 1 and two question marks unchanged, since none of them can
    // end it.
    EXPECT_EQ(escritas[9], std::string("   Red: ") + caso.comentario);
    // Stated apart from the exact text because it is the rule that matters: a comment end on this
    // line would leave the rest of the heading to be compiled as code.
    EXPECT_EQ(escritas[9].find("*/"), std::string::npos);
    EXPECT_EQ(escritas[73], std::string(" RedNeuDisco RedDisco(\"") + caso.literal +
                                "\",RedNeuDisco::entrada,0);");
  }
}

}  // namespace
