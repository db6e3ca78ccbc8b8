/*
 * Checks how a PackedDib is read from BMP files and from its own stored bytes, and how a picture
 * is fitted into a frame. The bitmaps are built byte by byte, so that a single field can be made
 * wrong; input that cannot be used has to give an empty result.
 */
#include "platform/os/packed_dib.h"

#include <gtest/gtest.h>

#include "platform/os/geometry.h"

namespace os {
namespace {

// One dot wide: a row of (1, 2, 3) stored before a row of (4, 5, 6).
Bytes TwoDotBmp(uint32_t header_size, int32_t height, uint16_t bits = 24) {
  RecordWriter writer;
  writer.WriteBytes(AsBytes("BM"));
  writer.WriteZeros(8);
  // The pixels start after the file header of 2 + 8 + 4 = 14 bytes and the info header.
  writer.Write<uint32_t>(14 + header_size);
  writer.Write<BITMAPINFOHEADER>({header_size, 1, height, 1, bits});
  // Fills a longer header up to its stated size. The subtraction is unsigned, so header_size must
  // be at least 40.
  writer.WriteZeros(header_size - 40);
  // Each row has three bytes of colour and one of padding, as BMP rows are multiples of four bytes
  // long.
  writer.WriteBytes(Bytes{1, 2, 3, 0, 4, 5, 6, 0});
  return writer.bytes();
}

TEST(PackedDib, ReadsEveryKindOf24BitBmpAndNothingElse) {
  // A positive height means that the bottom row is stored first, so the top row is the second one
  // stored and begins with 4. With -2 the top row comes first and begins with 1.
  EXPECT_EQ(PackedDib::FromBmp(TwoDotBmp(40, 2)).Row(0)[0], 4);
  EXPECT_EQ(PackedDib::FromBmp(TwoDotBmp(124, 2)).Row(0)[0], 4);
  EXPECT_EQ(PackedDib::FromBmp(TwoDotBmp(40, -2)).Row(0)[0], 1);
  // A height of 3 needs 12 bytes of pixels where there are 8, and INT32_MIN has no positive
  // counterpart to turn it into.
  for (const Bytes& bad : {TwoDotBmp(40, 3), TwoDotBmp(40, 0), TwoDotBmp(40, INT32_MIN),
                           TwoDotBmp(40, 2, 32), Bytes{'B', 'M'}, Bytes{}}) {
    EXPECT_TRUE(PackedDib::FromBmp(bad).empty());
  }
}

TEST(PackedDib, SurvivesBeingStoredButNotBeingCut) {
  const PackedDib dib = PackedDib::FromBmp(TwoDotBmp(40, -2));
  EXPECT_EQ(PackedDib::FromBmp(dib.ToBmp()), dib);
  Bytes stored = dib.ToBytes();
  EXPECT_EQ(PackedDib::FromBytes(stored), dib);
  stored.pop_back();
  EXPECT_TRUE(PackedDib::FromBytes(stored).empty());
}

TEST(FitRectKeepAspect, CentresTheLargestRectangleOfThatShape) {
  // At 4 to 3 a width of 90 gives a height of 67.5, cut to 67; the 23 rows left over put the top
  // at 11 and the bottom at 78.
  EXPECT_EQ(FitRectKeepAspect({0, 0, 90, 90}, {0, 0, 320, 240}), (Rect{0, 11, 90, 78}));
  EXPECT_EQ(FitRectKeepAspect({0, 0, 90, 90}, {0, 0, 720, 480}), (Rect{0, 15, 90, 75}));
  EXPECT_EQ(FitRectKeepAspect({1, 1, 81, 61}, {0, 0, 100, 200}), (Rect{26, 1, 56, 61}));
  EXPECT_TRUE(FitRectKeepAspect({0, 0, 90, 90}, {}).IsEmpty());
}

}  // namespace
}  // namespace os
