/*
 * Pins down how an array of 16-bit words is addressed bit by bit, through modifica and operator[],
 * and word by word through palabra. The size is given in words, so BitArray(1000) holds bits 0 to
 * 15999. Indexing yields a proxy that reads or writes one bit in the array.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "designer/model/BITARRAY.h"

using namespace vexdra;

namespace {

TEST(BitArrayTest, ANewArrayReadsZeroEverywhere) {
  BitArray a(1000);
  EXPECT_EQ(a.get_tam(), 1000);
  for (std::uint32_t i = 0; i < 16000; ++i) ASSERT_EQ(a[static_cast<std::uint16_t>(i)], 0) << i;
}

TEST(BitArrayTest, BitNumberingIsWordThenLeastSignificantBitFirst) {
  BitArray a(1000);
  // 17 is 1 * 16 + 1, so this sets bit 1 of word 1, which is worth 2.
  a[17] = 1;
  EXPECT_EQ(a.palabra(1), 2);
  EXPECT_EQ(a.palabra(0), 0);
  EXPECT_EQ(a[17], 1);
  a[15] = 1;  // the top bit of a word
  EXPECT_EQ(a.palabra(0), 0x8000);
  a[17] = 0;
  EXPECT_EQ(a.palabra(1), 0);
  EXPECT_EQ(a[17], 0);
}

TEST(BitArrayTest, PastTheEndReadsTheLastBitAndWritesNothing) {
  BitArray a(1000);
  // modifica rejects the index with -1, while operator[] redirects it to bit 15999, for reading
  // and for assignment alike.
  EXPECT_EQ(a.modifica(16000, 1), -1);
  EXPECT_EQ(a[16000], 0);
  EXPECT_EQ(a.modifica(15999, 1), 0);
  EXPECT_EQ(a[16000], 1);
  EXPECT_EQ(a[65535], 1);
  a[16000] = 0;  // stands for bit 15999
  EXPECT_EQ(a[15999], 0);
}

TEST(BitArrayTest, LargeArraysKeepEveryBitAddressable) {
  // 4096 words are 65536 bits: a 16-bit capacity would wrap to zero.
  BitArray a(4096);
  EXPECT_EQ(a.modifica(65535, 1), 0);
  EXPECT_EQ(a[65535], 1);
  EXPECT_EQ(a[0], 0);
}

TEST(BitArrayTest, EqualityIsBySizeOnlyAndCopiesAreIndependent) {
  BitArray a(2);
  BitArray b(2);
  b[3] = 1;
  // b has a bit set that a lacks, yet they compare equal, so == cannot tell whether contents
  // match.
  EXPECT_TRUE(a == b);
  EXPECT_FALSE(a == BitArray(3));
  BitArray copia(b);
  copia[3] = 0;
  copia[4] = 1;
  EXPECT_EQ(b[3], 1);
  EXPECT_EQ(b[4], 0);
  EXPECT_EQ(copia[3], 0);
}

TEST(BitArrayTest, ObjectProtocolAnswers) {
  BitArray a(1);
  EXPECT_EQ(a.isA(), 25001);
  EXPECT_STREQ(a.nameOf(), "BitArray");
  EXPECT_EQ(a.hashValue(), 0);
  EXPECT_FALSE(a.isSortable());
}

TEST(BitArrayTest, PrintedForm) {
  BitArray a(1);
  a[0] = 1;
  a[2] = 1;
  std::ostringstream s;
  a.printOn(s);
  EXPECT_EQ(s.str(), "\n[ 1,0,1,0,0,0,0,0,0,0,0,0,0,0,0,0 ]\n");
  std::ostringstream vacio;
  BitArray(0).printOn(vacio);
  EXPECT_EQ(vacio.str(), "\n[  ]\n");
}

TEST(BitLocTest, AssigningOneBitFromAnotherCopiesTheValue) {
  BitArray a(1);
  a[1] = 1;
  // Both sides are proxies, so the assignment has to copy the bit's value and not rebind the left
  // side to bit 1.
  a[5] = a[1];
  EXPECT_EQ(a[5], 1);
  EXPECT_EQ(a[1], 1);
}

}  // namespace
