/*
 * Exercises a sparse matrix whose elements are reachable both through their row vector and through
 * their column vector. Small cases fix the printed forms, the visiting order and the results of
 * add, detach and cambiar, mostly by comparing the text that forEach yields. A long random run
 * then compares the matrix with a std::set that receives the same edits. Both sets of vectors have
 * to agree after an edit, so several cases look at the row side and the column side separately.
 */
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "designer/model/MESPARC.h"

using namespace vexdra;

namespace {

// The printed forms of the elements, in forEach order.
std::string visita(Mesparc& m) {
  std::ostringstream s;
  // A lambda without captures converts to the plain function pointer, so the stream has to travel
  // through the void pointer.
  m.forEach([](Object& o, void* a) { *static_cast<std::ostringstream*>(a) << o; }, &s);
  return s.str();
}

std::string impreso(const Object& o) {
  std::ostringstream s;
  s << o;
  return s.str();
}

bool ninguno(const Object& o) { return &o == &NOOBJECT; }

// A matrix holding the given (row, column) elements, added in order.
void llena(Mesparc& m, std::vector<std::pair<int, int>> elems) {
  // A fatal assertion in a helper leaves only the helper, so the calling test goes on after a
  // failure here.
  for (auto [f, c] : elems)
    ASSERT_EQ(m.add(*new MesparcElem(static_cast<std::uint16_t>(f), static_cast<std::uint16_t>(c))),
              1);
}

TEST(MesparcElemTest, ObjectProtocolAnswers) {
  MesparcElem e(3, 7);
  EXPECT_EQ(e.isA(), 25001);
  EXPECT_STREQ(e.nameOf(), "MesparcElem");
  EXPECT_EQ(e.hashValue(), 0);
  EXPECT_EQ(impreso(e), "{3,7}");
  EXPECT_TRUE(e == MesparcElem(3, 7));
  EXPECT_FALSE(e == MesparcElem(3, 8));
  EXPECT_FALSE(e == MesparcElem(4, 7));
  // Only the column orders elements.
  EXPECT_TRUE(MesparcElem(9, 6).isLessThan(e));
  // Equal columns give false although row 1 is below row 3.
  EXPECT_FALSE(MesparcElem(1, 7).isLessThan(e));
}

TEST(MesparcVecTest, ObjectProtocolAnswersAndPrintedForm) {
  Mesparc m;
  llena(m, {{3, 7}, {3, 9}});
  Object& fila = m.fila(3);
  ASSERT_FALSE(ninguno(fila));
  EXPECT_EQ(fila.isA(), 25002);
  EXPECT_STREQ(fila.nameOf(), "MesparcVec");
  EXPECT_EQ(impreso(fila), "[ [3] {3,9} {3,7} ]");
  // The stored row holds two elements and the new vector none, yet they compare equal: equality
  // doesn't look at the contents.
  EXPECT_TRUE(fila == MesparcVec(3));
  EXPECT_TRUE(MesparcVec(2).isLessThan(MesparcVec(3)));
}

TEST(MesparcTest, DuplicateAddIsRefusedAndTheCallerKeepsTheObject) {
  Mesparc m;
  llena(m, {{3, 7}});
  MesparcElem otro(3, 7);  // on the stack: a stored copy would be a double delete
  EXPECT_EQ(m.add(otro), 0);
  EXPECT_EQ(m.getNumElems(), 1);
  // The lookup must still give the element stored first, not the refused one.
  EXPECT_NE(&m.elemento(3, 7), &otro);
}

TEST(MesparcTest, RowAndColumnVectorsAndVisitingOrder) {
  Mesparc m;
  llena(m, {{3, 7}, {3, 9}});
  EXPECT_EQ(static_cast<MesparcVec&>(m.fila(3)).getVec().getItemsInContainer(), 2u);
  EXPECT_EQ(static_cast<MesparcVec&>(m.columna(7)).getVec().getItemsInContainer(), 1u);
  EXPECT_EQ(static_cast<MesparcVec&>(m.columna(9)).getVec().getItemsInContainer(), 1u);
  EXPECT_EQ(visita(m), "{3,9}{3,7}");
  // Rows newest first, within a row elements newest first.
  llena(m, {{5, 1}, {5, 2}});
  // Row 5 was created after row 3 and is visited first; inside it {5,2} is newer than {5,1}.
  EXPECT_EQ(visita(m), "{5,2}{5,1}{3,9}{3,7}");
  EXPECT_EQ(m.getNumElems(), 4);
}

TEST(MesparcTest, DetachOfTheLastElementRemovesBothVectors) {
  Mesparc m;
  llena(m, {{3, 7}});
  EXPECT_EQ(m.detach(MesparcElem(3, 7)), 1);
  EXPECT_TRUE(ninguno(m.fila(3)));
  EXPECT_TRUE(ninguno(m.columna(7)));
  EXPECT_EQ(m.getNumElems(), 0);
  EXPECT_EQ(visita(m), "");
}

TEST(MesparcTest, DetachThroughTheStoredElementItself) {
  Mesparc m;
  llena(m, {{3, 7}, {4, 7}});
  // The key passed to detach is the stored object, so its row and column must be read before that
  // object goes. Column 7 has to stay, because {4,7} still needs it.
  auto& guardado = static_cast<MesparcElem&>(m.elemento(3, 7));
  EXPECT_EQ(m.detach(guardado), 1);
  EXPECT_EQ(visita(m), "{4,7}");
  EXPECT_FALSE(ninguno(m.columna(7)));
}

TEST(MesparcTest, DetachOfAMissingElementChangesNothing) {
  Mesparc m;
  llena(m, {{3, 7}});
  // The two misses differ: here row 3 exists but has no column 8, while in the next one column 7
  // exists but there is no row 4.
  EXPECT_EQ(m.detach(MesparcElem(3, 8)), 0);
  EXPECT_EQ(m.detach(MesparcElem(4, 7)), 0);
  EXPECT_EQ(m.getNumElems(), 1);
  EXPECT_EQ(visita(m), "{3,7}");
}

TEST(MesparcTest, ElementLookupIsSafeForAnyRow) {
  Mesparc m;
  llena(m, {{3, 7}});
  EXPECT_TRUE(ninguno(m.elemento(5, 2)));
  EXPECT_TRUE(ninguno(m.elemento(3, 2)));
  EXPECT_EQ(impreso(m.elemento(3, 7)), "{3,7}");
  // The subscript keys on the vector's number as the row: a column finds nothing.
  EXPECT_TRUE(ninguno(static_cast<MesparcVec&>(m.columna(7))[3]));
}

TEST(MesparcTest, CambiarRefusesANumberInUseAsRowOrColumn) {
  struct Caso {
    std::vector<std::pair<int, int>> elems;
    int resultado;
  };
  const Caso casos[] = {
      {{{4, 5}, {2, 6}}, 0},  // 2 is a row
      {{{4, 5}, {6, 2}}, 0},  // 2 is a column
      {{{3, 5}}, 1},          // 4 unused, 2 free: done, nothing to renumber
  };
  for (const Caso& c : casos) {
    Mesparc m;
    llena(m, c.elems);
    // The visit must read the same afterwards in all three cases, whether the change was refused
    // or had nothing to renumber.
    const std::string antes = visita(m);
    EXPECT_EQ(m.cambiar(4, 2), c.resultado);
    EXPECT_EQ(visita(m), antes);
  }
}

TEST(MesparcTest, CambiarRenumbersRowAndColumnEverywhere) {
  Mesparc m;
  llena(m, {{1, 4}, {4, 4}, {4, 9}});
  // {1,4} becomes {1,2}, {4,4} becomes {2,2} and {4,9} becomes {2,9}. The element {4,4} has to
  // change in both coordinates.
  EXPECT_EQ(m.cambiar(4, 2), 1);
  EXPECT_EQ(impreso(m.elemento(2, 2)), "{2,2}");
  EXPECT_EQ(impreso(m.elemento(1, 2)), "{1,2}");
  EXPECT_EQ(impreso(m.elemento(2, 9)), "{2,9}");
  EXPECT_TRUE(ninguno(m.fila(4)));
  EXPECT_TRUE(ninguno(m.columna(4)));
  EXPECT_EQ(static_cast<MesparcVec&>(m.columna(2)).getVec().getItemsInContainer(), 2u);
  // The old number must find nothing and the new one must work, which shows that detach follows
  // the renumbered vectors.
  EXPECT_EQ(m.detach(MesparcElem(4, 9)), 0);
  EXPECT_EQ(m.detach(MesparcElem(2, 9)), 1);
  // Renumbering keeps a row in its place: the former row 4 is newer than row 1 and still comes
  // first.
  EXPECT_EQ(visita(m), "{2,2}{1,2}");
}

// Random adds, detaches and renumberings against a plain set of (row, column).
TEST(MesparcTest, StaysConsistentWithAReferenceSetUnderRandomEdits) {
  // The fixed seed makes a failing run repeatable with the same standard library.
  std::mt19937 azar(7);
  std::uniform_int_distribution<int> num(1, 12);
  Mesparc m;
  std::set<std::pair<int, int>> ref;
  for (int paso = 0; paso < 3000; ++paso) {
    const int f = num(azar), c = num(azar);
    // The three kinds of edit take turns, so each gets 1000 of the 3000 steps.
    switch (paso % 3) {
      case 0: {
        auto* e = new MesparcElem(static_cast<std::uint16_t>(f), static_cast<std::uint16_t>(c));
        const int r = m.add(*e);
        ASSERT_EQ(r, ref.insert({f, c}).second ? 1 : 0);
        // A refused duplicate still belongs to the caller; deleting it after a successful add
        // would leave the matrix with a dangling element.
        if (!r) delete e;
        break;
      }
      case 1:
        ASSERT_EQ(
            m.detach(MesparcElem(static_cast<std::uint16_t>(f), static_cast<std::uint16_t>(c))),
            static_cast<int>(ref.erase({f, c})));
        break;
      default: {
        bool usado = false;
        // The new number c counts as used if it appears anywhere as a row or a column, even when f
        // itself is absent.
        for (auto [rf, rc] : ref) usado = usado || rf == c || rc == c;
        ASSERT_EQ(m.cambiar(static_cast<std::uint16_t>(f), static_cast<std::uint16_t>(c)),
                  usado ? 0 : 1);
        if (usado) break;
        std::set<std::pair<int, int>> nuevo;
        // Two pairs can't merge here, because c was unused before the change. With f = 4 and c =
        // 2, (4,4) turns into (2,2) and (4,9) into (2,9).
        for (auto [rf, rc] : ref) nuevo.insert({rf == f ? c : rf, rc == f ? c : rc});
        ref = nuevo;
      }
    }
    ASSERT_EQ(m.getNumElems(), ref.size());
  }
  std::set<std::pair<int, int>> visto;
  m.forEach(
      [](Object& o, void* a) {
        auto& e = static_cast<MesparcElem&>(o);
        static_cast<std::set<std::pair<int, int>>*>(a)->insert({e.getnFil(), e.getnCol()});
      },
      &visto);
  EXPECT_EQ(visto, ref);
  // All 144 possible cells are looked up, so elements that should be absent are checked as well as
  // those present.
  for (int f = 1; f <= 12; ++f)
    for (int c = 1; c <= 12; ++c) {
      Object& e = m.elemento(static_cast<std::uint16_t>(f), static_cast<std::uint16_t>(c));
      ASSERT_EQ(!ninguno(e), ref.count({f, c}) == 1);
      if (!ninguno(e)) {
        // Finding the element isn't enough: its own stored numbers must also have followed the
        // renumberings.
        EXPECT_EQ(impreso(e), "{" + std::to_string(f) + "," + std::to_string(c) + "}");
      }
    }
}

TEST(MesparcTest, DestructionDeletesEveryElementOnce) {
  // Under the sanitizers a double delete or a leak here fails the run.
  Mesparc m;
  for (std::uint16_t f = 1; f <= 20; ++f)
    for (std::uint16_t c = 1; c <= 20; ++c) ASSERT_EQ(m.add(*new MesparcElem(f, c)), 1);
  // The odd diagonal cells 1 to 19 are ten elements, which leaves 390 of the 400.
  for (std::uint16_t f = 1; f <= 20; f += 2) ASSERT_EQ(m.detach(MesparcElem(f, f)), 1);
  EXPECT_EQ(m.getNumElems(), 390);
}

}  // namespace
