#pragma once

#include <gmock/gmock.h>

#include "editor/dialogs/message_dialog.h"
#include "engine/story/story_project.h"
#include "tests/journeys/vendaro/places.h"
#include "tests/support/sandbox.h"

namespace test {

// A user at the real editor, who starts with an empty home folder. Each gesture returns once the
// editor has handled it.
class VendaroJourney : public testing::Test {
 protected:
  static constexpr char kCaption[] = "Vendaro";

  explicit VendaroJourney(int width = 1024, int height = 768) : desktop_(width, height) {}

  void Start(const std::string& program = "Vendaro");
  void Quit(Point button = kQuitButton);
  void ExpectCleanExit();

  void Click(Point point);
  void DoubleClick(Point point);
  void Drag(Point from, Point to);
  void Type(const std::string& text);

  // Gestures go to the dialog until it is left, by these keys or by a click.
  void EnterDialog(const std::string& caption);
  void EnterDialogOverDialog();
  void LeaveDialog(const std::string& keys = "Return");
  void LeaveDialog(Point button);
  void Answer(editor::MessageCode message, const std::string& keys = "Return");
  void ChooseFile(const std::string& caption, const std::string& path);

  void Open(const std::string& project);
  void Save(const std::string& project);

  // Opens a project of these clips.
  void OpenStoryOf(const std::vector<std::string>& clips);

  // What the editor holds, found by saving it.
  engine::CStoryProject SavedStory();

  // Goes through the output dialog with these clicks, and gives the path to the file dialog.
  void BeginOutput(const std::string& path, const std::vector<Point>& choices = {});

  // Until the preview names a clip: after an output, that is the finished movie.
  void AwaitMovie();
  void AwaitAlbumEntries(int count);

  std::vector<uint32_t> ColorsIn(Area area) const;

  Desktop desktop_;
  ChildProcess* program_ = nullptr;
  Desktop::Window window_;

 private:
  void Settle();
  void AwaitDialogGone();

  Desktop::Window target_;
  std::string dialog_;
};

std::string CaptionOf(editor::MessageCode message);
std::string SamplePath(const std::string& name);
std::vector<std::string> ClipPathsOf(const engine::CStoryProject& story);

}  // namespace test
