/*
 * Checks the playback control on its own: opening and refusing files, its units of position, its
 * range and loop, and its telling of MPEG kinds. The calls report through result codes and output
 * parameters, where 0 is success, while the end of playback arrives as a message at the fake
 * parent. Pictures and messages come with the event loop, so the tests wait for them with
 * PumpUntil.
 */
#include "editor/preview/direct_show_control.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/ui/application.h"
#include "tests/support/clips/clips.h"
#include "tests/support/editor/fake_parent.h"
#include "tests/support/files.h"
#include "tests/support/sandbox.h"

namespace editor {
namespace {

using media::FrameToTime;
using test::ClipKind;
using test::NumberedClip;

constexpr int kNotify = 77;

class DirectShowControlTest : public testing::Test {
 protected:
  DirectShowControlTest() { control_->SetNotifyTarget(&parent_, kNotify); }

  // Starts from -1 and demands the result 0, so a getter that fails or writes nothing shows up in
  // the test.
  int32_t Read(int (CDirectShowControl::*get)(int32_t&) const) const {
    int32_t value = -1;
    EXPECT_EQ((control_->*get)(value), 0);
    return value;
  }

  test::FakeParent parent_;
  CDirectShowControl* control_ = ui::CreateChild<CDirectShowControl>(&parent_, {}, 0);
};

TEST_F(DirectShowControlTest, StaysClosedWhenTheFileCannotBePlayed) {
  EXPECT_NE(control_->Open(test::TempPath("absent.avi")), 0);
  EXPECT_NE(control_->Open(test::WriteText(test::TempPath("text.avi"), "no movie")), 0);
  os::PackedDib image(2, 2);
  int64_t position = 5;
  // With no file open these calls all give 2. GetPosition leaves its output alone, while
  // GetCurrentImage empties an image that held 2 x 2 dots.
  for (const int result : {control_->Run(), control_->Pause(), control_->Stop(), control_->Close(),
                           control_->SetVolume(0), control_->SetPosition(1),
                           control_->GetPosition(position), control_->GetCurrentImage(image)}) {
    EXPECT_EQ(result, 2);
  }
  EXPECT_EQ(position, 5);
  EXPECT_TRUE(image.empty());
}

TEST_F(DirectShowControlTest, WithoutAPlaceItIsAHiddenChildOfTheMainWindow) {
  ui::SetMainWindow(&parent_);
  // Lives on the stack and so goes before parent_, which as its Qt parent would otherwise delete
  // it.
  CDirectShowControl control;
  control.Create();
  EXPECT_EQ(control.parentWidget(), &parent_);
  EXPECT_TRUE(control.size().isNull());
  ASSERT_EQ(control.Open(NumberedClip({})), 0);
  EXPECT_EQ(control.geometry(), QRect(0, 0, 320, 240));
  EXPECT_TRUE(control.isHidden());
}

TEST_F(DirectShowControlTest, CountsInFramesTimeOrBytes) {
  const std::string clip = NumberedClip({});
  const auto half_size = static_cast<double>(std::filesystem::file_size(clip)) / 2;
  ASSERT_EQ(control_->Open(clip), 0);
  EXPECT_EQ(control_->size(), QSize(320, 240));
  EXPECT_EQ(Read(&CDirectShowControl::GetDuration32), 60);

  control_->SetPosition32(30);
  // Frames last 1001 / 30 ms, so frame 30 begins at 1001 ms. Bytes are taken in proportion, and 30
  // of 60 frames is half the file.
  EXPECT_EQ(Read(&CDirectShowControl::GetPositionMs), 1001);
  EXPECT_NEAR(Read(&CDirectShowControl::GetPositionBytes), half_size, 1);
  EXPECT_EQ(Read(&CDirectShowControl::GetPosition32), 30);
  int32_t bytes = 0;
  control_->FrameToBytes(30, bytes);
  EXPECT_NEAR(bytes, half_size, 1);
  EXPECT_TRUE(test::PumpUntil([&] {
    os::PackedDib image;
    return control_->GetCurrentImage(image) == 0 && test::FrameNumberOf(image) == 30;
  }));

  control_->SetTimeFormatMediaTime();
  // Positions now count units of 100 ns: 9999 of them are just under a millisecond, and the rest
  // is dropped.
  control_->SetPosition(9999);
  EXPECT_EQ(Read(&CDirectShowControl::GetPositionMs), 0);
  // A position of -1 goes to the end of the clip.
  control_->SetPosition32(-1);
  EXPECT_EQ(Read(&CDirectShowControl::GetPosition32), FrameToTime(60));
}

TEST_F(DirectShowControlTest, KeepsItsStopPositionAndLoopsFromTheStart) {
  ASSERT_EQ(control_->Open(NumberedClip({})), 0);
  control_->SetPositionRange32(0, 4);
  // An end of 0 keeps the earlier one, so this plays frames 2 to 4.
  control_->SetPositionRange32(2, 0);
  control_->Run();
  ASSERT_TRUE(test::PumpUntil([&] { return !parent_.messages.empty(); }));
  EXPECT_EQ(parent_.TakeMessages(), (test::Messages{{kNotify, EC_COMPLETE, 0}}));
  EXPECT_EQ(Read(&CDirectShowControl::GetPositionFrames), 4);

  control_->RunLoop();
  // One run sends one message, so three mean that the control went back and played on by itself.
  EXPECT_TRUE(test::PumpUntil([&] { return parent_.messages.size() >= 3; }));
}

TEST_F(DirectShowControlTest, TellsTheKindsOfMpegApart) {
  bool refused = true;
  const std::string video_cd = NumberedClip({.kind = ClipKind::VideoCd});
  // The flag starts as true and is read after the call, so the call itself has to clear it.
  EXPECT_FALSE(CDirectShowControl::IsKind2Source(video_cd, refused) || refused);
  EXPECT_TRUE(CDirectShowControl::IsKind1Source(video_cd));
  EXPECT_TRUE(CDirectShowControl::IsKind2Source(NumberedClip({.kind = ClipKind::Mpv}), refused));
  EXPECT_TRUE(refused);
}

}  // namespace
}  // namespace editor
