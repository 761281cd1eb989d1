/*
 * Pastes a small clipboard network into a design network and checks the new IDs, the shifted cells
 * and the redirected connections. A paste is all or nothing: when IDs or connections would run
 * out, copiar says which, and the destination must be as it was. The limit cases therefore fill
 * the destination to one short of the limit before pasting.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "designer/model/RNCLPBRD.h"
#include "tests/designer/RegistroRed.h"

using namespace vexdra;

namespace {

using Lineas = std::vector<std::string>;

// The ID is 0 because the network that receives the neuron chooses it.
Neurona en(std::int16_t x, std::int16_t y) { return Neurona(0, 0.5, 1, 0, {x, y}); }

// The clipboard of the paste example: neuron 1 at (2, 2), neuron 2 at (3, 2),
// connection 1 -> 2, block corner (2, 2).
void llenaEjemplo(RNClipBoard& clip) {
  clip.add(en(2, 2));
  clip.add(en(3, 2));
  clip.add(Conexion(1, 2, 0.75, 1));
  clip.putInicial({2, 2});
  clip.putFinal({3, 2});
}

TEST(RNClipBoardTest, PasteGivesTheNextIdsAndMovesTheBlockCornerToTheCell) {
  RedNeuDis destino;
  for (std::int16_t i = 0; i < 5; ++i) destino.add(en(i, 0));
  destino.add(Conexion(1, 5, 0.5, 0));
  RNClipBoard clip;
  llenaEjemplo(clip);
  // IDs 1 to 5 are taken, so the block gets 6 and 7. The corner moves from (2, 2) to (10, 4), a
  // shift of (8, 2), which takes neuron 2 from (3, 2) to (11, 4).
  EXPECT_EQ(clip.copiar(destino, {10, 4}), Pegado::hecho);
  const RegistroRed r = registro(destino);
  ASSERT_EQ(r.Neuronas.size(), 7u);
  EXPECT_EQ(r.Neuronas[5], "6 0.5 1 0 0 10 4");
  EXPECT_EQ(r.Neuronas[6], "7 0.5 1 0 0 11 4");
  // Connection 1 -> 2 must follow its neurons to 6 -> 7; the destination has its own neurons 1 and
  // 2.
  EXPECT_EQ(destino.consulta(6, 7).getPeso(), 0.75);
  EXPECT_EQ(destino.consulta(6, 7).getFija(), 1);
  EXPECT_EQ(destino.numConexiones(), 2);
  // The clipboard is unchanged and can be pasted again.
  EXPECT_EQ(clip.copiar(destino, {20, 20}), Pegado::hecho);
  EXPECT_EQ(registro(destino).Neuronas[8], "9 0.5 1 0 0 21 20");
  EXPECT_EQ(destino.consulta(8, 9).getDesde(), 8);
}

TEST(RNClipBoardTest, PasteThatWouldRunOutOfIdsAddsNothing) {
  RedNeuDis destino;
  // Leaves a single ID free, while the block needs two.
  for (std::uint16_t i = 1; i < kMaxIdNeurona; ++i) ASSERT_EQ(destino.add(en(0, 0)), i);
  RNClipBoard clip;
  llenaEjemplo(clip);
  EXPECT_EQ(clip.copiar(destino, {10, 4}), Pegado::sinIds);
  EXPECT_EQ(destino.numNeuronas(), kMaxIdNeurona - 1);
  EXPECT_EQ(destino.numConexiones(), 0);
  // One neuron fewer fits exactly.
  RNClipBoard uno;
  uno.add(en(1, 1));
  uno.add(Conexion(1, 1, 0.0, 0));
  EXPECT_EQ(uno.copiar(destino, {0, 0}), Pegado::hecho);
  EXPECT_EQ(destino.consulta(kMaxIdNeurona, kMaxIdNeurona).getDesde(), kMaxIdNeurona);
}

TEST(RNClipBoardTest, PasteThatWouldOverflowTheConnectionCountAddsNothing) {
  RedNeuDis destino;
  for (int i = 0; i < 256; ++i) destino.add(en(0, 0));
  // Each i gives a different pair, for example 257 gives 2 -> 2, so no add is refused as a
  // duplicate.
  for (std::uint32_t i = 0; i + 1 < kMaxConexiones; ++i)
    ASSERT_EQ(destino.add(Conexion(static_cast<std::uint16_t>(i / 256 + 1),
                                   static_cast<std::uint16_t>(i % 256 + 1), 0.0, 0)),
              1);
  RNClipBoard clip;
  llenaEjemplo(clip);
  // With this the clipboard has two connections for the one place left.
  clip.add(Conexion(2, 1, 0.0, 0));
  EXPECT_EQ(clip.copiar(destino, {10, 4}), Pegado::sinConexiones);
  EXPECT_EQ(destino.numNeuronas(), 256);
  EXPECT_EQ(destino.numConexiones(), kMaxConexiones - 1);
}

TEST(RNClipBoardTest, PutinifinWidensTheCornersToTheNeurons) {
  RNClipBoard clip;
  clip.add(en(5, 7));
  clip.add(en(2, 9));
  // The corners start on the wrong sides, beyond the neurons, so that each neuron can pull them to
  // the smallest and largest X and Y.
  clip.putInicial({30, 30});
  clip.putFinal({0, 0});
  clip.cadaNeurona(putinifin, &clip);
  EXPECT_EQ(clip.getInicial().X, 2);
  EXPECT_EQ(clip.getInicial().Y, 7);
  EXPECT_EQ(clip.getFinal().X, 5);
  EXPECT_EQ(clip.getFinal().Y, 9);
}

TEST(RNClipBoardTest, PlainCopyIsThatOfTheDesignNetwork) {
  RNClipBoard clip;
  llenaEjemplo(clip);
  RedNeuDis& comoRed = clip;
  EXPECT_EQ(registro(comoRed).Neuronas, (Lineas{"1 0.5 1 0 0 2 2", "2 0.5 1 0 0 3 2"}));
  EXPECT_EQ(registro(comoRed).Conexiones, (Lineas{"1 2 0.75 1"}));
}

}  // namespace
