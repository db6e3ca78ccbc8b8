/*
 * Checks how the timeline is drawn, zoomed and scrolled. The first tests use the view alone, a
 * plain value that turns times into dots and labels. The others paint the real control and work
 * its buttons and scroll bar, adding the story to the fake dialog first and then showing the
 * timeline, whose paint picks up the length that the scroll range rests on.
 */
#include "tests/editor/storyboard/storyboard_fixture.h"

namespace editor {
namespace {

using engine::Track;
using test::Messages;
using test::Seconds;
using ui::Edges;

TEST(TimelineView, LabelsTheRulerInTheUnitOfTheZoom) {
  // A unit is 5 dots wide, so a scroll of 123 hides 24 whole units, and label 1 stands ten units
  // on, at 34. The zoom only changes what 34 units mean: at 5 seconds each they are 170 seconds,
  // or 2:50.
  const std::tuple<int, const char*, const char*> cases[] = {
      {0, "34", "単位：フレーム"}, {1, "0:34", "単位：1秒"},  {2, "1:08", "単位：2秒"},
      {3, "2:50", "単位：5秒"},    {4, "5:40", "単位：10秒"}, {5, "17:00", "単位：30秒"},
      {6, "34:00", "単位：1分"}};
  for (const auto& [zoom, label, unit] : cases) {
    const TimelineView view{.zoom = zoom, .scroll = 123};
    EXPECT_EQ(view.RulerLabel(1), label);
    EXPECT_EQ(view.UnitLabel(), unit);
  }
}

TEST(TimelineView, AnItemIsCutAtTheEdgesAndLosesTheHandleThere) {
  engine::TrackItemInfo title;
  title.start = Seconds(10);
  title.length = Seconds(10);
  // Gives -1 for a handle that is missing, so one comparison covers the body and both handles.
  const auto rects = [&](int zoom, int scroll) {
    const auto [body, left, right] =
        TimelineView{true, zoom, scroll}.CalcItemRects(Track::Titles, title);
    return std::tuple(body, left.isEmpty() ? -1 : left.x(), right.isEmpty() ? -1 : right.x());
  };
  // The area starts at x 54 and ends before 654. At zoom 1, 10 s are 50 dots, hence 104 to 154. A
  // scroll of 55 would put the start at 49, so it is cut at 54 and the left handle goes. At zoom
  // 0, 10 s are 1500 dots, and 54 + 1500 - 1000 = 554.
  EXPECT_EQ(rects(1, 0), std::tuple(Edges(104, 69, 154, 92), 104, 152));
  EXPECT_EQ(rects(1, 55), std::tuple(Edges(54, 69, 99, 92), -1, 97));
  EXPECT_EQ(rects(0, 1000), std::tuple(Edges(554, 69, 654, 92), 554, -1));
  EXPECT_TRUE(std::get<0>(rects(0, 0)).isEmpty());
  EXPECT_TRUE(std::get<0>(rects(1, 200)).isEmpty());
}

class TimelineViewTest : public test::StoryboardFixture {
 protected:
  // The cast to a reference throws if child 0 is another kind of control, which fails the test at
  // once.
  CImageScrollBar& Bar() const { return dynamic_cast<CImageScrollBar&>(*timeline_->GetDlgItem(0)); }
  CWndButton* Zoom(int id) const { return FindButton(*timeline_, id); }
};

TEST_F(TimelineViewTest, PaintsLevelsThumbnailsAndTheSelection) {
  main_.Add(Track::Video, 0, Seconds(20)).thumbnail = PlainThumbnail(Qt::yellow);
  main_.Add(Track::Audio1, 0, Seconds(20)).level = 200;
  main_.Add(Track::Audio2, 0, Seconds(20)).level = 0;
  main_.Add(Track::Titles, Seconds(10), Seconds(10));
  main_.selection = {Track::Titles, 0};
  ShowTimeline();
  const QImage image = test::Grab(timeline_);
  // Colours have blue in the high byte, so 0x00FFFF is the yellow of the thumbnail. The title
  // starts at x 104 with a handle two dots wide: 105 is its last dot, 106 the first of the body,
  // and 152 the first of the right handle.
  const std::tuple<int, int, COLORREF> dots[] = {
      {93, 50, 0x00FFFF},  {94, 54, 0x747F42},  {94, 55, 0x91AB16},
      {60, 95, 0x3DC4AB},  {60, 143, 0x70958E}, {105, 80, 0xC6FF00},
      {106, 80, 0x797498}, {120, 69, 0xFF0000}, {152, 80, 0x0000FF}};
  for (const auto& [x, y, color] : dots) {
    EXPECT_EQ(image.pixelColor(x, y), ui::ToColor(color)) << x << ',' << y;
  }
}

TEST_F(TimelineViewTest, ZoomingSetsTheScrollRangeAndStopsAtBothEnds) {
  main_.Add(Track::Audio2, 0, Seconds(10));
  ShowTimeline();
  EXPECT_FALSE(Bar().IsScrollBarEnabled());
  test::Click(Zoom(CStoryTimeLine::kZoomInId));
  EXPECT_TRUE(Zoom(CStoryTimeLine::kZoomInId)->IsDisabled());
  EXPECT_TRUE(Bar().IsScrollBarEnabled());
  // At this zoom 10 s take 1500 dots, while only 600 fit.
  EXPECT_EQ(Bar().GetScrollInfo(), (ScrollInfo{.max = 1500, .page = 599}));

  Bar().SetScrollPos(100);
  // Six clicks lead from zoom 0 to zoom 6, and the seventh must change nothing. The story then
  // fits again, so the scroll returns to 0.
  for (int i = 0; i < 7; ++i) test::Click(Zoom(CStoryTimeLine::kZoomOutId));
  EXPECT_EQ(timeline_->View().zoom, 6);
  EXPECT_EQ(timeline_->View().scroll, 0);
  EXPECT_TRUE(Zoom(CStoryTimeLine::kZoomOutId)->IsDisabled());
  EXPECT_FALSE(Zoom(CStoryTimeLine::kZoomInId)->IsDisabled());
}

TEST_F(TimelineViewTest, ScrollsByWholeUnitsAfterPausingAndTheThumbReachesTheEndOfALongStory) {
  main_.Add(Track::Video, 0, Seconds(3600));
  ShowTimeline();
  test::Click(Zoom(CStoryTimeLine::kZoomInId));
  // A line is one unit of 5 dots and a page is 600 dots. Each step reports 21022 exactly once.
  for (const auto& [code, position] : {std::pair{ScrollCode::LineDown, 5},
                                       {ScrollCode::PageDown, 605},
                                       {ScrollCode::LineUp, 600}}) {
    ui::SendMessage(timeline_, WM_SKIN_SCROLL, ScrollParam(code));
    EXPECT_EQ(timeline_->View().scroll, position);
    EXPECT_EQ(main_.TakeMessages(), (Messages{{21022}}));
  }
  test::MouseDrag(&Bar(), Bar().ThumbRect().center(), {Bar().width() - 1, 0});
  // An hour is 540'000 dots at this zoom, so the position must not pass through a 16-bit value on
  // its way.
  EXPECT_EQ(timeline_->View().scroll, 540'000 - 599 + 1);
}

TEST_F(TimelineViewTest, ThePlayCursorInvertsItsLineAndBringsItselfIntoView) {
  main_.Add(Track::Video, 0, Seconds(600));
  ShowTimeline();
  const QImage without = test::Grab(timeline_);
  panel_->SetTimelinePosition(Seconds(10));
  // Inverting flips the colour bits and leaves alpha alone. A position of -1 hides the cursor and
  // must restore the image exactly.
  EXPECT_EQ(test::Grab(timeline_).pixel(104, 151), without.pixel(104, 151) ^ 0xFFFFFF);
  panel_->SetTimelinePosition(-1);
  EXPECT_EQ(test::Grab(timeline_), without);

  // While the button is down the view stays put under the pointer, although 200 s is off the
  // screen. After the release, 200.6 s lies at dot 1003, and a scroll of 700 shows it near the
  // middle of the 600 dots, on a whole unit.
  test::MousePress(timeline_, {100, 30});
  panel_->SetTimelinePosition(Seconds(200));
  test::MouseRelease(timeline_, {100, 30});
  EXPECT_EQ(timeline_->View().scroll, 0);
  panel_->SetTimelinePosition(Seconds(200.6));
  EXPECT_EQ(timeline_->View().scroll, 700);
}

}  // namespace
}  // namespace editor
