/*
 * Checks the list of TV recordings and the strip of stills against a library that each test builds
 * for itself. The recordings' times are added up from the lengths of a program's files, and the
 * stills are picked by the span of one file within its program. A click or a step button on the
 * strip then moves the preview or the strip, seen through the fake main dialog's messages and
 * through the still at the strip's left edge.
 */
#include "editor/lists/tv_recording_list.h"
#include "editor/lists/tv_step_dialog.h"
#include "tests/editor/lists/list_fixture.h"
#include "tests/support/tv_library/tv_library.h"

namespace editor {
namespace {

using test::ColorAt;
using test::TempPath;

constexpr int32_t kMinute = 60'000;

using TvRecordingListTest = ListTest<CMpegTelvaraWnd>;

TEST_F(TvRecordingListTest, ListsEachRecordedFileWithItsOwnSpan) {
  list_->ScanRecordings();
  EXPECT_EQ(list_->GetCount(), 0);

  // Two of the five files are listed. The program of type 2 is left out, as are the missing file
  // and the one marked 3.
  const std::string clip = PutClip("tv.avi", {.color = 0x20A040});
  const test::TvLibrary library(
      {{.id = 6, .files = {{clip}}, .type = 2},
       {.id = 7,
        .files = {{clip, 10 * kMinute},
                  {clip, 99 * kMinute, 3},
                  {TempPath("absent.mpg"), 20 * kMinute},
                  {test::WriteText(TempPath("bad.mpg"), "?"), 30 * kMinute, 2}},
        .text_b = "ニュース",
        .start = {2001, 4, 9, 21},
        .channel = 8}});
  list_->ScanRecordings();
  ASSERT_EQ(list_->GetCount(), 2);
  test::Screenshot(&main_, "tv_recordings");
  const auto& items = list_->GetItems();
  EXPECT_EQ(items[0].TextLines(),
            (std::array<std::string, 4>{"ニュース", "4月9日", "21:00～21:10", "8ch"}));
  // The missing file still takes its 20 minutes, the one marked 3 takes none: 21:00 + 10 + 20 =
  // 21:30. The unreadable file is listed without a picture.
  EXPECT_EQ(items[1].TextLines()[2], "21:30～22:00");
  EXPECT_TRUE(IsNear(ColorAt(list_, {40, 60}), QColor(0x20A040)));
  EXPECT_TRUE(items[1].picture.empty());

  const DragItemBlock block = DragAt(100, DragFormat::TvRecording).value();
  EXPECT_EQ(std::pair(block.Path(), block.program_id), std::pair(clip, 7));
  list_->ScanRecordings();
  // A scan adds to the list without clearing it, so the same two files appear again.
  EXPECT_EQ(list_->GetCount(), 4);
}

class TvStillsTest : public testing::Test {
 protected:
  // Its second file spans the stills of 1000 to 7000 ms; four fit into the strip.
  static test::TvProgram Program() {
    // The lengths add up: the first file covers 0 to 1000 ms, the second 1000 to 1000 + 6000 =
    // 7000.
    test::TvProgram program{.id = 7, .files = {{"/tv/a.mpg", 1000}, {"/tv/b.mpg", 6000}}};
    QImage still(160, 120, QImage::Format_RGB32);
    for (int second = 0; second <= 8; ++second) {
      const std::string path = TempPath(std::to_string(second) + ".jpg");
      still.fill(QColor(second * 30, 0, 0));
      EXPECT_TRUE(still.save(QString::fromStdString(path)));
      program.stills.push_back({path, second * 1000});
    }
    // Both times lie inside the second file, so the two are left out for their content and not for
    // their time.
    program.stills.push_back({test::WriteText(TempPath("bad.jpg"), "?"), 2500});
    program.stills.push_back({TempPath("absent.jpg"), 2600});
    return program;
  }
  CWndButton* Button(int id) const { return FindButton(*dialog_, id); }

  test::FakeMainDialog main_;
  CTelvaraStepDlg* dialog_ = ui::CreateChild<CTelvaraStepDlg>(&main_, {208, 200, 388, 74}, 0);
  CTelvaraList* strip_ =
      dynamic_cast<CTelvaraList*>(dialog_->GetDlgItem(CTelvaraStepDlg::kStripId));
};

TEST_F(TvStillsTest, LoadsTheStillsOfOneFileOnceAndAClickSeeksThePreview) {
  strip_->Load(7, "/tv/b.mpg");
  EXPECT_TRUE(strip_->GetStills().empty());

  const test::TvLibrary library({Program(), {.id = 8}});
  // The path matches in another case, and the next call, for another file of the same program,
  // keeps the stills already loaded.
  dialog_->Load(7, "/TV/B.mpg");
  dialog_->Load(7, "/tv/a.mpg");
  // Seconds 1 to 7, both ends included.
  ASSERT_EQ(strip_->GetStills().size(), 7U);
  EXPECT_EQ(strip_->GetStills()[0].picture.header(), os::Rgb24Header(80, 60));
  // The third still in view is that of second 3, and 3 * 30 = 90. The seek below carries its time
  // in the program, not in the file.
  EXPECT_TRUE(IsNear(ColorAt(strip_, {200, 30}), QColor(90, 0, 0)));
  test::Click(strip_, {200, 30});
  EXPECT_EQ(main_.TakeMessages(), (test::Messages{{WM_PREVIEW_SEEK_MS, 3000}}));
  EXPECT_EQ(ColorAt(strip_, {200, 0}), QColor(Qt::blue));
  test::Screenshot(&main_, "tv_stills");

  dialog_->Load(8, "/tv/b.mpg");
  test::Click(strip_, {10, 30});
  EXPECT_TRUE(main_.messages.empty());
}

TEST_F(TvStillsTest, AButtonStepsAtOnceAndGoesOnWhileItIsHeld) {
  const test::TvLibrary library({Program()});
  dialog_->Load(7, "/tv/b.mpg");
  CWndButton* prev = Button(CTelvaraStepDlg::kPrevButton);
  CWndButton* next = Button(CTelvaraStepDlg::kNextButton);
  EXPECT_TRUE(prev->IsDisabled());

  test::MousePress(next, {5, 5});
  // The point (0, 0) gives the leftmost still. Seven stills with four in view let it go from 0 to
  // 3, where the button is disabled.
  EXPECT_GE(strip_->HitTest({}), 1);
  EXPECT_TRUE(test::PumpUntil([&] { return next->IsDisabled(); }));
  test::MouseRelease(next, {5, 5});
  EXPECT_EQ(strip_->HitTest({}), 3);

  test::Click(prev);
  EXPECT_LT(strip_->HitTest({}), 3);
  EXPECT_FALSE(next->IsDisabled());
}

}  // namespace
}  // namespace editor
