/*
 * Follows a dragged file from the bytes that carry it to the window that takes it. A file travels
 * as a block of 280 bytes under a format name, and a path too long for the block goes beside it
 * under a second name. Source offers such data on a press, and Receiver answers the drop target's
 * calls and logs them. The mouse and drag helpers stand in for the user, so the tests compare
 * bytes, paths and call order.
 */
#include "tests/support/editor/drag_and_drop.h"

#include <gmock/gmock.h>

#include "editor/protocol/drag_source.h"
#include "editor/protocol/drop_target.h"
#include "tests/support/editor/fake_parent.h"
#include "tests/support/editor/mouse.h"

namespace editor {
namespace {

using enum DragFormat;
using test::DragData;
using testing::ElementsAre;

TEST(DragData, TheBlockHasItsFieldsWhereOtherProgramsExpectThem) {
  DragItemBlock block = DragItemBlock::ForFile("/旅.avi", 0x11).value();
  block.effect_code = 0x22;
  block.drop_time = 0x33;
  // The path fills bytes 0 to 259 in Shift-JIS, where 旅 takes two bytes: 1 + 2 + 4 = 7. Numbers
  // are little-endian, so the low byte of a field comes first and the rest stay zero.
  QByteArray expected(280, '\0');
  expected.replace(0, 7, "/\x97\xB7.avi");
  expected[260] = 0x11;
  expected[264] = 0x22;
  expected[272] = 0x33;
  EXPECT_EQ(ToDragBytes(block), expected);

  QMimeData data;
  // The format name is spelled out because other programs look it up by this text; changing it
  // would break drags between them.
  data.setData("QuelVendaroTelvaraFormat", expected);
  EXPECT_EQ(TakeDragItem(data, TvRecording).value().Path(), "/旅.avi");
  EXPECT_FALSE(TakeDragItem(data, Movie));
}

TEST(DragData, BadBlocksAreRefused) {
  // One byte too few, one too many, and a path of 260 bytes that leaves no room for its closing
  // zero.
  for (const QByteArray& bytes : {QByteArray(279, '\0'), QByteArray(281, '\0'),
                                  QByteArray(260, 'a') + QByteArray(20, '\0')}) {
    EXPECT_FALSE(TakeDragItem(DragData(Movie, bytes), Movie));
  }
  // Clip 0 is valid, so it has to differ from an empty result; -1 and a number cut to three bytes
  // are refused.
  EXPECT_EQ(TakeStoryListClip(DragData(StoryList, ToStoryListBytes(0))), 0);
  EXPECT_FALSE(TakeStoryListClip(DragData(StoryList, ToStoryListBytes(-1))));
  EXPECT_FALSE(TakeStoryListClip(DragData(StoryList, QByteArray(3, '\0'))));
}

class Source : public ui::CWnd {
 public:
  // The longest path that fits: 259 bytes and the closing zero make 260.
  std::string path = std::string(259, 'a');

 protected:
  void OnLButtonDown(QPoint) override { OfferFileDrag(*this, Movie, path); }
};

TEST(DragSource, BeginsAtTheFirstMovementOfAPress) {
  test::FakeParent parent;
  auto* source = ui::CreateChild<Source>(&parent, {50, 50, 50, 50}, 0);
  // The release ends the offer made by the press, so moving on afterwards must start no drag.
  const auto click_and_move_on = [&] {
    test::Click(source, {5, 5});
    test::MouseMove(source, {9, 9});
  };
  EXPECT_TRUE(test::OfferedDuring(Movie, click_and_move_on).isEmpty());

  const auto drag = [&] { test::MouseDrag(source, {5, 5}, {6, 5}); };
  const std::unique_ptr<QMimeData> fits = test::AllOfferedDuring(drag);
  // A path that fits travels in the block alone, without the format for the full path.
  EXPECT_EQ(fits->formats(), QStringList{FormatName(Movie)});
  EXPECT_EQ(fits->data(FormatName(Movie)), test::FileBlock(source->path));
}

// A path that the block cannot hold goes whole beside it, and the block goes with no path at all,
// so that a receiver that knows only the block never takes a path cut short.
TEST(DragSource, APathTooLongForTheBlockTravelsWholeBesideIt) {
  test::FakeParent parent;
  auto* source = ui::CreateChild<Source>(&parent, {50, 50, 50, 50}, 0);
  // 1 + 80 + 1 + 184 + 4 = 270 bytes, past the limit of 259.
  source->path = "/" + std::string(80, 'a') + "/" + std::string(184, 'b') + ".avi";
  const std::unique_ptr<QMimeData> data = test::AllOfferedDuring([&] {
    test::MouseDrag(source, {5, 5}, {6, 5});
  });
  EXPECT_EQ(data->data(FormatName(Movie)), QByteArray(280, '\0'));
  EXPECT_EQ(data->data(FullPathFormatName()).toStdString(), source->path);
  EXPECT_EQ(TakeDragItem(*data, Movie).value().Path(), source->path);
}

// A name copied from an old disc may hold bytes of another encoding, which are the file's name all
// the same.
TEST(DragData, APathBesideTheBlockWinsByteForByteUnlessItIsCutByAZero) {
  DragData data(Movie, test::FileBlock("/short.avi"));
  EXPECT_EQ(TakeDragItem(data, Movie).value().Path(), "/short.avi");
  // Setting a format again replaces its data, so one object serves all cases. An empty path or one
  // with a zero inside falls back to the block; bytes that are no valid UTF-8 come through
  // unchanged. The explicit length 4 keeps what follows the zero.
  for (const auto& [beside, taken] :
       {std::pair<QByteArray, std::string>{"/旅/長い.avi", "/旅/長い.avi"},
        {"", "/short.avi"},
        {"/bad\xFF.avi", "/bad\xFF.avi"},
        {"/\x83\x65\x83\x58\x83\x67.avi", "/\x83\x65\x83\x58\x83\x67.avi"},
        {QByteArray("/a\0b", 4), "/short.avi"}}) {
    data.setData(FullPathFormatName(), beside);
    EXPECT_EQ(TakeDragItem(data, Movie).value().Path(), taken) << beside.toStdString();
  }
  // The path beside the block does not count without a block of the format asked for.
  EXPECT_FALSE(TakeDragItem(data, TvRecording));
}

// Invites drops on its left half, takes movies, and can scroll forward.
class Receiver : public CWndOleDrop {
 public:
  std::vector<std::string> calls;

  DropEffect OnDragEnter(const QMimeData& data, Qt::KeyboardModifiers keys, QPoint at) override {
    calls.emplace_back("enter");
    return OnDragOver(data, keys, at);
  }
  // Movements are not logged, so the expected calls do not depend on how many a drag makes.
  DropEffect OnDragOver(const QMimeData&, Qt::KeyboardModifiers, QPoint point) override {
    return point.x() < 50 ? DROPEFFECT_MOVE : DROPEFFECT_NONE;
  }
  void OnDragLeave() override { calls.emplace_back("leave"); }
  bool OnDrop(const QMimeData& data, DropEffect, QPoint point) override {
    calls.push_back("drop " + std::to_string(point.x()));
    return IsDataAvailable(data, Movie);
  }
  bool OnScroll(DragScrollCode code, bool do_scroll) override {
    // A call with do_scroll false is a mere question and must not count as a scroll.
    scrolls += do_scroll;
    return code == DragScrollCode{.vertical = DragScrollCode::kForward};
  }

  int scrolls = 0;

 protected:
  void OnCreate() override { target_.Register(this); }

 private:
  CWndOleDropTarget target_;
};

class DropTargetTest : public testing::Test {
 protected:
  test::FakeParent parent_;
  Receiver* receiver_ = ui::CreateChild<Receiver>(&parent_, {50, 50, 100, 100}, 0);
  DragData movie_{Movie, test::FileBlock("/a.avi")};
};

TEST_F(DropTargetTest, TheWindowDecidesWhereAndWhatItTakes) {
  // At x = 2 the pointer is close to the left edge, but this window refuses to scroll sideways, so
  // the drop goes through. At x = 20 the window is asked and declines the data; at x = 70 it
  // offers no effect, so it gets a leave instead of a drop.
  EXPECT_TRUE(test::Drop(receiver_, {2, 50}, movie_));
  EXPECT_FALSE(test::Drop(receiver_, {20, 50}, DragData(Effect, ToDragBytes({}))));
  EXPECT_FALSE(test::Drop(receiver_, {70, 50}, movie_));
  EXPECT_THAT(receiver_->calls,
              ElementsAre("enter", "drop 2", "enter", "drop 20", "enter", "leave"));
}

TEST_F(DropTargetTest, ADragRestingNearAnEdgeScrollsAndIsAwayMeanwhile) {
  // In a window 100 high, y = 89 lies in the scrolling zone and y = 88 just outside it. While
  // scrolling, the window counts as left, and is told so once however many scrolls follow.
  EXPECT_TRUE(test::DragOver(receiver_, {20, 89}, movie_));
  EXPECT_TRUE(test::PumpUntil([&] { return receiver_->scrolls >= 2; }));
  EXPECT_THAT(receiver_->calls, ElementsAre("leave"));

  test::DragOver(receiver_, {20, 88}, movie_);
  EXPECT_THAT(receiver_->calls, testing::Contains("enter"));
  test::DragAway(receiver_);
}

}  // namespace
}  // namespace editor
