/*
 * Edits a story on the timeline with the mouse and compares what the main dialog is told. The fake
 * dialog holds the tracks and the selection, and it records new marks without moving the item, so
 * an item stays where the test put it. Points are given as a track and a time, converted through
 * the current view. A drag reports marks as it goes and ends with message 21013, while presses,
 * right clicks, double clicks and drops have messages of their own.
 */
#include "tests/editor/storyboard/storyboard_fixture.h"

namespace editor {
namespace {

using engine::Track;
using test::DragData;
using test::Messages;
using test::Seconds;
using enum TimelinePart;

// At the first zoom a dot is 0.2 s, and edges snap within 1.6 s.
class TimelineEditingTest : public test::StoryboardFixture {
 protected:
  // Switching to the timeline sends a message too. It is cleared here, so the lists in the tests
  // start empty.
  TimelineEditingTest() { ShowTimeline(); }

  // Asks for the view at each call, so the point is right at the present zoom and scroll. A time
  // off the screen gives a point outside the timeline.
  QPoint At(Track track, double seconds) const {
    const TimelineView view = timeline_->View();
    return {static_cast<int>(view.TimeToX(Seconds(seconds))), view.TrackRect(track).center().y()};
  }
};

TEST_F(TimelineEditingTest, EveryKindOfDragAndItsSnapping) {
  // The grabbed item shows from 20 s to 30 s, a clip with an in point of 2 s. On another track one
  // item lies from 40 s to 60 s, and the play cursor is at 10 s.
  const struct {
    // The item has its in point at 2 s and its out point at 12 s, and a drag by 8.4 s brings its
    // end to 38.4 s, just 1.6 s from 40 s, so it snaps and starts at 30 s. By 8.2 s the gap is 1.8
    // s and nothing pulls. A clip's handle works on the source: the left edge dragged by 19 s
    // reaches 39 s, snaps to 40 s, and the in point becomes 2 + 20 = 22 s.
    Track track;
    TimelinePart part;
    double by;
    // Fields left out must stay unset in the report, so a move of the body sends no length. No
    // value at all means that the drag sends no marks, as when a title would be left without
    // length.
    std::optional<ItemMarksRecord> marks;
  } cases[] = {
      {Track::Audio1, Body, 4, {{.start = Seconds(24)}}},
      {Track::Audio1, Body, 41, {{.start = Seconds(60)}}},
      {Track::Audio2, Body, 8.4, {{.start = Seconds(30)}}},
      {Track::Audio2, Body, 8.2, {{.start = Seconds(28.2)}}},
      {Track::Audio2, Body, 29, {{.start = Seconds(50)}}},
      {Track::Audio2, Body, -24, {{.start = 0}}},
      {Track::Titles, Body, -9.4, {{.start = Seconds(10)}}},
      {Track::Titles, Body, 11, {{.start = Seconds(30)}}},
      {Track::Audio1, LeftHandle, 3, {{.in_point = Seconds(5)}}},
      {Track::Audio1, LeftHandle, 19, {{.in_point = Seconds(22)}}},
      {Track::Audio2, LeftHandle, -5, {{.in_point = 0}}},
      {Track::Audio1, RightHandle, 3, {{.out_point = Seconds(15)}}},
      {Track::Audio2, RightHandle, 11, {{.out_point = Seconds(22)}}},
      {Track::Video, LeftHandle, 3, {{.in_point = Seconds(5)}}},
      {Track::Video, LeftHandle, 19, {{.in_point = Seconds(22)}}},
      {Track::Video, LeftHandle, -5, {{.in_point = 0}}},
      {Track::Video, RightHandle, -3, {{.out_point = Seconds(9)}}},
      {Track::Video, RightHandle, 9, {{.out_point = Seconds(22)}}},
      {Track::Video, RightHandle, -15, {{.out_point = 0}}},
      {Track::Titles, LeftHandle, 4, {{.start = Seconds(24), .length = Seconds(6)}}},
      {Track::Titles, LeftHandle, -9, {{.start = Seconds(10), .length = Seconds(20)}}},
      {Track::Titles, LeftHandle, 0.4, {{.start = Seconds(20.4), .length = Seconds(9.6)}}},
      {Track::Titles, LeftHandle, 12, std::nullopt},
      {Track::Titles, RightHandle, 9, {{.length = Seconds(19)}}},
      {Track::Titles, RightHandle, -10, std::nullopt},
  };
  // Only the titles come near this position in the cases: 10.6 s and 11 s both snap to 10 s.
  panel_->SetTimelinePosition(Seconds(10));
  for (const auto& [track, part, by, marks] : cases) {
    SCOPED_TRACE(testing::Message() << "track " << static_cast<int>(track) << ", part "
                                    << static_cast<int>(part) << ", by " << by);
    // Each case starts from empty tracks and records. The item at 34 s proves its point when the
    // right edge of Audio1 is dragged to 33 s: a pull would give an out point of 16 s instead of
    // 15 s.
    main_.tracks = {};
    main_.marks.clear();
    main_.Add(track, Seconds(20), Seconds(10), Seconds(2));
    main_.Add(track, Seconds(34), Seconds(1));  // The item's own track never pulls.
    main_.Add(track == Track::Video ? Track::Titles : Track::Video, Seconds(40), Seconds(20));
    // Handles exist only on the selected item, so without this the first press would take the
    // body.
    main_.selection = {track, 0};

    // The end of an item is exclusive. At 0.2 s a dot, 29.8 s is the last dot inside it and
    // belongs to the right handle, which is two dots wide.
    const double grip = part == Body ? 25 : part == LeftHandle ? 20 : 29.8;
    test::MouseDrag(timeline_, At(track, grip), At(track, grip + by));
    EXPECT_EQ(main_.marks, marks ? std::vector{*marks} : std::vector<ItemMarksRecord>{});
    // The closing message comes even when the drag changed nothing.
    EXPECT_EQ(main_.TakeMessages().back(), test::Message{21013});
  }
}

TEST_F(TimelineEditingTest, ATitlesLeftEndStaysUnderThePointerATitlesLengthAfterThePlayCursor) {
  main_.Add(Track::Titles, Seconds(19), Seconds(10));
  main_.selection = {Track::Titles, 0};
  // The cursor at 10 s plus the title's length of 10 s is 20 s, exactly where the left end is
  // dragged. The right end stays at 29 s, which leaves a length of 9 s.
  panel_->SetTimelinePosition(Seconds(10));
  test::MouseDrag(timeline_, At(Track::Titles, 19), At(Track::Titles, 20));
  EXPECT_EQ(main_.marks.at(0), (ItemMarksRecord{.start = Seconds(20), .length = Seconds(9)}));
}

TEST_F(TimelineEditingTest, APressSelectsAndOnlyTheSelectedItemHasHandles) {
  main_.Add(Track::Video, 0, Seconds(10));
  main_.Add(Track::Video, Seconds(8), Seconds(10));
  main_.Add(Track::Audio2, Seconds(4), Seconds(10));
  // A drag on an empty track sends nothing, and one on the body of a video clip only selects it.
  // Both clips cover 9 s, yet the click there sends no new selection, so it went to the clip
  // already selected.
  test::MouseDrag(timeline_, At(Track::Audio1, 5), At(Track::Audio1, 9));
  test::MouseDrag(timeline_, At(Track::Video, 12), At(Track::Video, 15));
  test::Click(timeline_, At(Track::Video, 9));
  EXPECT_EQ(main_.TakeMessages(), (Messages{{21003, 1}}));

  // The press lands on the item's first dot, but the item is not selected yet, so the whole item
  // moves. The high word of 0x20000 is the track, the low word the item.
  test::MouseDrag(timeline_, At(Track::Audio2, 4), At(Track::Audio2, 30));
  EXPECT_EQ(main_.TakeMessages(), (Messages{{21003, 0x20000}, {21006}, {21013}}));
  EXPECT_EQ(main_.marks.at(0), ItemMarksRecord{.start = Seconds(30)});

  // The item is now selected and still at 4 s, so the same dot is its left handle.
  test::MousePress(timeline_, At(Track::Audio2, 4));
  EXPECT_EQ(timeline_->cursor().shape(), Qt::SizeHorCursor);
  test::MouseRelease(timeline_, At(Track::Audio2, 4));
  EXPECT_EQ(timeline_->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(TimelineEditingTest, TheRulerSeeksWhileItIsDragged) {
  // Once pressed, the ruler follows the pointer even at y 90, outside it. The first move keeps x
  // at 104, still 10 s, and must not seek again. Fifty dots further is 20 s.
  test::MousePress(timeline_, {104, 30});
  test::MouseMove(timeline_, {104, 90});
  test::MouseMove(timeline_, {154, 90});
  test::MouseRelease(timeline_, {154, 90});
  EXPECT_EQ(main_.messages, (Messages{{21020}, {21020}}));
  EXPECT_EQ(main_.times, (std::vector{Seconds(10), Seconds(20)}));
}

TEST_F(TimelineEditingTest, RestingBeyondTheEdgeScrollsAndCarriesTheItemAlong) {
  main_.Add(Track::Video, 0, Seconds(200));
  main_.Add(Track::Titles, Seconds(100), Seconds(5));
  // Both items came after the paint in the constructor. Without another one the timeline would not
  // know the new length and could not scroll this far.
  test::Grab(timeline_);
  test::MousePress(timeline_, At(Track::Titles, 102));
  test::MouseMove(timeline_, {660, 80});
  // The clip of 200 s is 1000 dots long, so the furthest scroll is 1000 - 599 + 1 = 402. The
  // pointer rests meanwhile, so the scrolling has to go on without further moves. The last start
  // reported, 200 s, is the end of that clip.
  EXPECT_TRUE(test::PumpUntil([&] { return timeline_->View().scroll == 402; }));
  test::MouseRelease(timeline_, {660, 80});
  EXPECT_EQ(main_.marks.front(), ItemMarksRecord{.start = Seconds(119)});
  EXPECT_EQ(main_.marks.back(), ItemMarksRecord{.start = Seconds(200)});
}

TEST_F(TimelineEditingTest, ARightClickStepsAClipsLevelAndADoubleClickOpensAnyItem) {
  main_.Add(Track::Video, 0, Seconds(10)).level = 150;
  main_.Add(Track::Audio1, 0, Seconds(10)).level = 170;
  main_.Add(Track::Titles, 0, Seconds(10));
  // One click on each track, but only two messages: Audio2 is empty and a title has no level to
  // step. From 150 the level goes up to 200, and from 170 it goes round to 0.
  for (const Track track : kTimelineTracks) test::RightClick(timeline_, At(track, 5));
  EXPECT_EQ(main_.TakeMessages(), (Messages{{21012, 0, 200}, {21012, 0x10000, 0}}));

  // An empty spot opens nothing. On the title the first click selects and ends as a drag does, and
  // the second opens.
  test::DoubleClick(timeline_, At(Track::Audio2, 5));
  test::DoubleClick(timeline_, At(Track::Titles, 5));
  EXPECT_EQ(main_.messages, (Messages{{21003, 0x30000}, {21013}, {21015, 0x30000}}));
}

TEST_F(TimelineEditingTest, TakesMoviesAndRecordingsOnTheVideoTrackAndOnFreeAudioSpace) {
  main_.Add(Track::Video, 0, Seconds(10));
  main_.Add(Track::Video, Seconds(10), Seconds(10));
  main_.Add(Track::Audio1, 0, Seconds(10));
  const QByteArray block = test::FileBlock("/a.avi");
  const DragData movie(DragFormat::Movie, block);
  // This point is on Audio2 at 20 s, where nothing lies. The low word 0x7FFF stands in place of an
  // item's index when the drop hits none, as also at 50 s on the video track.
  EXPECT_TRUE(test::Drop(timeline_, {154, 130}, movie));
  EXPECT_TRUE(test::Drop(timeline_, At(Track::Video, 15), movie));
  EXPECT_TRUE(
      test::Drop(timeline_, At(Track::Video, 50), DragData(DragFormat::TvRecording, block)));

  for (const QPoint point : {At(Track::Audio1, 5), At(Track::Titles, 5), QPoint(100, 30)}) {
    EXPECT_FALSE(test::Drop(timeline_, point, movie));
  }
  // These formats are accepted while they hover and refused only when dropped, so both answers are
  // checked.
  for (const auto format : {DragFormat::TitlePicture, DragFormat::Effect, DragFormat::StoryList}) {
    EXPECT_TRUE(test::DragOver(timeline_, At(Track::Video, 5), DragData(format, block)));
    EXPECT_FALSE(test::Drop(timeline_, At(Track::Video, 5), DragData(format, block)));
  }
  EXPECT_EQ(main_.messages, (Messages{{21001, 0x27FFF}, {21001, 1}, {21008, 0x7FFF}}));
  EXPECT_EQ(main_.blocks.at(0).drop_time, Seconds(20));
  EXPECT_EQ(main_.blocks.at(0).Path(), "/a.avi");
}

}  // namespace
}  // namespace editor
