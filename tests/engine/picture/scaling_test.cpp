/*
 * Checks the scaling, flipping and copying of pictures on arrays small enough to work out by hand.
 * Results are compared byte for byte, so the rounding is pinned down as well. Surfaces and the
 * global buffer are also asked for sizes that they cannot have.
 */
#include "engine/picture/scaling.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/picture/global_buffer.h"
#include "engine/picture/surface.h"

namespace engine {
namespace {

using Bytes = std::vector<uint8_t>;

TEST(Scaling, ChoosesItsKernelByDirection) {
  // Enlarging blends with the ends aligned: from 3 dots to 5, the second falls at 0.5 and gives
  // 1.5, rounded up to 2. Shrinking 5 to 3 averages whole dots in runs of 1, 2 and 2 and rounds
  // down, so 20 and 31 give 25.
  const struct {
    os::Size from, to;
    Bytes source, expected;
  } cases[] = {
      {{3, 1}, {5, 1}, {1, 2, 3}, {1, 2, 2, 3, 3}},
      {{1, 5}, {2, 3}, {10, 20, 31, 40, 50}, {10, 10, 25, 25, 45, 45}},
      {{5, 1}, {3, 2}, {10, 20, 31, 40, 50}, {10, 25, 45, 10, 25, 45}},
      {{4, 2}, {2, 1}, {1, 2, 3, 4, 5, 7, 7, 9}, {3, 5}},
      {{4, 1}, {2, 1}, {1, 2, 3, 4}, {2, 4}},
      {{2, 2}, {2, 2}, {1, 2, 3, 4}, {1, 2, 3, 4}},
      {{0, 2}, {2, 1}, {1}, {99, 99}},
      {{70000, 1}, {1, 2}, Bytes(70000, 255), {255, 255}},
      {{400, 400}, {1, 1}, Bytes(160000, 255), {255}},
  };
  for (const auto& [from, to, source, expected] : cases) {
    Bytes scaled(expected.size(), 99);
    // The source pointer already stands at the rectangle's first dot; the offset of 7 is not added
    // to it.
    ScaleImageRect(source.data(), scaled.data(), from.width, to.width,
                   {7, 7, 7 + from.width, 7 + from.height}, {0, 0, to.width, to.height}, 1);
    EXPECT_EQ(scaled, expected) << from.width << "x" << from.height;
  }
}

TEST(Scaling, KeepsChannelsApartAndSkipsPadding) {
  // Rows are 8 bytes with two of padding, and the first channel gives (1 + 3 + 5 + 7) / 4 = 4.
  const Bytes source = {1, 10, 100, 3, 30, 200, 77, 77, 5, 50, 0, 7, 70, 100, 77, 77};
  Bytes scaled(3);
  ScaleImageRect(source.data(), scaled.data(), 8, 3, {0, 0, 2, 2}, {0, 0, 1, 1}, 3);
  EXPECT_EQ(scaled, (Bytes{4, 40, 100}));
}

TEST(Scaling, FlipsOnlyTheRectangle) {
  Bytes bits = {0, 1, 2, 3, 4, 5, 6, 7};
  FlipImageRect(bits.data(), 2, 1, 1, 2, 4, 1);
  EXPECT_EQ(bits, (Bytes{0, 1, 2, 7, 4, 5, 6, 3}));
}

TEST(Surfaces, DibRowsRunBottomUpAndStretchingKeepsColours) {
  const auto small = CreateRgb24Surface(1, 2);
  // The first three bytes are the bottom row, so row 0 of the surface starts with 7.
  const Bytes dib = {200, 100, 50, 7, 8, 9};
  CopyDibToSurface(*small, {1, 2}, 3, dib.data());
  EXPECT_EQ(small->Row(0)[0], 7);
  Bytes back(6);
  CopySurfaceToDib(*small, {1, 2}, 3, back.data());
  EXPECT_EQ(back, dib);

  const auto dot = CreateRgb24Surface(1, 1);
  CopyDibToSurface(*dot, {1, 1}, 3, dib.data());
  const auto large = CreateRgb24Surface(33, 9);
  ASSERT_EQ(BltWholeSurface(*dot, *large), S_OK);
  EXPECT_EQ(Bytes(large->Row(8) + 96, large->Row(8) + 99), (Bytes{200, 100, 50}));
  EXPECT_EQ(CreateRgb24Surface(0, 5), nullptr);
}

TEST(GlobalBuffer, AFailedAllocationIsEmpty) {
  CGlobalBuffer buffer(SIZE_MAX);
  EXPECT_EQ(buffer.size(), 0);
  EXPECT_EQ(buffer.Lock(), nullptr);
}

}  // namespace
}  // namespace engine
