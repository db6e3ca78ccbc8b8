#pragma once

#include <gmock/gmock.h>

#include <deque>

#include "editor/app/main_dialog.h"
#include "editor/protocol/messages.h"
#include "editor/protocol/story_queries.h"
#include "editor/skin/resource_module.h"
#include "platform/os/registry.h"
#include "tests/support/clips/clips.h"
#include "tests/support/editor/fake_parent.h"
#include "tests/support/files.h"
#include "tests/support/sandbox.h"

namespace editor {

using engine::Track;
using media::FrameToTime;
using media::kSecond;
using media::Time;

// The real main dialog with its panels, spoken to as they do. Its albums are A, B and C, all empty.
class MainDialogTest : public testing::Test {
 protected:
  using Reply = std::function<void(QWidget* dialog)>;

  MainDialogTest();

  static os::RegKey Settings();
  void Restart();

  LRESULT Send(int message, WPARAM wparam = 0, LPARAM lparam = 0) const {
    return ui::SendMessage(main_.get(), message, wparam, lparam);
  }
  void Press(int button) const { Send(WM_SKIN_BUTTON, button); }
  void Drop(const std::string& path, Track track = Track::Video, Time time = 0) const;
  void SetMarks(ItemMarksRecord marks) const { Send(WM_STORY_SET_MARKS, ui::ToParam(&marks)); }
  Time Seek(Time time) const;

  // Three clips of 60 frames, of which the first is missing when `first_missing` is set.
  void AddClips(bool first_missing = false);

  // The command has to open one modal dialog for each reply, in turn.
  void Converse(const std::function<void()>& command, std::deque<Reply> replies);
  void Converse(int message, WPARAM wparam, std::deque<Reply> replies);
  static Reply Buttons(std::vector<int> ids);
  static Reply File(const std::string& path);
  static Reply Message(const std::string& beginning, int answer = ui::IDOK);

  template <class Panel>
  Panel& Find() const {
    for (QObject* child : main_->children()) {
      if (typeid(*child) == typeid(Panel)) return static_cast<Panel&>(*child);
    }
    throw std::logic_error("no such panel");
  }

  const engine::CStoryProject& story() const { return main_->story(); }
  StoryItemRef Selection() const {
    return {story().GetSelectedTrack(), story().GetSelectedIndex()};
  }

  // -1 when the preview has no clip.
  int PreviewedFrame() const;

  CResourceModule skin_;
  test::FakeParent screen_{{1024, 768}};
  std::unique_ptr<CMainEditDlg> main_;
};

}  // namespace editor
