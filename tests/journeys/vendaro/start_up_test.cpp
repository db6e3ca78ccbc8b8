// The editor on the desktop: screens, a second start, and the sibling programs.

#include "platform/os/module.h"
#include "platform/os/named_object.h"
#include "tests/journeys/vendaro/journey.h"

namespace test {
namespace {

namespace fs = std::filesystem;
using StartUp = VendaroJourney;

void WriteScript(const std::string& path, const std::string& command) {
  // The call relies on WriteText returning the path it wrote. Without the owner's right to
  // execute, the script could not be started as a program.
  fs::permissions(WriteText(path, "#!/bin/sh\n" + command + "\n"), fs::perms::owner_all);
}

// The last three points count from the corner, not from the edge of the screen, and go through
// Screens::At before they are used.
struct Screen {
  int width, height;
  Point corner;  // Of the main dialog.
  Point first_cell, view_button, quit_button;
};

// GoogleTest finds this function by its name and the type of its argument. It gives each case a
// name such as 800x600, which also goes into the names of the screenshots.
void PrintTo(const Screen& screen, std::ostream* out) {
  *out << screen.width << 'x' << screen.height;
}

class Screens : public VendaroJourney, public testing::WithParamInterface<Screen> {
 protected:
  Screens() : VendaroJourney(GetParam().width, GetParam().height) {}

  // On 1920 by 1080 the dialog of 1024 by 768 sits in the middle, at (1920 - 1024) / 2 = 448 and
  // (1080 - 768) / 2 = 156, so kQuitButton {1004, 14} becomes {1452, 170}.
  static Point At(Point point) {
    return {GetParam().corner.x + point.x, GetParam().corner.y + point.y};
  }
};

TEST_P(Screens, TheEditorCoversTheScreenAndWorksInItsMiddle) {
  const Screen& screen = GetParam();
  const std::string name = "vendaro-" + testing::PrintToString(screen);
  Start();
  const Desktop::Picture picture = desktop_.Capture(window_);
  EXPECT_EQ(std::pair(picture.width, picture.height), std::pair(screen.width, screen.height));

  // A Screen tells the place of its first cell alone, so the three clips are dropped there one
  // after another.
  for (const int row : {2, 1, 0}) Drag(At(ListRow(row)), At(screen.first_cell));
  desktop_.Screenshot(name + "-storyboard");
  Click(At(screen.view_button));
  desktop_.Screenshot(name + "-timeline");
  Click(At(screen.quit_button));
  Answer(editor::MessageCode::AskLoseChanges, "Escape");
}

INSTANTIATE_TEST_SUITE_P(
    , Screens,
    testing::Values(Screen{800, 600, {0, 0}, {184, 515}, {55, 547}, {780, 14}},
                    Screen{1024, 768, {0, 0}, Cell(0), kViewButton, kQuitButton},
                    Screen{1920, 1080, {448, 156}, Cell(0), kViewButton, kQuitButton}),
    testing::PrintToStringParamName());

class SmallScreen : public VendaroJourney {
 protected:
  // One row of dots less than the lowest screen in the list above, on which the editor does work.
  SmallScreen() : VendaroJourney(800, 599) {}
};

TEST_F(SmallScreen, IsRefusedWithAMessage) {
  // The main window does not come up here, so the test starts the program itself and sets program_
  // by hand instead of calling Start.
  program_ = &desktop_.Start("Vendaro");
  // The message bears the same caption as the editor, so its small height is what tells the two
  // apart.
  EXPECT_LT(desktop_.Capture(desktop_.WaitForActiveWindow(kCaption)).height, 300);
  desktop_.Screenshot("vendaro-small-screen");
  desktop_.Press("Return");
  ExpectCleanExit();
}

TEST_F(StartUp, ASecondStartBringsTheFirstBack) {
  Start();
  Click(kMinimiseButton);
  desktop_.WaitUntilClosed(kCaption);

  ChildProcess& second = desktop_.Start("Vendaro");
  desktop_.Await("the second editor to end", [&] { return second.ExitCode().has_value(); });
  EXPECT_EQ(second.ExitCode(), 0);
  // The window has to be the very one that was minimised, not a new one with the same caption.
  // Opening a dialog afterwards shows that it takes clicks again.
  EXPECT_EQ(desktop_.WaitForActiveWindow(kCaption), window_);

  Click(kToolTipsButton);
  EnterDialog("ツールチップの設定");
  LeaveDialog();
  Quit();
}

TEST_F(StartUp, TheHelpButtonHandsTheGuideToTheDesktop) {
  WriteScript(TempPath("bin/xdg-open"), "echo \"$1\" >\"$0.opened\"");
  const std::string path = std::getenv("PATH");
  // The editor inherits the changed PATH when it starts, after which the test gets its own back.
  // The old value is held in a string because setenv may overwrite what getenv pointed to.
  setenv("PATH", (TempPath("bin:") + path).c_str(), 1);
  Start();
  setenv("PATH", path.c_str(), 1);

  Click(kHelpButton);
  desktop_.Await("the guide", [] {
    return ReadText(TempPath("bin/xdg-open.opened")).ends_with("/Vendaro.html\n");
  });
  Quit();
}

TEST_F(StartUp, TheEditorMakesWayOnceASiblingIsReady) {
  // A shell would split this name at the space and the semicolon and run what is in the brackets,
  // so the sibling starts only if its path is passed on literally.
  const fs::path folder = TempPath("program folder; $(exit)");
  // The script writes to a relative path, so the sibling must also be started in the program
  // folder. The content "1 -a" means exactly one argument, -a.
  WriteScript(folder / "QuelDV", "echo \"$# $1\" >arguments");
  fs::copy(os::ShippedFilePath("Vendaro.exe"), folder);
  fs::copy(os::ShippedFilePath("VendaroRes.dll"), folder);
  Start(folder / "Vendaro");

  // This one is not installed.
  Click(kTapeTab);
  desktop_.Click(window_, kArrangeAlbumsTab);
  desktop_.Await("the sibling", [&] { return ReadText(folder / "arguments") == "1 -a\n"; });
  // The editor must still be waiting for this event when the sibling is up, and it ends only after
  // the signal.
  EXPECT_TRUE(os::SignalNamedEvent("QuelDV")) << "the editor is not waiting";
  ExpectCleanExit();
}

}  // namespace
}  // namespace test
