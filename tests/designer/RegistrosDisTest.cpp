/*
 * Checks the records that stand for a neuron and a connection in a design network: their identity,
 * name, hash, printed form, equality and order, and the copying between each record and its plain
 * counterpart. The tests build records directly and read them back through getters, with no
 * network or window involved. Printed forms go through the stream operator, which impreso captures
 * as a string.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "designer/model/ConexionDis.h"
#include "designer/model/NeuronaDis.h"

using namespace vexdra;

namespace {

std::string impreso(const Object& o) {
  std::ostringstream s;
  s << o;
  return s.str();
}

TEST(NeuronaDisTest, ObjectProtocolAnswersAndPrintedForm) {
  NeuronaDis n(12, Neurona(3, 0.5, 1, 2, {4, 5}));
  EXPECT_EQ(n.isA(), 25000);
  EXPECT_STREQ(n.nameOf(), "NeuronaDis");
  EXPECT_EQ(n.hashValue(), 345);
  EXPECT_EQ(impreso(n), "***ID:=12 TIPO:=1 UMBRAL:=0.5***");
  // Equality looks at the id alone: a default Neurona under id 12 equals n, while n's own data
  // under id 13 does not.
  EXPECT_TRUE(n == NeuronaDis(12, Neurona()));
  EXPECT_FALSE(n == NeuronaDis(13, Neurona(3, 0.5, 1, 2, {4, 5})));
  EXPECT_TRUE(NeuronaDis(2, Neurona()).isLessThan(n));
  // Taken as a signed 16-bit number, 40000 would be -25536 and would sort before 12.
  EXPECT_FALSE(NeuronaDis(40000, Neurona()).isLessThan(n));  // unsigned comparison
}

TEST(NeuronaDisTest, ConstructionCopiesEveryFieldAndSetsTheId) {
  Neurona origen(3, -0.25, 2, 1, {7, 9});
  origen.putFijoUmbral(1);
  NeuronaDis n(8, origen);
  EXPECT_EQ(n.getID(), 8);
  EXPECT_EQ(n.getUmbral(), -0.25);
  EXPECT_EQ(n.getTipo(), 2);
  EXPECT_EQ(n.getFuncActiva(), 1);
  EXPECT_EQ(n.getFijoUmbral(), 1);
  EXPECT_EQ(n.getPOS().X, 7);
  EXPECT_EQ(n.getPOS().Y, 9);
}

TEST(NeuronaDisTest, DeletingThroughEitherBaseDeletesTheWholeObject) {
  // Both pointers release a derived object at the end of the scope, so each base needs a virtual
  // destructor.
  std::unique_ptr<Object> comoObjeto = std::make_unique<NeuronaDis>(1, Neurona());
  std::unique_ptr<Neurona> comoNeurona = std::make_unique<NeuronaDis>(2, Neurona());
  SUCCEED();  // the sanitizers judge the deletes
}

TEST(ConexionDisTest, IsAMatrixElementAtRowDesdeColumnHasta) {
  ConexionDis c(3, 7, 0.5, 1);
  EXPECT_EQ(c.isA(), 25001);
  EXPECT_STREQ(c.nameOf(), "MesparcElem");
  EXPECT_EQ(impreso(c), "{3,7}");
  EXPECT_TRUE(c == MesparcElem(3, 7));
}

TEST(ConexionDisTest, ConversionsKeepTheFieldsAndTheLowEightBitsOfFija) {
  struct Caso {
    std::uint16_t fija;
    std::uint8_t guardada;
  };
  // 256 is 0x100 and keeps 0; 257 is 0x101 and keeps 1.
  for (Caso caso : {Caso{0, 0}, Caso{1, 1}, Caso{255, 255}, Caso{256, 0}, Caso{257, 1}}) {
    // The record's own setter takes 8 bits; a wider fija arrives only from a file.
    Conexion origen;
    std::istringstream linea("4 9 -1.5 " + std::to_string(caso.fija));
    origen.readOn(linea);
    ASSERT_EQ(origen.getFija(), caso.fija);
    // Starting from zeros, the values read below can come only from the assignment.
    ConexionDis c(0, 0, 0.0, 0);
    c = origen;
    EXPECT_EQ(c.getFija(), caso.guardada) << caso.fija;
    EXPECT_EQ(c.getnFil(), 4);
    EXPECT_EQ(c.getnCol(), 9);
    EXPECT_EQ(c.getPeso(), -1.5);
    const Conexion vuelta = c;
    EXPECT_EQ(vuelta.getDesde(), 4);
    EXPECT_EQ(vuelta.getHasta(), 9);
    EXPECT_EQ(vuelta.getPeso(), -1.5);
    EXPECT_EQ(vuelta.getFija(), caso.guardada);
  }
}

}  // namespace
