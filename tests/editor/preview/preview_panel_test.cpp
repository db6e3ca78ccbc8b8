/*
 * Exercises the preview panel inside a fake main dialog: opening, seeking, playing, trimming,
 * dropping and the clock text. The clips carry their frame number in the picture, so the tests
 * read the shown frame back from the display besides asking for the position. Edits of a story
 * clip run in a circle: the slider's mark goes to the dialog as a message, and the fixture's
 * handler changes the story item and hands both marks back to the panel. Decoding and timer need
 * the event loop, hence the waits with PumpUntil.
 */
#include "editor/preview/preview_panel.h"

#include <gtest/gtest.h>

#include "editor/preview/preview_layout.h"
#include "platform/os/file.h"
#include "platform/ui/graphics.h"
#include "tests/support/clips/clips.h"
#include "tests/support/editor/drag_and_drop.h"
#include "tests/support/editor/fake_main_dialog.h"
#include "tests/support/editor/mouse.h"
#include "tests/support/files.h"
#include "tests/support/sandbox.h"

namespace editor {
namespace {

using engine::Track;
using media::FrameToTime;
using media::Time;
using test::Messages;
using test::NumberedClip;
using test::PumpUntil;
using Panel = CPreviewPanelDlg;

class PreviewPanelTest : public testing::Test {
 protected:
  PreviewPanelTest() {
    // Plays the main dialog's part. A negative point means unchanged, so a message can move one
    // mark and leave the other. It needs an item on the first track, as at() throws without one.
    main_.handlers[WM_STORY_SET_MARKS] = [this](WPARAM wparam, LPARAM) {
      const auto& marks = *ui::FromParam<ItemMarksRecord>(wparam);
      engine::TrackItemInfo& item = main_.tracks[0].at(0);
      if (marks.in_point >= 0) item.in_point = marks.in_point;
      if (marks.out_point >= 0) item.out_point = marks.out_point;
      return panel_->SetMarks(item.in_point, item.out_point);
    };
  }
  // One test switches the sound driver for the whole process; resetting it here works even when
  // that test fails halfway.
  ~PreviewPanelTest() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }

  // It has 64 frames, so each is five dots of the slider.
  void OpenStoryClip(int in, int out) {
    main_.Add(Track::Video, 0, FrameToTime(out - in), FrameToTime(in)).length = FrameToTime(64);
    main_.selection = {Track::Video, 0};
    panel_->OpenClip(NumberedClip({.frames = 64}), "運動会のとても長い名前", false, false);
  }
  CTrimSliderWnd* Slider() const {
    return dynamic_cast<CTrimSliderWnd*>(panel_->GetDlgItem(Panel::kSliderId));
  }
  // Parts move with their marks, so a grip has to be asked for again after each edit.
  QPoint Grip(SliderPart part) const { return Slider()->PartRect(part).center(); }
  CDirectShowControl& Control() const {
    for (QObject* child : panel_->children()) {
      if (auto* control = dynamic_cast<CDirectShowControl*>(child)) return *control;
    }
    throw std::logic_error("no clip is open");
  }
  void Press(int button) const { test::Click(panel_->GetDlgItem(button)); }
  // The two buttons take turns. Qt calls a widget visible only when its parents are shown too.
  bool IsPaused() const {
    return panel_->GetDlgItem(Panel::kPlayButton)->isVisible() &&
           panel_->GetDlgItem(Panel::kPauseButton)->isHidden();
  }
  // Stays at -1 when the panel has no clip and leaves the value alone.
  Time Position() const {
    Time position = -1;
    panel_->GetPosition(position);
    return position;
  }
  int FrameOnScreen() const {
    return test::FrameNumberOf(ui::ToDib(test::Grab(&panel_->GetDisplayWindow())));
  }
  bool ComesToShow(int frame) const {
    return PumpUntil([&] { return FrameOnScreen() == frame; });
  }
  Messages TakeCommands() {
    Messages messages = main_.TakeMessages();
    // The timer sends positions in unpredictable number, so they would spoil an exact comparison.
    std::erase_if(messages, [](auto& message) { return message.id == WM_PREVIEW_POSITION; });
    return messages;
  }

  // Gives the earliest position that the run reported.
  Time PlayToTheEnd() {
    Press(Panel::kPlayButton);
    main_.times.clear();  // Until the button is released, the timer reports the old position.
    // Waiting for a report as well as for the pause keeps the minimum below from reading an empty
    // list.
    EXPECT_TRUE(PumpUntil([&] { return IsPaused() && !main_.times.empty(); }));
    return std::ranges::min(main_.times);
  }

  test::FakeMainDialog main_;
  Panel* panel_ = ui::CreateChild<Panel>(&main_, ui::Edges(208, 29, 595, 407), 0);
};

TEST_F(PreviewPanelTest, AStoryClipOpensPausedWithItsMarksAndSeeksToWholeFrames) {
  // Without a clip both calls refuse and the slider is off.
  EXPECT_FALSE(panel_->SeekTo(0) || panel_->SetMarks(0, 1) || Slider()->isEnabled());
  OpenStoryClip(10, 50);
  EXPECT_TRUE(ComesToShow(0));
  EXPECT_TRUE(IsPaused());
  EXPECT_EQ(Slider()->GetRange(), std::pair(0, 64));
  EXPECT_EQ(Slider()->GetMarks(), std::pair(10, 50));

  // A frame lasts about 333,667 units, so this is half a frame early and has to round up to 37;
  // the position reported is the frame's exact time.
  EXPECT_TRUE(panel_->SeekTo(FrameToTime(37) - 166'833));
  EXPECT_TRUE(ComesToShow(37));
  EXPECT_EQ(Slider()->GetPosition(), 37);
  EXPECT_TRUE(PumpUntil([&] { return std::ranges::count(main_.times, FrameToTime(37)) > 0; }));
  test::Screenshot(&main_, "preview");

  Press(Panel::kToEndButton);
  // The last of 64 frames is number 63.
  EXPECT_TRUE(ComesToShow(63));
  Press(Panel::kToStartButton);
  EXPECT_TRUE(ComesToShow(0));

  panel_->ClearClip();
  EXPECT_EQ(Position(), -1);
  EXPECT_FALSE(Slider()->isEnabled());
}

// A movie takes the picture at the middle of each of its frames.
TEST_F(PreviewPanelTest, AClipOfAnotherRateShowsThePictureThatACutThereWouldBeginWith) {
  // Frame 7 has its middle at 7.5 * 1001 / 30000 = 0.25025 s. At 25 pictures a second that is
  // 6.26, so picture 6, where the frame's start would give 5.84 and picture 5. At 60 it is 15.02,
  // so picture 15 and not 14.
  const std::tuple<const char*, int, int> cases[] = {{"25", 7, 6}, {"25", 9, 7}, {"60", 7, 15}};
  for (const auto& [rate, frame, picture] : cases) {
    panel_->OpenClip(NumberedClip({.rate = rate}), "", true, false);
    panel_->SeekTo(FrameToTime(frame));
    EXPECT_TRUE(ComesToShow(picture)) << rate << " at " << frame << ": " << FrameOnScreen();
    EXPECT_EQ(Position(), FrameToTime(frame));
  }
}

TEST_F(PreviewPanelTest, PlaysExactlyWhatLiesBetweenTheMarks) {
  const std::string recording = test::TempPath("sound.raw");
  // SDL's disk driver writes the sound to a file instead of a device. Both variables have to be
  // set before the clip opens its sound.
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
  OpenStoryClip(16, 35);
  // The clip stands at 0, outside the marks, so playing begins at the in mark. The out mark is
  // exclusive: the position ends on 35 while the last picture shown is 34.
  EXPECT_GE(PlayToTheEnd(), FrameToTime(16));
  EXPECT_EQ(Position(), FrameToTime(35));
  EXPECT_EQ(FrameOnScreen(), 34);
  panel_->ClearClip();

  // The clicks of frames 15 and 35 lie just outside.
  const test::Bytes bytes = test::ReadBytes(recording);
  const std::span sound(reinterpret_cast<const int16_t*>(bytes.data()), bytes.size() / 2);
  // One frame more at either end would bring in a second click.
  EXPECT_EQ(test::ClickTimes(sound, 48'000).size(), 1U);
}

TEST_F(PreviewPanelTest, PlayGoesOnFromInsideTheRangeAndBeginsAnewFromOutside) {
  OpenStoryClip(10, 50);
  panel_->SeekTo(FrameToTime(47));
  // Frame 47 lies between the marks, so no earlier position may be reported, which a restart at 10
  // would do.
  EXPECT_GE(PlayToTheEnd(), FrameToTime(47));
  EXPECT_EQ(Position(), FrameToTime(50));

  panel_->SetPlayBetweenMarks(false);
  // Without the marks the range is the whole clip, so 50 is inside it and playing goes on to 64.
  EXPECT_GE(PlayToTheEnd(), FrameToTime(50));
  EXPECT_EQ(Position(), FrameToTime(64));
}

TEST_F(PreviewPanelTest, AFreeClipThatEndsInsideAFramePlaysAgainFromItsEnd) {
  panel_->OpenClip(test::MadeByFfmpeg("tone.wav", "-f lavfi -i sine=d=59.99"), "音楽", true, false);
  Press(Panel::kToEndButton);
  // 59.99 s are about 1797.9 frames, while the slider counts whole ones, so the sound ends before
  // the slider's last position. Play has to see this as the end and start over, or it would stop
  // at once.
  ASSERT_LT(Position(), FrameToTime(Slider()->GetRange().second));
  test::Screenshot(&main_, "preview_sound");
  Press(Panel::kPlayButton);
  EXPECT_FALSE(IsPaused());
  Press(Panel::kPauseButton);
  EXPECT_TRUE(IsPaused());
  // A position well before the end proves that it was rewound.
  EXPECT_LT(Position(), 59 * media::kSecond);
}

TEST_F(PreviewPanelTest, DraggingAMarkEditsTheStoryAndShowsItsFrame) {
  OpenStoryClip(10, 50);
  QPoint grip = Grip(SliderPart::InMark);
  test::MousePress(Slider(), grip);
  EXPECT_TRUE(ComesToShow(10));
  test::MouseMove(Slider(), grip + QPoint(50, 0));
  EXPECT_TRUE(ComesToShow(20));
  // 200 dots are 40 frames, which would put the in mark on the out mark at 50. Such a move is
  // ignored and not cut back to 49: the mark stays at 20 and one edit is sent.
  test::MouseMove(Slider(), grip + QPoint(200, 0));
  test::MouseRelease(Slider(), grip + QPoint(200, 0));
  EXPECT_EQ(TakeCommands(), (Messages{{WM_STORY_SET_MARKS}, {WM_STORY_CHANGED}}));
  // After the release the picture returns to the clip's own position, which the mark did not move.
  EXPECT_TRUE(ComesToShow(0));

  grip = Grip(SliderPart::OutMark);
  test::MousePress(Slider(), grip);
  test::MouseMove(Slider(), grip - QPoint(25, 0));
  EXPECT_TRUE(ComesToShow(45));
  // 150 dots are 30 frames and would reach the in mark at 20, so the out mark stays at 45.
  test::MouseMove(Slider(), grip - QPoint(150, 0));
  test::MouseRelease(Slider(), grip - QPoint(150, 0));
  EXPECT_EQ(main_.marks, (std::vector<ItemMarksRecord>{{.in_point = FrameToTime(20)},
                                                       {.out_point = FrameToTime(45)}}));

  grip = Grip(SliderPart::Thumb);
  // 165 dots are 33 frames, counted from 0.
  test::MouseDrag(Slider(), grip, grip + QPoint(165, 0));
  EXPECT_TRUE(ComesToShow(33));
  EXPECT_EQ(Position(), FrameToTime(33));
}

TEST_F(PreviewPanelTest, ADroppedClipIsFreeAndItsMarksSendNothing) {
  OpenStoryClip(10, 50);
  QWidget* display = &panel_->GetDisplayWindow();
  // Numbers from 100 on tell the dropped clip's pictures from those of the story clip.
  const QByteArray block = test::FileBlock(test::WriteBytes(
      test::TempPath("dropped.avi"), test::ReadBytes(NumberedClip({.first_number = 100}))));
  EXPECT_FALSE(test::Drop(display, {99, 99}, test::DragData(DragFormat::TitlePicture, block)));
  EXPECT_TRUE(test::Drop(display, {99, 99}, test::DragData(DragFormat::Movie, block)));
  // The story's selection is cleared before the drop is announced.
  EXPECT_EQ(TakeCommands(), (Messages{{WM_STORY_SELECT, -1}, {WM_PREVIEW_DROPPED}}));
  EXPECT_TRUE(ComesToShow(100));
  EXPECT_EQ(Slider()->GetRange(), std::pair(0, 60));

  panel_->SetMarks(FrameToTime(10), FrameToTime(50));
  test::MouseDrag(Slider(), Grip(SliderPart::InMark), Grip(SliderPart::InMark) + QPoint(40, 0));
  // The story still holds its item, but a free clip's marks must not reach it.
  EXPECT_TRUE(main_.marks.empty());
}

TEST_F(PreviewPanelTest, TheDisplayPassesOnBothFormatsButOnlyToAnOwner) {
  auto* display = ui::CreateChild<CDropDisplayWnd>(&main_, {0, 0, 100, 100}, 0);
  test::DragData data(DragFormat::TvRecording, test::FileBlock("/tv.mpg", 3));
  data.Add(DragFormat::Movie, test::FileBlock("/movie.avi"));
  // Without an owner the display accepts the hovering drag and yet refuses the drop.
  EXPECT_TRUE(test::DragOver(display, {50, 50}, data));
  test::DragAway(display);
  EXPECT_FALSE(test::Drop(display, {50, 50}, data));

  std::vector<std::pair<std::string, LPARAM>> drops;
  main_.handlers[WM_CLIP_DROPPED] = [&](WPARAM block, LPARAM is_tv) {
    drops.emplace_back(ui::FromParam<DragItemBlock>(block)->Path(), is_tv);
    return 0;
  };
  display->SetOwner(&main_, WM_CLIP_DROPPED);
  EXPECT_TRUE(test::Drop(display, {50, 50}, data));
  // The movie comes first although it was added last: the display sets the order, not the data.
  EXPECT_EQ(drops, (decltype(drops){{"/movie.avi", 0}, {"/tv.mpg", 1}}));
}

TEST_F(PreviewPanelTest, AnOutputsFrameCoversThePictureUntilItIsDropped) {
  std::unique_ptr<media::VideoStream> output;
  ASSERT_EQ(media::VideoStream::Open(NumberedClip({.first_number = 100}), output), S_OK);
  ASSERT_EQ(output->Read(), S_OK);
  OpenStoryClip(10, 50);
  panel_->GetDisplayWindow().ShowFrame(output->surface());
  EXPECT_EQ(FrameOnScreen(), 100);
  // The seek happens under the cover, and its picture appears once the output's frame is gone.
  panel_->SeekTo(FrameToTime(7));
  panel_->GetDisplayWindow().ClearFrame();
  EXPECT_TRUE(ComesToShow(7));
}

TEST_F(PreviewPanelTest, TheVolumeHoldsForTheNextClipToo) {
  ui::CWnd* bar = panel_->GetDlgItem(Panel::kVolumeBarId);
  int volume = 1;
  // Sent before a clip is open, so the panel has to keep the level for later. Levels become (level
  // - 100) * 100: 37 gives -6300, and 0 gives -10,000.
  ui::SendMessage(panel_, WM_SKIN_LEVEL, ui::MakeParam(0, 37), ui::ToParam(bar));
  OpenStoryClip(10, 50);
  Control().GetVolume(volume);
  EXPECT_EQ(volume, -6300);
  test::Click(bar, {0, 5});
  Control().GetVolume(volume);
  EXPECT_EQ(volume, -10'000);
}

TEST_F(PreviewPanelTest, OnlyATemporaryFileIsDeletedWhenItIsClosed) {
  const auto open = [&](const std::string& name, bool temporary) {
    std::string path = test::WriteText(test::TempPath(name), "no movie");
    panel_->OpenClip(path, name, true, temporary);
    return path;
  };
  const std::string first = open("temp0000.avi", true);
  // The file cannot be played, so Play changes nothing, and the file stays until the next clip
  // replaces it.
  Press(Panel::kPlayButton);
  EXPECT_TRUE(IsPaused());
  EXPECT_TRUE(os::FileExists(first));
  const std::string kept = open("movie.avi", false);
  EXPECT_FALSE(os::FileExists(first));
  const std::string last = open("temp0001.avi", true);
  // Deleting a Qt child takes it off its parent, so main_ does not delete the panel a second time.
  delete panel_;
  EXPECT_FALSE(os::FileExists(last));
  EXPECT_TRUE(os::FileExists(kept));
}

TEST_F(PreviewPanelTest, TheCommandButtonsGoToTheMainDialog) {
  for (const int button : {8011, 8012, 8013, 8014}) Press(button);
  EXPECT_EQ(
      TakeCommands(),
      (Messages{{WM_PROJECT_OPEN}, {WM_PROJECT_SAVE}, {WM_STORY_PREVIEW}, {WM_MOVIE_OUTPUT}}));
}

// A clip of 10.000 s ends one unit short of it, on its 300th frame: the length of the story and
// the length in use are one span and show as one time.
TEST_F(PreviewPanelTest, TheStorysLengthAndTheLengthInUseOfOneClipShowAlike) {
  main_.Add(Track::Video, 0, 10 * media::kSecond - 1).length = 10 * media::kSecond;
  main_.selection = {Track::Video, 0};
  panel_->OpenClip(NumberedClip({.frames = 64}), "clip", false, false);
  const QImage panel = test::Grab(panel_);
  // Images are equal only if their sizes match too, so the two areas of the layout need the same
  // size.
  EXPECT_EQ(panel.copy(preview_layout::kStoryLength), panel.copy(preview_layout::kMarkedLength));
}

TEST(ClockTime, DropsPartsOfASecondAndLetsTheHoursGrow) {
  // The time goes to the nearest frame before the parts of a second are dropped. This one is
  // nearest to frame 109,750, which begins at 3661.99 s.
  EXPECT_EQ(FormatClockTime(3662 * media::kSecond - 1), "01:01:01");
  EXPECT_EQ(FormatClockTime(123 * 3600 * media::kSecond + media::kSecond / 2), "123:00:00");
  // About 299.7 frames, so frame 300 at 10.01 s is nearest and the full ten seconds show.
  EXPECT_EQ(FormatClockTime(10 * media::kSecond - 1), "00:00:10");
  // Just under half a frame past 299 still goes back to it, at 9.98 s.
  EXPECT_EQ(FormatClockTime(media::FrameToTime(299) + 166'833), "00:00:09");
}

}  // namespace
}  // namespace editor
