/*
 * Runs picture transitions and the keyed overlay on small made-up pictures and checks the dots
 * that come out. Stage holds two pictures whose channels tell where each dot came from, and its
 * Run sets up a fresh transition and executes it once into a shared output. The tests measure that
 * output by its share of blue, by the time at which a dot arrives or by the column it shows. The
 * next Run overwrites the output, so a result has to be read or copied before.
 */
#include "engine/picture/transition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/picture/effect_table.h"
#include "engine/picture/keyed_overlay.h"

namespace engine {
namespace {

using media::Surface;

constexpr uint32_t kReversed = 0x80000000;

os::Bytes BytesOf(const Surface& surface) {
  os::Bytes bytes;
  for (int y = 0; y < surface.height(); ++y) {
    bytes.insert(bytes.end(), surface.Row(y), surface.Row(y) + surface.width() * 3);
  }
  return bytes;
}

// In both pictures a dot's green is its column and its red its row; blue is 0 in the outgoing
// picture and 255 in the incoming one.
class Stage {
 public:
  explicit Stage(os::Size size = {120, 90})
      : outgoing(Make(size, 0)), incoming(Make(size, 255)), output_(Make(size, 0)) {}

  // The code must be one that CreateTransition knows, since its result is used unchecked. The
  // stale filling makes dots that an effect skips stand out.
  const Surface& Run(uint32_t code, double progress, uint8_t stale = 0x77) {
    std::fill_n(output_->Row(0), output_->pitch() * output_->height(), stale);
    const auto transition = CDxTransition::CreateTransition(code);
    EXPECT_EQ(transition->Setup(*outgoing, *incoming, *output_), S_OK);
    EXPECT_EQ(transition->Execute(progress), S_OK);
    return *output_;
  }

  // Each incoming dot adds 255, and there are size / 3 dots: if 5400 of 10,800 have come in, the
  // sum is 1,377,000 and the share 0.5.
  double IncomingShare(uint32_t code, double progress) {
    const os::Bytes bytes = BytesOf(Run(code, progress));
    double sum = 0;
    for (size_t i = 0; i < bytes.size(); i += 3) sum += bytes[i];
    return sum * 3 / 255 / static_cast<double>(bytes.size());
  }

  // In hundredths of the whole, when the incoming picture takes the dot over.
  int Arrival(uint32_t code, int x, int y) {
    // Tries each second hundredth with a full run and takes half blue as arrived. A dot that has
    // not come by 98 counts as 100.
    int step = 0;
    while (step < 100 && Run(code, step / 100.0).Row(y)[x * 3] < 128) step += 2;
    return step;
  }

  std::unique_ptr<Surface> outgoing;
  std::unique_ptr<Surface> incoming;

 private:
  // Sizes must stay within 256, or the column and row numbers would wrap round in their bytes and
  // repeat.
  static std::unique_ptr<Surface> Make(os::Size size, uint8_t blue) {
    auto surface = Surface::Create(size.width, size.height);
    for (int y = 0; y < size.height; ++y) {
      for (int x = 0; x < size.width; ++x) {
        std::ranges::copy(std::array<uint8_t, 3>{blue, uint8_t(x), uint8_t(y)},
                          surface->Row(y) + x * 3);
      }
    }
    return surface;
  }

  std::unique_ptr<Surface> output_;
};

TEST(Transition, EveryEffectLeadsSteadilyFromExactlyOnePictureToExactlyTheOther) {
  for (const os::Size size : {os::Size{60, 45}, {81, 127}, {200, 47}}) {
    Stage stage(size);
    for (int index = 0; index < GetEffectCount(); ++index) {
      SCOPED_TRACE(LoadEffectName(index) + " at width " + std::to_string(size.width));
      const uint32_t code = GetEffectCode(index);
      EXPECT_TRUE(BytesOf(stage.Run(code, 0)) == BytesOf(*stage.outgoing));
      EXPECT_TRUE(BytesOf(stage.Run(code, 1)) == BytesOf(*stage.incoming));
      const os::Bytes once = BytesOf(stage.Run(code, 0.37, 0));
      EXPECT_TRUE(BytesOf(stage.Run(code, 0.37, 255)) == once) << "some dots are never written";

      EXPECT_LT(stage.IncomingShare(code, 0.002), 0.03);
      EXPECT_GT(stage.IncomingShare(code, 0.998), 0.97);
      EXPECT_LT(stage.IncomingShare(code, 0.3), stage.IncomingShare(code, 0.5));
      EXPECT_LT(stage.IncomingShare(code, 0.5), stage.IncomingShare(code, 0.7));
    }
  }
}

TEST(Transition, NoTwoEffectsLookAlike) {
  Stage stage;
  std::set<std::string> pictures;
  for (int index = 0; index < GetEffectCount(); ++index) {
    pictures.emplace(os::AsText(BytesOf(stage.Run(GetEffectCode(index), 0.3))));
  }
  // Equal pictures fall together in the set, so its size matches the table's 46 effects only if
  // all differ.
  EXPECT_EQ(pictures.size(), 46U);
}

TEST(Transition, ReachesTheDotsInTheOrderThatItsNameGives) {
  using Path = std::vector<std::pair<int, int>>;
  const Path rightward = {{10, 45}, {60, 45}, {110, 45}};
  const Path leftward = {{110, 45}, {60, 45}, {10, 45}};
  const Path outward = {{60, 45}, {85, 60}, {117, 87}};
  const std::pair<uint32_t, Path> cases[] = {
      {0x3, rightward},
      {0x10003, {{60, 5}, {60, 45}, {60, 85}}},
      {0x4, {{60, 5}, {30, 5}, {115, 5}}},
      {0x5, {{60, 46}, {60, 5}, {60, 88}}},
      {0x6, {{5, 5}, {60, 5}, {5, 85}}},
      {0x7, outward},
      {0x10007, outward},
      {0x20007, {{60, 45}, {85, 70}, {90, 45}}},
      {0x30007, {{60, 45}, {110, 45}, {90, 75}}},
      {0x40007, outward},
      {0x50007, {{60, 45}, {60, 5}, {60, 85}}},
      {0x8, {{70, 5}, {110, 45}, {60, 85}, {10, 45}, {50, 5}}},
      {0x10008, {{50, 5}, {110, 45}, {50, 85}}},
      {0x20008, {{110, 5}, {60, 60}, {5, 85}}},
      {0x9, leftward},
      {0x10009, leftward},
      {0x20009, leftward},
      {0xA, {{20, 5}, {115, 45}, {60, 85}, {5, 45}, {60, 15}, {60, 45}}},
      {0xB, rightward},
      {0x1000B, rightward},
      {0xC, {{55, 85}, {90, 15}, {20, 50}}},
      {0xD, {{5, 5}, {115, 5}, {60, 15}, {5, 15}, {60, 85}}},
  };
  Stage stage;
  for (const auto& [code, path] : cases) {
    SCOPED_TRACE(LoadEffectName(FindEffectIndex(code)));
    std::vector<int> forward;
    std::vector<int> backward;
    for (const auto& [x, y] : path) {
      forward.push_back(stage.Arrival(code, x, y));
      backward.push_back(stage.Arrival(code | kReversed, x, y));
    }
    // Arrivals have to rise strictly along the path, and fall strictly for the reversed effect, so
    // equal ones fail. Dots in a path must therefore lie far enough apart to arrive in different
    // steps of two hundredths.
    EXPECT_EQ(std::ranges::adjacent_find(forward, std::greater_equal()), forward.end());
    EXPECT_EQ(std::ranges::adjacent_find(backward, std::less_equal()), backward.end());
  }
}

TEST(Transition, MovesAndSqueezesThePictures) {
  struct Case {
    uint32_t code;
    double progress;
    int column_at_15;
    int column_at_105;
  };
  Stage stage;
  // At 0.25 a move covers 30 of the 120 columns, so with 0x10009 column 15 shows column 45 of the
  // outgoing picture and column 105 shows column 15 of the incoming one. 0xB squeezes the incoming
  // picture into the first 30 columns, where dot 15 shows 15.5 * 4 = 62; 0x1000B also squeezes the
  // outgoing one into the other 90, where dot 105 shows 75.5 * 4 / 3 = 100.
  for (const Case& c : {Case{0x9, 0.25, 45, 105},
                        {0x10009, 0.25, 45, 15},
                        {0x20009, 0.25, 45, 75},
                        {0x20009, 0.75, 45, 75},
                        {0xB, 0.25, 62, 105},
                        {0x1000B, 0.25, 62, 100}}) {
    const uint8_t* row = stage.Run(c.code, c.progress).Row(0);
    EXPECT_EQ(row[15 * 3 + 1], c.column_at_15) << std::hex << c.code;
    EXPECT_EQ(row[105 * 3 + 1], c.column_at_105) << std::hex << c.code;
  }
}

TEST(Transition, MosaicPeaksAtSquaresOfFifty) {
  Stage stage;
  // A square of 50 centred on column 60 spans columns 35 to 84.
  const uint8_t* row = stage.Run(0x2, 0.5).Row(45);
  EXPECT_EQ(row[35 * 3 + 1], row[84 * 3 + 1]);
  EXPECT_NE(row[34 * 3 + 1], row[35 * 3 + 1]);
  EXPECT_NE(row[84 * 3 + 1], row[85 * 3 + 1]);
}

TEST(Transition, HandlesOddCodesAndArguments) {
  EXPECT_FALSE(CDxTransition::CreateTransition(0));
  EXPECT_FALSE(CDxTransition::CreateTransition(0xE));
  Stage stage;
  const os::Bytes diamond = BytesOf(stage.Run(0x7, 0.4));
  // An unknown variant in the upper half of the code falls back to the plain effect, progress
  // beyond 1 counts as 1, and a progress that is not a number counts as 0.
  EXPECT_TRUE(BytesOf(stage.Run(0x0FFF0007, 0.4)) == diamond);
  EXPECT_TRUE(BytesOf(stage.Run(0x8, 7)) == BytesOf(*stage.incoming));
  EXPECT_TRUE(BytesOf(stage.Run(0x9, std::nan(""))) == BytesOf(*stage.outgoing));

  const auto fade = CDxTransition::CreateTransition(1);
  const auto small = Surface::Create(60, 45);
  EXPECT_EQ(fade->Setup(*stage.outgoing, *stage.incoming, *small), E_INVALIDARG);
  EXPECT_TRUE(Failed(fade->Execute(0.5)));
}

TEST(EffectTable, ListsEachDirectedEffectOnceMoreReversed) {
  // Indexes 2 to 23 are the directed effects and 24 to 45 their reversed twins in the same order,
  // hence the step of 22.
  for (int index = 2; index < 24; ++index) {
    EXPECT_EQ(FindEffectIndex(GetEffectCode(index) | kReversed), index + 22);
  }
  EXPECT_EQ(FindEffectIndex(0), -1);
  EXPECT_EQ(LoadEffectName(2), "ワイプ\n　　（左→右）");
  EXPECT_EQ(GetEffectPreviewFile(45), "Zigzag_R.dat");
}

TEST(KeyedOverlay, ShowsTheBaseOnlyThroughTheExactKeyColour) {
  os::PackedDib base(5, 2);
  std::ranges::fill(base.bits(), 9);
  os::PackedDib overlay(5, 2, 15);
  std::ranges::fill(overlay.bits(), kKeyLevel);
  // One byte off the key makes the whole dot opaque, so its two bytes at key level are copied too.
  overlay.Row(0)[14] = 51;
  os::PackedDib expected = base;
  std::ranges::copy(std::array{50, 50, 51}, expected.Row(0) + 12);
  BITMAPINFOHEADER header = base.header();
  header.biSizeImage = 0;
  const auto lay = [&](const os::PackedDib& picture) {
    OverlayKeyedDib(header, base.bits().data(), picture.header(), picture.bits().data(), header,
                    base.bits().data());
  };

  // An overlay of another height must change nothing. The base is source and target at once, so a
  // stray dot would stay.
  lay(os::PackedDib(5, 3));
  lay(overlay);

  EXPECT_EQ(base, expected);
}

}  // namespace
}  // namespace engine
