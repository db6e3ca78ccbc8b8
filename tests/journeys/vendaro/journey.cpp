/*
 * Turns a test's gestures into mouse and key input for the running editor and lets the window
 * settle after them, so that the next gesture does not outrun it. Start comes first, as it sets
 * the program and window that the rest relies on. Clicks and drags go to target_, which is the
 * main window until a dialog is entered and again after it is left. Opening, saving and output are
 * built from these gestures, and the editor's contents are read back through a project that it
 * saves.
 */
#include "tests/journeys/vendaro/journey.h"

#include <algorithm>

#include "editor/protocol/string_table.h"
#include "platform/os/named_object.h"
#include "platform/os/user_folders.h"

namespace test {

void VendaroJourney::Start(const std::string& program) {
  // Constructed before the program starts, so that it is there when the start is signalled.
  os::NamedEvent ready("Vendaro");
  program_ = &desktop_.Start(program);
  desktop_.Await("the start event", [&] { return ready.Wait({}); });
  target_ = window_ = desktop_.WaitForActiveWindow(kCaption);
  Settle();
}

void VendaroJourney::Quit(Point button) {
  // Goes to the main window and does not settle afterwards, since that window is about to close.
  desktop_.Click(window_, button);
  ExpectCleanExit();
}

void VendaroJourney::ExpectCleanExit() {
  desktop_.Await("the editor to end", [this] { return program_->ExitCode().has_value(); });
  EXPECT_EQ(program_->ExitCode(), 0);
}

void VendaroJourney::Click(Point point) {
  desktop_.Click(target_, point);
  Settle();
}

void VendaroJourney::DoubleClick(Point point) {
  desktop_.DoubleClick(target_, point);
  Settle();
}

void VendaroJourney::Drag(Point from, Point to) {
  desktop_.Drag(target_, from, to);
  Settle();
}

void VendaroJourney::Type(const std::string& text) {
  desktop_.Type(text);
  Settle();
}

// The pointer rests where no tool tip can come up and catch the next click.
void VendaroJourney::Settle() {
  desktop_.MoveTo(window_, {0, 0});
  desktop_.Settle(window_);
}

void VendaroJourney::EnterDialog(const std::string& caption) {
  dialog_ = caption;
  target_ = desktop_.WaitForActiveWindow(caption);
  Settle();
}

// Such a dialog has the caption of the one below it.
void VendaroJourney::EnterDialogOverDialog() {
  // The caption cannot tell the two dialogs apart, so this waits until the active window differs
  // from the one below. dialog_ is still the caption searched for; the suffix comes later and
  // keeps the screenshots apart.
  const Desktop::Window below = target_;
  desktop_.Await("a question",
                 [&] { return (target_ = desktop_.WaitForActiveWindow(dialog_)) != below; });
  dialog_ += "-question";
  Settle();
}

void VendaroJourney::LeaveDialog(const std::string& keys) {
  desktop_.Screenshot("vendaro-" + dialog_);
  desktop_.Press(keys);
  AwaitDialogGone();
}

void VendaroJourney::LeaveDialog(Point button) {
  desktop_.Screenshot("vendaro-" + dialog_);
  desktop_.Click(target_, button);
  AwaitDialogGone();
}

void VendaroJourney::AwaitDialogGone() {
  // Makes the main window the target and waits for the old one by its handle, as a dialog below
  // may share its caption. A test that goes on in such a lower dialog has to enter it again.
  desktop_.WaitUntilUnmanaged(std::exchange(target_, window_));
  Settle();
}

void VendaroJourney::Answer(editor::MessageCode message, const std::string& keys) {
  EnterDialog(CaptionOf(message));
  LeaveDialog(keys);
}

void VendaroJourney::ChooseFile(const std::string& caption, const std::string& path) {
  EnterDialog(caption);
  Type(path);
  LeaveDialog();
}

void VendaroJourney::Open(const std::string& project) {
  Click(kOpenButton);
  ChooseFile(kOpenDialog, project);
}

void VendaroJourney::Save(const std::string& project) {
  Click(kSaveButton);
  ChooseFile(kSaveDialog, project);
}

void VendaroJourney::OpenStoryOf(const std::vector<std::string>& clips) {
  engine::CStoryProject story;
  for (const std::string& clip : clips) {
    int index = story.GetClipCount();
    // The clip count as position appends, which keeps the clips in the order given. A failed
    // assertion leaves this function but not the test that called it.
    ASSERT_EQ(story.InsertClip(clip, index, index, engine::Track::Video), engine::InsertResult::Ok);
  }
  ASSERT_EQ(story.Save(TempPath("given.vdo")), engine::ProjectResult::Ok);
  Open(TempPath("given.vdo"));
}

engine::CStoryProject VendaroJourney::SavedStory() {
  const std::string path = TempPath("saved.vdo");
  // Without an earlier file, what is opened below can only come from this save.
  std::filesystem::remove(path);
  Save(path);
  engine::CStoryProject story;
  EXPECT_EQ(story.Open(path), engine::ProjectResult::Ok);
  return story;
}

void VendaroJourney::BeginOutput(const std::string& path, const std::vector<Point>& choices) {
  Click(kOutputButton);
  EnterDialog(kOutputDialog);
  for (const Point choice : choices) Click(choice);
  LeaveDialog();
  ChooseFile(kSaveDialog, path);
}

void VendaroJourney::AwaitMovie() {
  desktop_.WaitForActiveWindow(kCaption);
  desktop_.Await("the movie's name", [this] {
    // An empty title area has a single colour; text brings in a second one, so the darkest and
    // lightest values differ.
    const std::vector<uint32_t> colors = ColorsIn(kPreviewTitle);
    return std::ranges::max(colors) != std::ranges::min(colors);
  });
}

void VendaroJourney::AwaitAlbumEntries(int count) {
  // Exactly count entries: for 4, row 3 must be filled and row 4 still empty.
  constexpr uint32_t kEmptyRow = 0xB8B8B8;
  desktop_.Await(std::to_string(count) + " entries", [&] {
    const Desktop::Picture screen = desktop_.Capture(window_);
    return screen.ColorAt(ListRow(count - 1)) != kEmptyRow &&
           screen.ColorAt(ListRow(count)) == kEmptyRow;
  });
}

std::vector<uint32_t> VendaroJourney::ColorsIn(Area area) const {
  const Desktop::Picture screen = desktop_.Capture(window_);
  std::vector<uint32_t> colors;
  // Row by row from the top left, with right and bottom excluded, so the first element is the top
  // left dot.
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) colors.push_back(screen.ColorAt({x, y}));
  }
  return colors;
}

std::string CaptionOf(editor::MessageCode message) {
  using editor::StringId;
  std::string text =
      LoadString(StringId{static_cast<int>(StringId::MessageBase) + static_cast<int>(message)});
  // A message can have line breaks, which the window's caption shows as spaces.
  std::ranges::replace(text, '\n', ' ');
  return text;
}

std::string SamplePath(const std::string& name) {
  return os::VideosFolder() + "/Vendaro/サンプル/" + name;
}

std::vector<std::string> ClipPathsOf(const engine::CStoryProject& story) {
  std::vector<std::string> paths;
  for (int clip = 0; clip < story.GetClipCount(); ++clip) {
    paths.push_back(story.GetClip(clip)->GetPath());
  }
  return paths;
}

}  // namespace test
