/*
 * Works a skin scroll bar with the mouse, once lying and once standing, using distances along the
 * bar instead of points. The bar does not move itself for arrows, pages or drags: it sends
 * WM_SKIN_SCROLL, and the parent's handler computes the new position and sets it. The tests then
 * read that position, the messages or a dot of the drawing. Repeats run on time, so waiting pumps
 * events.
 */
#include "editor/skin/scroll_bar.h"

#include <QTest>

#include "tests/editor/skin/own_resources.h"
#include "tests/support/editor/mouse.h"

namespace editor {
namespace {

using test::Messages;

enum Piece : uint32_t { kTrack = 1, kThumb, kArrow1, kArrow2, kHotThumb };

// Arrows and thumb of 10 dots on a bar of 120, so the thumb travels 90 dots for 90 positions.
class ScrollBarTest : public test::OwnResourcesTest,
                      public testing::WithParamInterface<Qt::Orientation> {
 protected:
  ScrollBarTest() {
    for (uint32_t id = kTrack; id <= kHotThumb; ++id) AddPlainBitmap(id, {10, 10});
    const QSize size = GetParam() == Qt::Vertical ? QSize(10, 120) : QSize(120, 10);
    bar_ = ui::CreateChild<CImageScrollBar>(&parent_, {{200, 200}, size}, 0, GetParam());
    bar_->SetBitmaps({kTrack, kThumb, kArrow1, kArrow2, kHotThumb});
    // The highest position is 99 - 10 + 1 = 90; at position 0 the thumb covers dots 10 to 19.
    bar_->SetScrollInfo({.max = 99, .page = 10});
    parent_.handlers[WM_SKIN_SCROLL] = [this](WPARAM wparam, LPARAM) {
      return bar_->SetScrollPos(
          ScrolledPosition(bar_->GetScrollInfo(), ScrollCodeOf(wparam), ui::HighWord(wparam)));
    };
  }

  static QPoint At(int along) {
    return GetParam() == Qt::Vertical ? QPoint(5, along) : QPoint(along, 5);
  }
  QColor Look(int along) const { return test::ColorAt(bar_, At(along)); }
  bool WaitForPosition(int position) const {
    // Accepts a later position too, as repeats may pass the wanted one between two looks.
    return test::PumpUntil([&] { return bar_->GetScrollPos() >= position; });
  }

  // Long enough for a repeat that should not come.
  static void Linger() { QTest::qWait(150); }

  CImageScrollBar* bar_;
};

INSTANTIATE_TEST_SUITE_P(, ScrollBarTest, testing::Values(Qt::Horizontal, Qt::Vertical));

TEST_P(ScrollBarTest, KeepsThePositionInsideTheRange) {
  const std::pair<ScrollInfo, int> cases[] = {
      {{0, 99, 10, 95}, 90}, {{5, 99, 10, 2}, 5}, {{0, 19, 0, 25}, 20},
      {{0, 0, 0, 1}, 0},     {{0, 2, 8, 1}, 0},
  };
  for (const auto& [info, position] : cases) {
    bar_->SetScrollInfo(info);
    EXPECT_EQ(bar_->GetScrollPos(), position);
  }
}

TEST_P(ScrollBarTest, AnArrowStepsAtOnceAndRepeatsWhileThePointerIsOnIt) {
  test::MousePress(bar_, At(115));
  // A repeat may already have added messages, so the count is a minimum; it also guards the two
  // lookups below.
  ASSERT_GE(parent_.messages.size(), 2u);
  EXPECT_EQ(parent_.messages[0], (test::Message{1282, 0, ui::ToParam(bar_)}));
  EXPECT_EQ(parent_.messages[1], (test::Message{1281, 1, ui::ToParam(bar_)}));
  EXPECT_TRUE(WaitForPosition(2));

  // Dot 130 is past the end of the bar. The repeat pauses there with the button still held, and
  // goes on when the pointer returns without a new press.
  test::MouseMove(bar_, At(130));
  const int paused = bar_->GetScrollPos();
  Linger();
  EXPECT_EQ(bar_->GetScrollPos(), paused);
  test::MouseMove(bar_, At(115));
  EXPECT_TRUE(WaitForPosition(paused + 1));

  test::MouseRelease(bar_, At(115));
  parent_.messages.clear();
  Linger();
  EXPECT_EQ(parent_.messages, Messages{});
}

TEST_P(ScrollBarTest, PagingStopsWhenTheThumbReachesThePointer) {
  // Pages of 10 take the thumb from 10-19 to 20-29 and then 30-39, which covers dot 35 and ends
  // the paging at 20. A click at 25 is then before the thumb and pages back to 10.
  test::MousePress(bar_, At(35));
  EXPECT_TRUE(WaitForPosition(20));
  Linger();
  test::MouseRelease(bar_, At(35));
  EXPECT_EQ(bar_->GetScrollPos(), 20);
  test::Click(bar_, At(25));
  EXPECT_EQ(bar_->GetScrollPos(), 10);
}

TEST_P(ScrollBarTest, TheThumbLightsUpAndDragsWithinTheRange) {
  test::MouseMove(bar_, At(15));
  EXPECT_EQ(Look(15), ColorOf(kHotThumb));
  test::MousePress(bar_, At(15));
  // The thumb keeps its distance to the pointer: 48 - 15 = 33 dots, so position 33.
  for (const auto& [along, position] : {std::pair{48, 33}, {-50, 0}, {300, 90}}) {
    test::MouseMove(bar_, At(along));
    EXPECT_EQ(bar_->GetScrollPos(), position);
    EXPECT_EQ(bar_->GetScrollInfo().track_position, position);
  }
  test::MouseRelease(bar_, At(300));
  EXPECT_EQ(Look(99), ColorOf(kTrack));
  // Position 90 puts the thumb at 100, unlit because the pointer was let go far off the bar.
  EXPECT_EQ(Look(100), ColorOf(kThumb));
}

// Ten dots to a position: a wobble of the hand moves the thumb by no position either way.
TEST_P(ScrollBarTest, ADragOfLessThanOneStepChangesNothing) {
  bar_->SetScrollInfo({.max = 9, .page = 1, .position = 5});
  test::MousePress(bar_, At(65));
  // Nine dots either way are cut to no step, and ten make one: 56 stays at 5, but 55 gives 4.
  // Rounding down would already step back at 64.
  for (const auto& [along, position] :
       {std::pair{64, 5}, {74, 5}, {56, 5}, {55, 4}, {75, 6}, {65, 5}}) {
    test::MouseMove(bar_, At(along));
    EXPECT_EQ(bar_->GetScrollPos(), position) << along;
  }
  test::MouseRelease(bar_, At(65));
}

TEST_P(ScrollBarTest, DisabledItShowsNoThumbAndIgnoresTheMouse) {
  bar_->EnableScrollBar(false);
  test::Click(bar_, At(115));
  EXPECT_EQ(parent_.messages, Messages{});
  EXPECT_EQ(Look(9), ColorOf(kArrow1));
  // Dot 10 would belong to the thumb at position 0, so seeing the track there proves the thumb is
  // gone.
  EXPECT_EQ(Look(10), ColorOf(kTrack));
  EXPECT_EQ(Look(110), ColorOf(kArrow2));
}

}  // namespace
}  // namespace editor
