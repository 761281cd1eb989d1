/*
 * Checks the order, lookup and ownership rules of List with heap objects that count themselves.
 * Elements go in at the head, so a walk meets them newest first, and a search that finds nothing
 * returns a reference to NOOBJECT, recognised by its address. The fixture ties the cases together:
 * the count of live objects starts at zero and must be zero again at the end, so an element left
 * alive fails a test even where its body checks only order.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "containers/List.h"
#include "tests/designer/ObjetoContado.h"

namespace {

std::vector<int> claves(List& lista) {
  std::vector<int> r;
  // The loop has no step of its own because it++ returns the current element and then moves on; a
  // second increment would skip elements.
  for (ListIterator it(lista); it;) r.push_back(static_cast<ObjetoContado&>(it++).Clave);
  return r;
}

void suma(Object& o, void* arg) { *static_cast<int*>(arg) += static_cast<ObjetoContado&>(o).Clave; }

class ListTest : public ::testing::Test {
 protected:
  void SetUp() override { ObjetoContado::vivos = 0; }
  // Runs after the locals of the test body are destroyed, so lists and stack keys are already gone
  // from the count.
  void TearDown() override { EXPECT_EQ(ObjetoContado::vivos, 0); }
};

TEST_F(ListTest, AddInsertsAtTheHeadAndEveryWalkGoesHeadToTail) {
  List lista;
  EXPECT_TRUE(lista.isEmpty());
  EXPECT_EQ(&lista.peekHead(), &NOOBJECT);
  for (int k : {1, 2, 3}) lista.add(*new ObjetoContado(k));
  EXPECT_EQ(claves(lista), (std::vector<int>{3, 2, 1}));
  EXPECT_EQ(static_cast<ObjetoContado&>(lista.peekHead()).Clave, 3);
  EXPECT_EQ(lista.getItemsInContainer(), 3u);
  int total = 0;
  lista.forEach(suma, &total);
  EXPECT_EQ(total, 6);
  std::ostringstream s;
  lista.printOn(s);
  EXPECT_EQ(s.str(), " 3 2 1");
}

TEST_F(ListTest, IteratorYieldsTheCurrentElementThenMovesOn) {
  List lista;
  lista.add(*new ObjetoContado(1));
  ListIterator it(lista);
  EXPECT_EQ(&it.current(), &lista.peekHead());
  EXPECT_EQ(&it++, &lista.peekHead());
  EXPECT_FALSE(it);
  EXPECT_EQ(&it++, &NOOBJECT);
  it.restart();
  EXPECT_TRUE(it);
}

TEST_F(ListTest, FindMemberUsesObjectEqualityAndReturnsTheStoredObject) {
  List lista;
  auto* guardado = new ObjetoContado(7, 1);
  lista.add(*guardado);
  ObjetoContado clave(7, 2);
  EXPECT_EQ(&lista.findMember(clave), guardado);
  EXPECT_TRUE(lista.hasMember(clave));
  EXPECT_EQ(&lista.findMember(ObjetoContado(8)), &NOOBJECT);
  EXPECT_FALSE(lista.hasMember(ObjetoContado(8)));
}

// Which object a detach deletes, for each choice and ownership.
TEST_F(ListTest, DetachDeletesTheStoredObjectAsTheChoiceAndOwnershipSay) {
  struct Caso {
    bool dueno;
    Borrado como;
    bool borrado;
  };
  for (Caso c : {Caso{true, Borrado::siEsDueno, true}, Caso{false, Borrado::siEsDueno, false},
                 Caso{true, Borrado::nunca, false}, Caso{false, Borrado::siempre, true}}) {
    List lista;
    lista.ponDueno(c.dueno);
    auto* guardado = new ObjetoContado(5);
    lista.add(*guardado);
    ObjetoContado clave(5);
    EXPECT_EQ(lista.detach(clave, c.como), 1);
    EXPECT_TRUE(lista.isEmpty());
    // Two objects exist before the detach, the stored one and the key, so 1 means that the stored
    // one was deleted.
    EXPECT_EQ(ObjetoContado::vivos, c.borrado ? 1 : 2);  // the key always survives
    // An object that the detach left alive belongs to the test again, and TearDown would count it.
    if (!c.borrado) delete guardado;
  }
}

TEST_F(ListTest, DetachRemovesOnlyTheFirstEqualElement) {
  List lista;
  lista.add(*new ObjetoContado(5, 1));
  lista.add(*new ObjetoContado(5, 2));
  EXPECT_EQ(lista.detach(ObjetoContado(5)), 1);
  ASSERT_EQ(lista.getItemsInContainer(), 1u);
  // The element marked 2 was added last and so stood at the head; it goes first and mark 1
  // remains.
  EXPECT_EQ(static_cast<ObjetoContado&>(lista.peekHead()).Marca, 1);
  EXPECT_EQ(lista.detach(ObjetoContado(9)), 0);
}

TEST_F(ListTest, DetachExactoRemovesThatVeryObjectAndNotAnEqualOne) {
  List lista;
  auto* primero = new ObjetoContado(5, 1);
  auto* segundo = new ObjetoContado(5, 2);
  lista.add(*primero);
  lista.add(*segundo);  // the head, and equal to 'primero'
  EXPECT_EQ(lista.detachExacto(*primero), 1);
  EXPECT_EQ(&lista.peekHead(), segundo);
  // A temporary with an equal key matches nothing, since identity counts here and not isEqual.
  EXPECT_EQ(lista.detachExacto(ObjetoContado(5)), 0);
  EXPECT_EQ(lista.getItemsInContainer(), 1u);
}

TEST_F(ListTest, FlushAndDestructionDeleteOnlyWhatTheListOwns) {
  ObjetoContado ajeno(1);
  {
    List prestada;
    prestada.ponDueno(false);
    prestada.add(ajeno);
  }
  EXPECT_EQ(ObjetoContado::vivos, 1);
  List propia;
  propia.add(*new ObjetoContado(2));
  propia.flush();
  EXPECT_TRUE(propia.isEmpty());
  EXPECT_EQ(ObjetoContado::vivos, 1);
}

TEST_F(ListTest, FirstThatAndLastThatSearchFromEitherEnd) {
  List lista;
  for (int k : {1, 2, 3, 4}) lista.add(*new ObjetoContado(k));
  auto par = [](const Object& o, void*) {
    return static_cast<const ObjetoContado&>(o).Clave % 2 == 0 ? 1 : 0;
  };
  EXPECT_EQ(static_cast<ObjetoContado&>(lista.firstThat(par, nullptr)).Clave, 4);
  // The list reads 4 3 2 1, so the search from the tail meets 1, which is odd, and then 2.
  EXPECT_EQ(static_cast<ObjetoContado&>(lista.lastThat(par, nullptr)).Clave, 2);
  auto nunca = [](const Object&, void*) { return 0; };
  EXPECT_EQ(&lista.firstThat(nunca, nullptr), &NOOBJECT);
}

}  // namespace
