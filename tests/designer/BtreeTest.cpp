/*
 * Exercises the sorted tree with objects that count how many of them are alive, so lookup, order
 * and ownership can be checked together. Objects are matched by key, while a second number, Marca,
 * tells equal keys apart.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "containers/Btree.h"
#include "tests/designer/ObjetoContado.h"

namespace {

class BtreeTest : public ::testing::Test {
 protected:
  void SetUp() override { ObjetoContado::vivos = 0; }
  // The test's local tree and objects are already destroyed when this runs, so any count but 0
  // means an object leaked or was deleted twice.
  void TearDown() override { EXPECT_EQ(ObjetoContado::vivos, 0); }
};

TEST_F(BtreeTest, KeepsAscendingOrderWhateverTheInsertionOrder) {
  Btree arbol;
  for (int k : {7, 1, 4, 2, 9}) arbol.add(*new ObjetoContado(k));
  std::ostringstream s;
  arbol.printOn(s);
  EXPECT_EQ(s.str(), " 1 2 4 7 9");
  EXPECT_EQ(arbol.getItemsInContainer(), 5u);
}

TEST_F(BtreeTest, FindMemberAndDetachGoThroughTheStoredObject) {
  Btree arbol;
  auto* guardado = new ObjetoContado(4, 1);
  arbol.add(*new ObjetoContado(2));
  arbol.add(*guardado);
  ObjetoContado clave(4, 2);
  EXPECT_EQ(&arbol.findMember(clave), guardado);
  EXPECT_EQ(&arbol.findMember(ObjetoContado(3)), &NOOBJECT);
  // Three objects are alive before this call; the tree deletes its own one with key 4, not the key
  // passed in.
  EXPECT_EQ(arbol.detach(clave, Borrado::siempre), 1);
  EXPECT_EQ(ObjetoContado::vivos, 2);  // the key and neuron 2 remain
  EXPECT_EQ(arbol.detach(clave), 0);
}

TEST_F(BtreeTest, EqualKeysKeepTheirInsertionOrder) {
  Btree arbol;
  arbol.add(*new ObjetoContado(3, 1));
  arbol.add(*new ObjetoContado(3, 2));
  std::vector<int> marcas;
  arbol.forEach(
      [](Object& o, void* a) {
        static_cast<std::vector<int>*>(a)->push_back(static_cast<ObjetoContado&>(o).Marca);
      },
      &marcas);
  EXPECT_EQ(marcas, (std::vector<int>{1, 2}));
}

TEST_F(BtreeTest, FlushHonoursOwnership) {
  ObjetoContado ajeno(1);
  Btree arbol;
  // ajeno lives on the stack, so the tree must not own it when flush runs. Ownership is turned
  // back on so that the tree's destructor frees the next object.
  arbol.ponDueno(false);
  arbol.add(ajeno);
  arbol.flush();
  EXPECT_TRUE(arbol.isEmpty());
  arbol.ponDueno(true);
  arbol.add(*new ObjetoContado(2));
}

}  // namespace
