/*
 * Checks the moving preview of a transition on its own and inside its dialog. The clips have
 * numbered frames and a flat colour, red counting from 0 and blue from 100, so a picture shows
 * which clip it came from and how far the two are mixed. The dialog tests set the effect before
 * Run and read the chosen length after it.
 */
#include "editor/dialogs/transition_dialog.h"

#include "platform/ui/graphics.h"
#include "tests/editor/dialogs/dialog_fixture.h"
#include "tests/support/clips/clips.h"
#include "tests/support/files.h"
#include "tests/support/sandbox.h"

namespace editor {
namespace {

using media::FrameToTime;
using media::kSecond;
using TransitionDialogTest = DialogTest;

constexpr uint32_t kFade = 1;
constexpr uint32_t kUnknownEffect = 99;
constexpr QPoint kOnFlatColour(40, 50);

std::string RedClip() { return test::NumberedClip({.color = 0xFF0000}); }
std::string BlueClip() { return test::NumberedClip({.first_number = 100, .color = 0x0000FF}); }

std::vector<int> NextNumbers(TransitionPreview& preview, int count) {
  std::vector<int> numbers;
  while (std::ssize(numbers) < count) {
    numbers.push_back(test::FrameNumberOf(ui::ToDib(preview.NextFrame())));
  }
  return numbers;
}

TEST(TransitionPreviewTest, AnUnknownEffectCutsBetweenTheRightFramesAndLoops) {
  TransitionPreview preview(RedClip(), BlueClip());
  preview.SetEffect(kUnknownEffect);
  // Frame 10 of the blue clip reads 110. A length of 4 frames gives five pictures, both ends
  // included; the cut comes at the third, 110 + 2 = 112, and after the fifth the loop starts over
  // at 40.
  preview.Restart(FrameToTime(40), FrameToTime(10), FrameToTime(4));
  EXPECT_EQ(NextNumbers(preview, 7), (std::vector{40, 41, 112, 113, 114, 40, 41}));
}

TEST(TransitionPreviewTest, AFadeGoesFromOneClipToTheOther) {
  TransitionPreview preview(RedClip(), BlueClip());
  preview.SetEffect(kFade);
  preview.Restart(0, 0, FrameToTime(2));
  // Two frames of length give three pictures: none, half and all of the second clip.
  for (const int blue : {0, 128, 255}) {
    const QColor color = preview.NextFrame().pixelColor(kOnFlatColour);
    EXPECT_NEAR(color.blue(), blue, 12);
    EXPECT_NEAR(color.red(), 255 - blue, 12);
  }
}

TEST(TransitionPreviewTest, ShortAndUnreadableFilesAndAnEmptyOverlapDoNoHarm) {
  TransitionPreview past_the_end(RedClip(), BlueClip());
  past_the_end.Restart(100 * kSecond, 0, kSecond);
  // A start past the end holds the last frame, 59.
  EXPECT_EQ(NextNumbers(past_the_end, 2), (std::vector{59, 59}));

  TransitionPreview unreadable(test::WriteText(test::TempPath("a.avi"), "no movie"), BlueClip());
  unreadable.SetEffect(kFade);
  unreadable.Restart(0, 0, kSecond);
  EXPECT_EQ(unreadable.NextFrame().pixelColor(kOnFlatColour), QColor(Qt::black));
  unreadable.Restart(0, FrameToTime(7), 0);
  EXPECT_EQ(NextNumbers(unreadable, 2), (std::vector{107, 107}));
}

TEST_F(TransitionDialogTest, ItOpensOnTheNearestLengthAndCancelsOrRemoves) {
  // 29'000'000 is 2.9 s and checks 1013, the button for 3 s, but it is returned unrounded because
  // no length button was pressed. 23 s and 0 check none.
  const struct {
    media::Time length;
    int checked, button, result;
  } cases[] = {{29'000'000, 1013, 1001, ui::IDOK},
               {-1, 1033, 1002, ui::IDCANCEL},
               {23 * kSecond, 0, 1003, 1003},
               {0, 0, 1001, ui::IDOK}};
  for (const auto& entry : cases) {
    CTransitionDlg dialog;
    dialog.SetEffectCode(kUnknownEffect);
    dialog.SetTransitionLength(entry.length);
    const int result = Run(dialog, [&] {
      EXPECT_EQ(Checked(1011, 1033), entry.checked);
      Press({entry.button});
    });
    EXPECT_EQ(result, entry.result);
    EXPECT_EQ(dialog.GetTransitionLength(), entry.length);
  }
}

TEST_F(TransitionDialogTest, TheLastClipShowsTheStockPreview) {
  CTransitionDlg dialog;
  dialog.SetEffectCode(kFade);
  Run(dialog, [&] {
    const auto preview = [&dialog] { return test::Grab(&dialog).copy(16, 50, 80, 60); };
    const QImage first = preview();
    // No clip paths were given, yet the preview has to move.
    EXPECT_TRUE(test::PumpUntil([&] { return preview() != first; }));
    Press({1015});
    Screenshot("transition_stock");
    Press({1001});
  });
  EXPECT_EQ(dialog.GetTransitionLength(), 5 * kSecond);
}

TEST_F(TransitionDialogTest, ItPreviewsTheChosenLengthAsFarAsTheClipsAllow) {
  CTransitionDlg dialog;
  dialog.SetEffectCode(kFade);
  dialog.SetClipPaths(RedClip(), BlueClip());
  dialog.SetClipIndex(1);
  dialog.AddClip(0, 4 * kSecond, -1);
  dialog.AddClip(kSecond, 11 * kSecond, 0);
  dialog.AddClip(0, 8 * kSecond, 0);
  const auto shows = [&dialog](int (QColor::*channel)() const) {
    return test::PumpUntil(
        [&] { return (test::ColorAt(&dialog, QPoint(16, 50) + kOnFlatColour).*channel)() > 150; });
  };
  Run(dialog, [&] {
    for (const int button : {1032, 1033}) {
      Press({button});
      // Clip 1 lasts 11 - 1 = 10 s, and the transition before it takes all 4 s of clip 0. That
      // leaves 6 s, less than the 8 s of clip 2, so both buttons end at 6 s, while the stored
      // length for 1033 stays -1.
      EXPECT_EQ(dialog.GetEffectiveLength(1), 6 * kSecond);
    }
    EXPECT_EQ(dialog.GetTransitionLength(), -1);
    Press({1011});
    // Seeing red and then blue at one spot shows the fade moving from the first clip to the
    // second.
    EXPECT_TRUE(shows(&QColor::red));
    EXPECT_TRUE(shows(&QColor::blue));
    Screenshot("transition");
    Key(Qt::Key_Return);
  });
  EXPECT_EQ(dialog.GetTransitionLength(), kSecond);
}

}  // namespace
}  // namespace editor
