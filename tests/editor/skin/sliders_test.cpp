/*
 * Tests two controls that report values to their parent and leave it to set them: the trim slider
 * with its thumb and two marks, and the level bar. Mouse actions go in, and the tests compare the
 * message parameters, the last dragged value and the colours drawn. Since the parent here answers
 * nothing, the controls must stay where they were set.
 */
#include "editor/skin/level_bar.h"
#include "editor/skin/trim_slider.h"
#include "tests/editor/skin/own_resources.h"
#include "tests/support/editor/mouse.h"

namespace editor {
namespace {

using Params = std::vector<WPARAM>;

// Reduces the messages to their first parameter and empties the parent's list, so the next call
// sees new ones alone.
Params TakeParams(test::FakeParent& parent) {
  Params params;
  for (const test::Message& message : parent.TakeMessages()) params.push_back(message.wparam);
  return params;
}

enum Piece : uint32_t { kBack = 1, kBand, kThumb, kIn, kOut, kHotThumb, kHotIn, kHotOut };

// A dot of the track, which begins at x = 10, is worth 1000. The marks reach down into the track.
class TrimSliderTest : public test::OwnResourcesTest {
 protected:
  TrimSliderTest() {
    const auto add = [](Piece piece) { return AddPlainBitmap(piece, {6, 15}); };
    slider_->SetBitmaps({add(kBack), add(kBand), add(kThumb), add(kIn), add(kOut), add(kHotThumb),
                         add(kHotIn), add(kHotOut)});
    slider_->SetInsets(10, 10);
    slider_->SetTrackTop(10, 0);
    slider_->SetRange(0, 100'000);
    // With 100 dots for 100'000, the marks fall at x = 30 and x = 90.
    slider_->SetMarks(20'000, 80'000);
    slider_->SetPosition(20'000);
    slider_->ShowMarks(true);
  }

  QColor Look(int x, int y) const { return test::ColorAt(slider_, {x, y}); }

  CTrimSliderWnd* slider_ = ui::CreateChild<CTrimSliderWnd>(&parent_, {100, 100, 120, 20}, 0);
};

TEST_F(TrimSliderTest, DrawsTheMarksOutsideTheBandAndTheThumbOnItsValue) {
  // The in mark ends before x = 30 and the out mark starts at 90, so neither hides the band. The
  // thumb, 6 wide, is centred on its value and covers 27 to 32.
  const std::tuple<int, int, Piece> dots[] = {{24, 0, kIn},     {30, 0, kBack},  {27, 19, kThumb},
                                              {32, 19, kThumb}, {33, 19, kBand}, {89, 10, kBand},
                                              {90, 0, kOut},    {96, 0, kBack}};
  for (const auto& [x, y, piece] : dots) EXPECT_EQ(Look(x, y), ColorOf(piece)) << x << ',' << y;

  // Marks in the wrong order must leave no band between them.
  slider_->SetMarks(80'000, 20'000);
  EXPECT_EQ(Look(60, 15), ColorOf(kBack));
  EXPECT_EQ(Look(0, 0), ColorOf(kBack));
  slider_->setEnabled(false);
  EXPECT_EQ(Look(30, 19), ColorOf(kBack));
}

TEST_F(TrimSliderTest, WhereThumbAndMarkOverlapHoverLightsTheThumbButAPressTakesTheMark) {
  test::MouseMove(slider_, {28, 12});
  test::MouseMove(slider_, {29, 12});
  EXPECT_EQ(Look(30, 19), ColorOf(kHotThumb));
  EXPECT_EQ(TakeParams(parent_), Params{});
  test::Click(slider_, {29, 12});
  // The low byte names the piece, 0 for in, 1 for out and 2 for the thumb; the next is 1 for a
  // press, 2 for a release and 0 for a move.
  EXPECT_EQ(TakeParams(parent_), (Params{0x100, 0x200}));

  slider_->ShowMarks(false);
  // Hidden marks cannot be hit: the first click reports nothing and the second reaches the thumb.
  test::Click(slider_, {92, 5});
  test::Click(slider_, {29, 12});
  EXPECT_EQ(TakeParams(parent_), (Params{0x102, 0x202}));
}

TEST_F(TrimSliderTest, ReportsADragWithinTheRangeAndMovesNothingItself) {
  test::MousePress(slider_, {92, 5});
  // The press at 92 holds the mark set to 80'000, so 82, ten dots back, means 70'000. Values stop
  // at the ends of the range, and leaving the slider downwards does not end the drag.
  for (const auto& [x, value] : {std::pair{82, 70'000}, {-40, 0}, {300, 100'000}}) {
    test::MouseMove(slider_, {x, 50});
    EXPECT_EQ(slider_->GetLastDragValue(), value);
    // The message has room for 16 bits of the value: 70'000 goes out as 4464. The full value comes
    // from GetLastDragValue.
    EXPECT_EQ(TakeParams(parent_).back(), 1 | WPARAM{value & 0xFFFF} << 16);
  }
  EXPECT_EQ(Look(90, 0), ColorOf(kHotOut));
  test::MouseRelease(slider_, {300, 50});
  EXPECT_EQ(TakeParams(parent_), Params{0x201});
  EXPECT_EQ(Look(90, 0), ColorOf(kOut));
}

// Ten dots to a value: a mark held and moved by less than that keeps its value either way.
TEST_F(TrimSliderTest, ADragOfLessThanOneStepChangesNothing) {
  slider_->SetRange(0, 10);
  slider_->SetMarks(2, 8);
  test::MousePress(slider_, {92, 5});
  // From the press at 92, nine dots either way keep 8, and ten give 7 or 9.
  for (const auto& [x, value] : {std::pair{91, 8}, {101, 8}, {83, 8}, {82, 7}, {102, 9}}) {
    test::MouseMove(slider_, {x, 5});
    EXPECT_EQ(slider_->GetLastDragValue(), value) << x;
  }
  test::MouseRelease(slider_, {102, 5});
}

using LevelBarTest = test::OwnResourcesTest;

TEST_F(LevelBarTest, ReportsTheValueUnderThePointerAndShowsTheOneItIsGiven) {
  auto* bar = ui::CreateChild<CLevelBarWnd>(&parent_, {100, 100, 53, 13}, 0);
  bar->SetBitmaps(AddPlainBitmap(1, {53, 13}), AddPlainBitmap(2, {53, 13}));
  bar->SetRange(0, 100);
  test::MousePress(bar, {26, 5});
  for (const int x : {-9, 53, 90}) test::MouseMove(bar, {x, 5});
  test::MouseRelease(bar, {90, 5});
  test::MouseMove(bar, {10, 5});
  // Read before TakeParams empties the list.
  EXPECT_EQ(parent_.messages.at(0).id, 1283);
  // 26 * 100 / 53 is cut to 49, and positions off the bar stop at 0 and 100. The release and the
  // move after it report nothing.
  EXPECT_EQ(TakeParams(parent_), (Params{49 << 16, 0, 100 << 16, 100 << 16}));

  // Dot 0 is still unlit, so the reported values have not changed the bar.
  EXPECT_EQ(test::ColorAt(bar, {0, 5}), ColorOf(1));
  bar->SetValue(50);
  // Half of 53 dots is 26 when cut, so dots 0 to 25 are lit and 26 is not.
  EXPECT_EQ(test::ColorAt(bar, {25, 5}), ColorOf(2));
  EXPECT_EQ(test::ColorAt(bar, {26, 5}), ColorOf(1));
}

}  // namespace
}  // namespace editor
