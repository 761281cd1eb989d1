/*
 * Tests the designer's collection of neurons: how it hands out IDs, looks neurons up and closes
 * the gaps that deletions leave. IDs start at 1, and 0 marks a refused addition or a neuron that
 * was not found. To close gaps, corrimiento finds the next one and compacta moves a neuron into
 * it, in alternation until no gap is left.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "designer/model/CONEUDIS.h"

using namespace vexdra;

namespace {

std::vector<std::uint16_t> ids(ColeccionNeuDis& c) {
  std::vector<std::uint16_t> r;
  c.forEach(
      [](Object& o, void* a) {
        static_cast<std::vector<std::uint16_t>*>(a)->push_back(static_cast<NeuronaDis&>(o).getID());
      },
      &r);
  return r;
}

// A collection holding exactly the given IDs (added in order, the others deleted).
void conIds(ColeccionNeuDis& c, std::initializer_list<std::uint16_t> queridos) {
  // Works because an addition takes the smallest free ID: in an empty collection the i-th neuron
  // gets ID i. Its X is also i, so a test can recognise it after renumbering. The collection
  // passed in must therefore be empty.
  std::uint16_t mayor = 0;
  for (std::uint16_t id : queridos) mayor = std::max(mayor, id);
  for (std::uint16_t i = 1; i <= mayor; ++i)
    c.addNeurona(Neurona(0, i * 0.5, 1, 0, {static_cast<std::int16_t>(i), 0}));
  for (std::uint16_t i = 1; i <= mayor; ++i)
    if (std::find(queridos.begin(), queridos.end(), i) == queridos.end()) c.delNeurona(i);
}

TEST(ColeccionNeuDisTest, HandsOutTheSmallestFreeIdWhateverTheNeuronCarries) {
  ColeccionNeuDis c;
  EXPECT_EQ(c.addNeurona(Neurona(50, 0, 0, 0, {})), 1);
  EXPECT_EQ(c.addNeurona(Neurona(1, 0, 0, 0, {})), 2);
  EXPECT_EQ(c.addNeurona(Neurona(0, 0, 0, 0, {})), 3);
  c.delNeurona(2);
  EXPECT_FALSE(c.enUso(2));
  EXPECT_EQ(c.addNeurona(Neurona(9, 0, 0, 0, {})), 2);
  EXPECT_EQ(ids(c), (std::vector<std::uint16_t>{1, 2, 3}));
  EXPECT_EQ(c.getNumElems(), 3);
}

TEST(ColeccionNeuDisTest, RefusesANeuronWhenEveryIdIsInUse) {
  ColeccionNeuDis c;
  for (std::uint32_t i = 1; i <= kMaxIdNeurona; ++i) ASSERT_EQ(c.addNeurona(Neurona()), i);
  EXPECT_EQ(c.addNeurona(Neurona()), 0);
  EXPECT_EQ(c.getNumElems(), kMaxIdNeurona);
}

TEST(ColeccionNeuDisTest, FindNeuronaGivesTheStoredNeuronOrAFreshZeroOne) {
  ColeccionNeuDis c;
  c.addNeurona(Neurona(0, 0.75, 2, 1, {3, 4}));
  // This is a reference into the collection, so the threshold written through it shows up in the
  // next lookup.
  Neurona& guardada = c.findNeurona(1);
  EXPECT_EQ(guardada.getUmbral(), 0.75);
  guardada.putUmbral(-1.0);
  EXPECT_EQ(c.findNeurona(1).getUmbral(), -1.0);
  Neurona& cero = c.findNeurona(7);
  EXPECT_EQ(cero.getID(), 0);
  // The write goes to the neuron returned for a missing ID and must not leak into the next failed
  // lookup.
  cero.putUmbral(5.0);  // a careless caller
  EXPECT_EQ(c.findNeurona(7).getUmbral(), 0.0);
}

TEST(ColeccionNeuDisTest, CorrimientoAndCompactaCloseTheGapsInOrder) {
  ColeccionNeuDis c;
  conIds(c, {1, 2, 4, 7});
  struct Paso {
    std::uint16_t cero, uno;         // expected after corrimiento
    std::vector<std::uint16_t> ids;  // expected after compacta(cero, uno)
  };
  const Paso pasos[] = {{3, 4, {1, 2, 3, 7}}, {4, 7, {1, 2, 3, 4}}};
  // Both variables live outside the loop because corrimiento updates them in place and goes on
  // from where the last step ended. With 1, 2, 4, 7 it first gives the free ID 3 and the used ID 4
  // above it; once 4 has moved to 3, it gives 4 and 7.
  std::uint16_t cero = 1, uno = 1;
  for (const Paso& p : pasos) {
    c.corrimiento(cero, uno);
    EXPECT_EQ(cero, p.cero);
    EXPECT_EQ(uno, p.uno);
    c.compacta(cero, uno);
    EXPECT_EQ(ids(c), p.ids);
  }
  // With IDs 1 to 4 in use and no gap left, both stop at 5; equal values are the sign that nothing
  // remains to move.
  c.corrimiento(cero, uno);
  EXPECT_EQ(cero, 5);
  EXPECT_EQ(uno, 5);
  // The neuron kept its fields under its new ID.
  EXPECT_EQ(c.findNeurona(4).getPOS().X, 7);
  // The in-use marks must move along with the neuron, or a later addition could hand out 4 twice
  // or never reuse 7.
  EXPECT_TRUE(c.enUso(4));
  EXPECT_FALSE(c.enUso(7));
}

TEST(ColeccionNeuDisTest, CorrimientoWithoutGapsStopsAboveTheLastId) {
  ColeccionNeuDis c;
  conIds(c, {1, 2, 3});
  std::uint16_t cero = 1, uno = 1;
  c.corrimiento(cero, uno);
  EXPECT_EQ(cero, 4);
  EXPECT_EQ(uno, 4);
}

}  // namespace
