#pragma once

#include <gtest/gtest.h>

#include "editor/storyboard/storyboard_panel.h"
#include "editor/storyboard/timeline.h"
#include "platform/ui/graphics.h"
#include "tests/support/editor/drag_and_drop.h"
#include "tests/support/editor/fake_main_dialog.h"
#include "tests/support/editor/mouse.h"

namespace test {

constexpr media::Time Seconds(double seconds) {
  // NOLINTNEXTLINE(bugprone-incorrect-roundings): std::llround is not constexpr.
  return static_cast<media::Time>(seconds * 1000 + 0.5) * media::kMillisecond;
}

// The storyboard panel in its place at the bottom of the main dialog.
class StoryboardFixture : public testing::Test {
 protected:
  using Panel = editor::CStoryBoardWnd;

  explicit StoryboardFixture(QSize screen = {800, 600})
      : main_(screen),
        panel_(ui::CreateChild<Panel>(&main_, {0, screen.height() - 181, screen.width(), 181}, 1)),
        timeline_(panel_->timeline()) {}

  static std::shared_ptr<const os::PackedDib> PlainThumbnail(const QColor& color) {
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(color);
    return std::make_shared<os::PackedDib>(ui::ToDib(image));
  }

  void Refresh() { ui::SendMessage(panel_, editor::WM_STORYBOARD_REFRESH); }
  void Press(int id) { Click(panel_->GetDlgItem(id)); }

  // Paints too, which is when the timeline learns the story's length.
  void ShowTimeline() {
    Press(Panel::kTimelineViewId);
    Grab(timeline_);
    main_.messages.clear();
  }

  FakeMainDialog main_;
  Panel* panel_;
  editor::CStoryTimeLine* timeline_;
};

}  // namespace test
