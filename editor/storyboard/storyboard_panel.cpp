/*
 * Builds the storyboard's child windows and keeps the range of clips that the strip and the
 * navigator read from it. Scroll buttons, navigator drags and selections change the range through
 * SetFirstVisible, which only stores it; UpdateScrollButtons then brings the buttons and both
 * windows up to date. The clip count is read again on a refresh or reset message, so a change in
 * the story shows here only after one of them. Strip and timeline take turns on screen, and edits
 * go to the parent as messages.
 */
#include "editor/storyboard/storyboard_panel.h"

#include <algorithm>

#include "editor/protocol/messages.h"
#include "editor/protocol/story_queries.h"
#include "editor/skin/bitmap_painter.h"
#include "editor/skin/button.h"
#include "editor/storyboard/navigator.h"
#include "editor/storyboard/strip.h"
#include "editor/storyboard/timeline.h"
#include "platform/ui/graphics.h"

namespace editor {
namespace {

using ui::Edges;

struct Layout {
  int cells;
  SkinBitmap background;
  SkinBitmap navigator_background;
  QRect scroll_left;
  QRect scroll_right;
  QPoint strip;
  QRect navigator;
  QRect timeline;
};

constexpr int kWidestCompact = 800;
constexpr Layout kCompact{.cells = 6,
                          .background = SkinBitmap::StoryboardCompact,
                          .navigator_background = SkinBitmap::NavigatorCompact,
                          .scroll_left = Edges(108, 33, 130, 144),
                          .scroll_right = Edges(778, 33, 800, 144),
                          .strip = {131, 41},
                          .navigator = Edges(129, 158, 780, 177),
                          .timeline = Edges(128, 7, 792, 174)};
constexpr Layout kLarge{.cells = 8,
                        .background = SkinBitmap::StoryboardLarge,
                        .navigator_background = SkinBitmap::NavigatorLarge,
                        .scroll_left = Edges(112, 33, 134, 144),
                        .scroll_right = Edges(1001, 33, 1023, 144),
                        .strip = {135, 39},
                        .navigator = Edges(135, 156, 1103, 175),
                        .timeline = Edges(135, 7, 999, 174)};
constexpr QRect kDeleteRect = Edges(103, 3, 121, 29);
constexpr QRect kViewButtonRect = Edges(13, 98, 98, 160);
constexpr int kViewId = 1;  // The strip and the timeline.
constexpr int kNavigatorId = 2;

const Layout& LayoutFor(int width) { return width <= kWidestCompact ? kCompact : kLarge; }

}  // namespace

void CStoryBoardWnd::SetTimelinePosition(media::Time position) {
  timeline_->SetPlayPosition(position);
}

bool CStoryBoardWnd::SetFirstVisible(int clip) {
  // With 10 clips in 6 cells the limit is 5, which shows clips 5 to 9 and one empty cell. With 3
  // clips it would be -2, so the outer max has to come last to give 0.
  clip = std::max(std::min(clip, count_ - cells_ + 1), 0);
  return std::exchange(first_visible_, clip) != clip;
}

void CStoryBoardWnd::UpdateScrollButtons() {
  // isHidden tells the timeline's own state, whereas isVisible would also be false while the panel
  // itself is not on screen.
  const bool strip_shown = timeline_->isHidden();
  GetDlgItem(kScrollLeftId)->setVisible(strip_shown && first_visible_ > 0);
  // This matches the limit in SetFirstVisible: with 10 clips in 6 cells the button stays up to
  // position 4 and goes at 5, where no further step is possible.
  GetDlgItem(kScrollRightId)->setVisible(strip_shown && first_visible_ <= count_ - cells_);
  strip_->update();
  navigator_->update();
}

// The refresh that answers a selection would slide another clip under the pointer, and the least
// movement before the release would then reorder the story.
void CStoryBoardWnd::SelectClip(int clip) {
  const int first_visible = first_visible_;
  SendToParent(WM_STORY_SELECT, clip);
  // The old range passes through the limit again, so it is cut back if the count has fallen
  // meanwhile.
  if (SetFirstVisible(first_visible)) UpdateScrollButtons();
}

LRESULT CStoryBoardWnd::WindowProc(int message, WPARAM wparam, LPARAM) {
  switch (message) {
    case WM_SKIN_BUTTON:
    case ui::WM_COMMAND:
      OnButtonNotify(static_cast<int>(wparam));
      break;
    case WM_STORYBOARD_RESET:
      // Must happen before Refresh, which starts from the present range and only ever moves it
      // back.
      first_visible_ = 0;
      [[fallthrough]];
    case WM_STORYBOARD_REFRESH:
      Refresh();
      break;
    default:
      break;
  }
  return 0;
}

void CStoryBoardWnd::OnCreate() {
  const Layout& layout = LayoutFor(width());
  cells_ = layout.cells;
  ui::CreateChild<CWndButton>(this, layout.scroll_left, kScrollLeftId, kScrollLeftBitmaps);
  ui::CreateChild<CWndButton>(this, layout.scroll_right, kScrollRightId, kScrollRightBitmaps);
  ui::CreateChild<CWndButton>(this, kDeleteRect, kDeleteId, kDeleteItemBitmaps);
  // Both view buttons share one place, and the visible one leads to the other view. The panel
  // starts with the strip, so the button back to it starts hidden.
  ui::CreateChild<CWndButton>(this, kViewButtonRect, kStoryboardViewId, kStoryboardViewBitmaps)
      ->hide();
  ui::CreateChild<CWndButton>(this, kViewButtonRect, kTimelineViewId, kTimelineViewBitmaps);

  const QSize strip_size(CStoryBoardStrip::kCellPitch * cells_, CStoryBoardStrip::kCellHeight);
  strip_ = ui::CreateChild<CStoryBoardStrip>(this, {layout.strip, strip_size}, kViewId, *this);
  navigator_ = ui::CreateChild<CStoryNavigatorWnd>(this, layout.navigator, kNavigatorId, *this,
                                                   layout.navigator_background);
  // LayoutFor returns a reference to one of the two constants, so comparing addresses tells which
  // was chosen.
  timeline_ = new CStoryTimeLine(&layout == &kCompact, this);
  timeline_->Create(layout.timeline, kViewId, false);
  // Has to come last, because it reaches the scroll buttons, the strip, the navigator and the
  // timeline without checking that they exist.
  Refresh();
}

void CStoryBoardWnd::OnPaint(QPainter& painter) {
  // The background is chosen by the present width, while the cells and the children's places stay
  // as OnCreate set them. The two agree only as long as the width stays on the same side of 800.
  CImageBitmapPainter::DrawViaMemoryDC(painter, LayoutFor(width()).background);
}

void CStoryBoardWnd::OnButtonNotify(int id) {
  switch (id) {
    case kScrollLeftId:
    case kScrollRightId:
      if (SetFirstVisible(first_visible_ + (id == kScrollLeftId ? -1 : 1))) UpdateScrollButtons();
      break;
    case kDeleteId:
      SendToParent(WM_STORY_DELETE_ITEM, StoryItemRef::Selected().ToParam());
      break;
    case kStoryboardViewId:
    case kTimelineViewId:
      ShowTimeline(id == kTimelineViewId);
      break;
    default:
      break;
  }
}

void CStoryBoardWnd::ShowTimeline(bool shown) {
  strip_->setHidden(shown);
  navigator_->setHidden(shown);
  timeline_->setVisible(shown);
  GetDlgItem(kTimelineViewId)->setHidden(shown);
  GetDlgItem(kStoryboardViewId)->setVisible(shown);
  // Must follow the change of the timeline's visibility, from which it decides whether scroll
  // buttons may show.
  UpdateScrollButtons();
  SendToParent(WM_STORY_VIEW_MODE, shown);
}

void CStoryBoardWnd::Refresh() {
  count_ = QueryItemCount(parentWidget(), engine::Track::Video);
  while (first_visible_ > 0 && first_visible_ + cells_ >= count_) --first_visible_;
  UpdateScrollButtons();
  // A repaint is enough here, since the timeline reads the track lengths anew whenever it paints.
  timeline_->update();
}

}  // namespace editor
