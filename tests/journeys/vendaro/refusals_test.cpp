// What the editor refuses or asks about, and that the story survives it.

#include <filesystem>

#include "tests/journeys/vendaro/journey.h"
#include "tests/support/clips/clips.h"

namespace test {
namespace {

using enum editor::MessageCode;
using Refusals = VendaroJourney;

TEST_F(Refusals, AThirtyFirstClip) {
  const std::vector<std::string> clips(30, NumberedClip({.frames = 20}));
  Start();
  OpenStoryOf(clips);
  // The story already holds thirty clips, so this drop has to be refused, and the saved story must
  // list the same thirty as before.
  Drag(ListRow(0), Cell(1));
  Answer(TooManyClips);
  desktop_.Screenshot("vendaro-full-story");
  EXPECT_EQ(ClipPathsOf(SavedStory()), clips);
  Quit();
}

TEST_F(Refusals, UnsavedChangesAreOnlyLostOnAYes) {
  Start();
  Drag(ListRow(0), Cell(0));
  // Each of these buttons would give up the unsaved story. Escape declines, and the next round can
  // only click its button if the editor is still there.
  for (const Point button : {kQuitButton, kOpenButton, kTapeTab}) {
    Click(button);
    Answer(AskLoseChanges, "Escape");
  }
  desktop_.WaitForActiveWindow(kCaption);
  // Escape and Return on the main window must not close it; alt+F4 has to ask the same question as
  // the quit button.
  desktop_.Press("Escape Return alt+F4");
  Answer(AskLoseChanges, "Escape");
  EXPECT_EQ(SavedStory().GetClipCount(), 1);

  // The story has just been saved, so it needs a fresh change before quitting asks again.
  Drag(ListRow(1), Cell(1));
  Click(kQuitButton);
  EnterDialog(CaptionOf(AskLoseChanges));
  desktop_.Press("Return");
  ExpectCleanExit();
}

TEST_F(Refusals, AProjectThatCannotBeRead) {
  Start();
  Drag(ListRow(1), Cell(0));
  Click(kOpenButton);
  Answer(AskLoseChanges, "Return");
  ChooseFile(kOpenDialog, WriteText(TempPath("broken.vdo"), " odv, and no more"));
  Answer(ReadFailed);
  // The user had agreed to lose the changes, yet the failed read must leave the old story with its
  // one clip in place.
  EXPECT_THAT(ClipPathsOf(SavedStory()), testing::ElementsAre(SamplePath("2 夕焼けの海.mpg")));
  Quit();
}

TEST_F(Refusals, ASaveThatMeetsTheFileSizeLimit) {
  namespace fs = std::filesystem;
  const fs::path programs = fs::read_symlink("/proc/self/exe").parent_path();
  // The script sets the limit and then turns into the editor through exec, so the limit binds the
  // editor but not the test.
  const std::string limited =
      WriteText(TempPath("limited"),
                "#!/bin/sh\nulimit -f 64\nexec '" + (programs / "Vendaro").string() + "'\n");
  fs::permissions(limited, fs::perms::owner_all);
  Start(limited);
  OpenStoryOf({NumberedClip({})});
  Save(TempPath("story.vdo"));
  Answer(WriteFailed);
  EXPECT_FALSE(fs::exists(TempPath("story.vdo")));
  // Besides the project itself, no working file whose name starts with ".saving-" may stay behind
  // after the failed save.
  for (const auto& entry : fs::directory_iterator(TempPath())) {
    EXPECT_FALSE(entry.path().filename().string().starts_with(".saving-")) << entry.path();
  }
  Quit();
}

}  // namespace
}  // namespace test
