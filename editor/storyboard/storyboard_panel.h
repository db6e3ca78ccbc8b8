#pragma once

#include "platform/media/media_time.h"
#include "platform/ui/window.h"

namespace editor {

class CStoryTimeLine;

// The band along the bottom of the main dialog, which must be its parent. It shows the video clips
// as a strip of cells with a navigator under it, or the whole story as the timeline.
class CStoryBoardWnd : public ui::CWnd {
 public:
  static constexpr int kScrollLeftId = 10129;
  static constexpr int kScrollRightId = 10130;
  static constexpr int kDeleteId = 10135;
  static constexpr int kStoryboardViewId = 100;
  static constexpr int kTimelineViewId = 101;

  // Moves the timeline's play cursor; -1 hides it.
  void SetTimelinePosition(media::Time position);

  // The strip shows `cells` of the `count` clips, from `first_visible` on.
  int count() const { return count_; }
  int cells() const { return cells_; }
  int first_visible() const { return first_visible_; }

  // The strip goes as far as one empty cell after the last clip. It shows the new range from the
  // next UpdateScrollButtons on. Returns whether the range changed.
  bool SetFirstVisible(int clip);
  void UpdateScrollButtons();

  // Has the main dialog select the clip, and keeps the strip's range meanwhile.
  void SelectClip(int clip);

  ui::CWnd* strip() const { return strip_; }
  ui::CWnd* navigator() const { return navigator_; }
  CStoryTimeLine* timeline() const { return timeline_; }

  LRESULT WindowProc(int message, WPARAM wparam, LPARAM lparam) override;

 protected:
  void OnCreate() override;
  void OnPaint(QPainter& painter) override;

 private:
  void OnButtonNotify(int id);
  void ShowTimeline(bool shown);
  void Refresh();

  int count_ = 0;
  int cells_ = 0;
  int first_visible_ = 0;
  ui::CWnd* strip_ = nullptr;
  ui::CWnd* navigator_ = nullptr;
  CStoryTimeLine* timeline_ = nullptr;
};

}  // namespace editor
