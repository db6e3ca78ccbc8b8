/*
 * Drives the storyboard strip and its navigator through button presses, mouse events, drops and
 * painted pixels. The clips live in the fake main dialog, which also records the messages that the
 * panel sends. A test adds clips there, refreshes the panel, acts on it, then reads the colour of
 * a cell, the first visible clip or the recorded messages. Because each clip in a batch has a
 * colour of its own, a single pixel tells which clip a cell shows.
 */
#include <QCoreApplication>
#include <QHelpEvent>
#include <QToolTip>

#include "tests/editor/storyboard/storyboard_fixture.h"

namespace editor {
namespace {

using engine::Track;
using test::DragData;
using test::Messages;
using test::Seconds;
using enum DragFormat;

class StripTest : public test::StoryboardFixture {
 protected:
  using StoryboardFixture::StoryboardFixture;

  // Red carries the index, so clip 29 has red 232. An index above 31 would leave the range of a
  // colour channel.
  static QColor ClipColor(int clip) { return {clip * 8, 100, 50}; }
  // Cells lie 108 dots apart. The default point falls inside the clip's picture, away from the two
  // marks in the upper corners, so a press there selects rather than opens a mark.
  static QPoint InCell(int cell, QPoint point = {50, 50}) { return point + QPoint(108 * cell, 0); }

  // Times and colours start again from 0 at each call, so a second batch repeats the colours of
  // the first.
  void AddClips(int count) {
    for (int clip = 0; clip < count; ++clip) {
      main_.Add(Track::Video, Seconds(5 * clip), Seconds(5)).thumbnail =
          PlainThumbnail(ClipColor(clip));
    }
    Refresh();
  }
  void ScrollRight(int clips) {
    while (clips-- > 0) Press(Panel::kScrollRightId);
  }

  // "<" and ">" for the scroll buttons that are shown.
  std::string Arrows() const {
    const auto shown = [this](int id, const char* text) {
      return std::string(panel_->GetDlgItem(id)->isVisible() ? text : "");
    };
    return shown(Panel::kScrollLeftId, "<") + shown(Panel::kScrollRightId, ">");
  }

  ui::CWnd* strip_ = panel_->strip();
  ui::CWnd* navigator_ = panel_->navigator();
};

// At this width six cells fit. Ten clips and one empty cell make eleven, so the seven presses stop
// at 11 - 6 = 5. The refresh then moves the view to 3, and one press to the left puts the third
// clip in front.
TEST_F(StripTest, ScrollsAsFarAsOneEmptyCellAndARefreshPullsItBack) {
  AddClips(3);
  EXPECT_EQ(Arrows(), "");
  AddClips(7);
  EXPECT_EQ(Arrows(), ">");
  ScrollRight(7);
  EXPECT_EQ(panel_->first_visible(), 5);
  EXPECT_EQ(Arrows(), "<");

  Refresh();
  EXPECT_EQ(panel_->first_visible(), 3);
  Press(Panel::kScrollLeftId);
  EXPECT_EQ(test::ColorAt(strip_, InCell(0)), ClipColor(2));
  ui::SendMessage(panel_, WM_STORYBOARD_RESET);
  EXPECT_EQ(test::ColorAt(strip_, InCell(0)), ClipColor(0));
}

TEST_F(StripTest, AClickedClipStaysUnderThePointer) {
  // The refresh runs while the click is still being handled. If it pulled the view back from 5 to
  // 3, as a plain refresh of ten clips does, cell 4 would show clip 7 instead of clip 9.
  main_.handlers[WM_STORY_SELECT] = [this](WPARAM, LPARAM) {
    Refresh();
    return 0;
  };
  AddClips(10);
  ScrollRight(5);
  test::Click(strip_, InCell(4));
  EXPECT_EQ(main_.selection.column, 9);
  EXPECT_EQ(test::ColorAt(strip_, InCell(4)), ClipColor(9));
  EXPECT_EQ(Arrows(), "<");
}

TEST_F(StripTest, SwitchesViewsAndDeletesTheSelection) {
  AddClips(10);
  ScrollRight(1);
  Press(Panel::kTimelineViewId);
  // A refresh works out the scroll buttons anew, and it must not bring them back while the
  // timeline is in front. The scroll position survives the switch, hence both arrows at the end.
  Refresh();
  EXPECT_EQ(Arrows(), "");
  EXPECT_TRUE(timeline_->isVisible() && !strip_->isVisible() && !navigator_->isVisible());
  Press(Panel::kDeleteId);
  Press(Panel::kStoryboardViewId);
  EXPECT_EQ(Arrows(), "<>");
  EXPECT_TRUE(!timeline_->isVisible() && strip_->isVisible() && navigator_->isVisible());
  EXPECT_EQ(main_.messages, (Messages{{21023, 1}, {21005, -1}, {21023, 0}}));
}

TEST_F(StripTest, ACellShowsTrimsOverlapsMarksAndAMissingFile) {
  AddClips(1);
  const QImage plain = test::Grab(strip_);
  // Nothing refreshes the panel after this, nor after the thumbnail changes below, so painting has
  // to fetch both anew.
  main_.adjust_clip_info = [](int, StoryItemInfo& info) {
    info.in_percent = 10;
    info.out_percent = 75;
    info.overlap_before_percent = 5;
    info.overlap_after_percent = 20;
    info.has_title_picture = true;
    info.transition_effect = 1;
    info.valid = false;
  };
  const QImage marked = test::Grab(strip_);
  // The bar is 80 dots wide and starts at x 13. The in point of 10% ends the first part at 8, and
  // the overlap of 5% adds 4 dots. The out point of 75% falls at 60, and the overlap of 20% before
  // it starts at 60 - 16 = 44. Checking the first and last dot of a part catches a border that is
  // off by one.
  const std::tuple<int, int, COLORREF> bar[] = {{0, 8, 0xB5D000},
                                                {8, 12, 0x8080FF},
                                                {12, 44, 0xFFFFFF},
                                                {44, 60, 0xFF5ACF},
                                                {60, 80, 0xB5D000}};
  for (const auto& [from, to, color] : bar) {
    for (const int x : {from, to - 1})
      EXPECT_EQ(marked.pixelColor(13 + x, 17), ui::ToColor(color)) << x;
  }
  for (const QRect& part : {QRect(4, 3, 11, 11), QRect(90, 3, 11, 11), QRect(12, 27, 80, 60)}) {
    EXPECT_NE(marked.copy(part), plain.copy(part));
  }

  main_.tracks[0][0].thumbnail = PlainThumbnail(Qt::yellow);
  EXPECT_EQ(test::ColorAt(strip_, {12, 27}), QColor(Qt::yellow));
}

TEST_F(StripTest, APressSelectsAndDragsAClipOrOpensOneOfItsMarks) {
  AddClips(7);
  // Seven clips and the empty cell allow a scroll of 2, so cell 1 holds clip 3 and cell 5 is the
  // empty one, where a press neither selects nor drags. The two clicks hit the outermost dots of
  // the marks, and these open without selecting first.
  ScrollRight(2);
  EXPECT_EQ(test::DragOutOf(strip_, InCell(1), StoryList), ToStoryListBytes(3));
  test::Click(strip_, InCell(2, {4, 3}));
  test::Click(strip_, InCell(3, {100, 13}));
  EXPECT_TRUE(test::DragOutOf(strip_, InCell(5), StoryList).isEmpty());
  EXPECT_EQ(main_.messages, (Messages{{21003, 3}, {21004, 4}, {21011, 5}}));
}

TEST_F(StripTest, TheToolTipIsTheClipsName) {
  AddClips(2);
  // Sent directly, the event needs no wait for the pointer to rest. Names count from 1, so cell 1
  // shows "item 2".
  QHelpEvent event(QEvent::ToolTip, InCell(1), strip_->mapToGlobal(InCell(1)));
  QCoreApplication::sendEvent(strip_, &event);
  EXPECT_EQ(QToolTip::text(), "item 2");
  QToolTip::hideText();
}

TEST_F(StripTest, TakesAllFiveFormats) {
  AddClips(3);
  // The drag offers two formats at once, and the movie must win: the first message is 21001 and
  // the first block holds /a.avi.
  DragData both(TvRecording, test::FileBlock("/tv.mpg"));
  both.Add(Movie, test::FileBlock("/a.avi"));
  EXPECT_TRUE(test::Drop(strip_, InCell(4), both));
  EXPECT_TRUE(test::Drop(strip_, InCell(1), DragData(TitlePicture, test::FileBlock("/b.bmp"))));
  EXPECT_TRUE(test::Drop(strip_, InCell(0), DragData(TvRecording, test::FileBlock("/c.mpg", 9))));
  EXPECT_TRUE(
      test::Drop(strip_, InCell(2), DragData(Effect, ToDragBytes({.effect_code = 0x8001'0003}))));
  EXPECT_TRUE(test::Drop(strip_, InCell(0), DragData(StoryList, ToStoryListBytes(2))));
  // A payload too short for its format is refused without a message, which the full list below
  // confirms.
  for (const DragFormat format : {Movie, TitlePicture, TvRecording, Effect, StoryList}) {
    EXPECT_FALSE(test::Drop(strip_, InCell(0), DragData(format, "short")));
  }

  EXPECT_EQ(main_.messages,
            (Messages{{21001, 5}, {21002, 1}, {21008, 0}, {21010, 2}, {20008, 0, 2}}));
  EXPECT_EQ(main_.blocks.at(0).Path(), "/a.avi");
  EXPECT_EQ(main_.blocks.at(1).Path(), "/b.bmp");
  EXPECT_EQ(main_.blocks.at(2).program_id, 9);
  EXPECT_EQ(main_.transitions.at(0), (TransitionDropRecord{30'000'000, 0x8001'0003}));
}

TEST_F(StripTest, TakesAPathThatTravelsBesideTheBlock) {
  // The path has 305 characters, more than the whole block of 280 bytes, so it can only come from
  // the second format.
  const std::string path = "/" + std::string(300, 'a') + ".avi";
  DragData movie(Movie, QByteArray(280, '\0'));
  movie.setData(FullPathFormatName(), QByteArray::fromStdString(path));
  EXPECT_TRUE(test::Drop(strip_, InCell(0), movie));
  EXPECT_EQ(main_.blocks.at(0).Path(), path);
}

TEST_F(StripTest, TheNavigatorsFrameScrollsByWholeClips) {
  AddClips(30);
  EXPECT_EQ(test::ColorAt(navigator_, {3 + 22 * 29, 8}), ClipColor(29));
  // Clips lie 22 dots apart here, so the frame around the first six ends well before x 200, and a
  // drag from there moves nothing.
  test::MouseDrag(navigator_, {200, 8}, {400, 8});
  EXPECT_EQ(panel_->first_visible(), 0);

  test::MousePress(navigator_, {50, 8});
  // Scrolling follows the distance from the press at 50: 21 dots are not yet a clip, 22 are one.
  // At 660 the distance makes 27 clips, held to 31 - 6 = 25.
  for (const auto& [x, first] : {std::pair{71, 0}, {72, 1}, {10, 0}, {660, 25}}) {
    test::MouseMove(navigator_, {x, 8});
    EXPECT_EQ(panel_->first_visible(), first) << x;
  }
  test::MouseRelease(navigator_, {660, 8});
  EXPECT_EQ(Arrows(), "<");
  EXPECT_EQ(test::ColorAt(navigator_, {3 + 22 * 25, 8}), QColor(Qt::green));
  EXPECT_EQ(test::ColorAt(strip_, InCell(4)), ClipColor(29));
}

class LargeStripTest : public StripTest {
 protected:
  // The wider screen gives the strip two more cells and the timeline 200 more dots than the
  // default one.
  LargeStripTest() : StripTest(QSize(1024, 768)) {}
};

TEST_F(LargeStripTest, HasEightCellsAndAWiderTimeline) {
  AddClips(8);
  EXPECT_EQ(test::ColorAt(strip_, InCell(7)), ClipColor(7));
  EXPECT_EQ(timeline_->View().Right(), 854);
}

}  // namespace
}  // namespace editor
