/*
 * Checks a neuron's printed text: its record, then its scratch values, where output 0.5 gives
 * derivative 0.5 * (1 - 0.5) = 0.25.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "plugin/estado/NeuronaEnt.h"

namespace gradel {
namespace {

TEST(NeuronaEnt, PrintOnAddsScratchValues) {
  NeuronaEnt n(Neurona(3, -0.5, 1, 0, {4, 7}), 0, 0, 0, 0);
  n.salida = 0.5f;
  std::ostringstream s;
  n.printOn(s);
  EXPECT_EQ(s.str(), "3 -0.5 1 0 0 4 7\r\nsal:0.5  err:0  funcDeriv:0.25\r\n");
}

}  // namespace
}  // namespace gradel
