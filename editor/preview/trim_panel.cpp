/*
 * Lets the user type, reset or pick the in and out points of the selected story item. The fields
 * hold whole milliseconds, which become media time only in the record sent to the parent. OnButton
 * reports mark and title requests to the parent directly and passes the other buttons to
 * OnCommand, where WM_COMMAND also arrives. ApplyMarks asks for the item anew each time, so its
 * limits are current.
 */
#include "editor/preview/trim_panel.h"

#include <algorithm>

#include "editor/protocol/messages.h"
#include "editor/protocol/story_queries.h"
#include "platform/ui/graphics.h"

namespace editor {
namespace {

using engine::TrackItemInfo;
using media::kMillisecond;
using ui::Edges;

// OnCreate unpacks the members by position, so their order here must match the names there.
struct ButtonPlace {
  int id;
  QRect rect;
  ButtonBitmaps bitmaps;
  uint32_t flags = 0;
};

constexpr ButtonPlace kButtons[] = {
    {CTrimPanelWnd::kResetId, Edges(110, 91, 179, 117), kResetMarksBitmaps},
    {CTrimPanelWnd::kApplyId, Edges(110, 125, 179, 151), kApplyMarksBitmaps},
    {CTrimPanelWnd::kMarkModeId, Edges(9, 172, 196, 196), kMarkModeBitmaps,
     CWndButton::kToggleLook},
    {CTrimPanelWnd::kMarkInId, Edges(21, 226, 183, 252), kMarkInBitmaps},
    {CTrimPanelWnd::kMarkOutId, Edges(21, 260, 183, 286), kMarkOutBitmaps},
    {CTrimPanelWnd::kNewTitleId, Edges(21, 329, 183, 355), kNewTitleBitmaps},
};
constexpr QRect kInField = Edges(67, 36, 167, 66);
constexpr QRect kOutField = Edges(67, 60, 167, 90);
constexpr WPARAM kNewTitle = -1;

// Cuts the remainder, so the result is never later than the time: 1.9 ms gives 1.
uint32_t ToMilliseconds(media::Time time) { return static_cast<uint32_t>(time / kMillisecond); }

}  // namespace

LRESULT CTrimPanelWnd::WindowProc(int message, WPARAM wparam, LPARAM) {
  switch (message) {
    case WM_SKIN_BUTTON:
      OnButton(static_cast<int>(wparam));
      return 0;
    case ui::WM_COMMAND:
      OnCommand(static_cast<int>(wparam));
      return 0;
    case WM_TRIM_SET_MARKS: {
      const auto& item = *ui::FromParam<const TrackItemInfo>(wparam);
      // The fields show the points as they are stored, cut to whole milliseconds, so that a point
      // read from them and applied back stays inside the clip.
      in_field_->SetTime(ToMilliseconds(item.in_point));
      out_field_->SetTime(ToMilliseconds(item.out_point));
      return 0;
    }
    case WM_TRIM_GET_MARK_MODE:
      return mark_mode_->GetCheck();
    default:
      return 0;
  }
}

void CTrimPanelWnd::OnCreate() {
  // Otherwise the hours field, as the first tab stop, would light up when the window is activated.
  setFocusPolicy(Qt::TabFocus);
  in_field_ = ui::CreateChild<CTimeCodeCtrl>(this, kInField, kInFieldId);
  out_field_ = ui::CreateChild<CTimeCodeCtrl>(this, kOutField, kOutFieldId);
  in_field_->SetTime(0);
  out_field_->SetTime(0);
  for (const auto& [id, rect, bitmaps, flags] : kButtons) {
    ui::CreateChild<CWndButton>(this, rect, id, bitmaps, flags);
  }
  // The button exists only after the loop above has made it.
  mark_mode_ = FindButton(*this, kMarkModeId);
  // Starts checked, in step with the preview panel, which at first plays between the marks.
  mark_mode_->SetCheck(true);
  EnableNewTitleButton(false);
}

void CTrimPanelWnd::OnButton(int id) {
  if (id == kMarkInId || id == kMarkOutId) {
    // The last argument is 1 for the in point and 0 for the out point.
    SendToParent(WM_STORY_MARK_FROM_PREVIEW, 0, id == kMarkInId);
  } else if (id == kNewTitleId) {
    SendToParent(WM_STORY_EDIT_TITLE_ITEM, kNewTitle);
  } else {
    // The check is flipped before OnCommand, which sends the state it finds. A WM_COMMAND with the
    // same id sends the state without flipping it.
    if (id == kMarkModeId) mark_mode_->SetCheck(!mark_mode_->GetCheck());
    OnCommand(id);
  }
}

void CTrimPanelWnd::OnCommand(int id) {
  if (id == kApplyId) ApplyMarks(in_field_->GetTime(), out_field_->GetTime());
  // The largest value stands for the end: ApplyMarks cuts it to the item's length.
  if (id == kResetId) ApplyMarks(0, UINT32_MAX);
  if (id == kMarkModeId) SendToParent(WM_PREVIEW_MARK_MODE, mark_mode_->GetCheck());
}

void CTrimPanelWnd::ApplyMarks(uint32_t in_ms, uint32_t out_ms) {
  const auto item = QueryItem(parentWidget(), StoryItemRef::Selected()).value_or(TrackItemInfo{});
  // Both points are held to the item's length: in an item of 5000 ms, an out point of 7000 becomes
  // 5000. The fields are then rewritten to show what is really applied.
  in_ms = std::min(in_ms, ToMilliseconds(item.length));
  out_ms = std::min(out_ms, ToMilliseconds(item.length));
  in_field_->SetTime(in_ms);
  out_field_->SetTime(out_ms);
  // The item's start and length go along unchanged; only the two points are new.
  ItemMarksRecord marks{item.start, item.length, in_ms * kMillisecond, out_ms * kMillisecond};
  SendToParent(WM_STORY_SET_MARKS, ui::ToParam(&marks));
  SendToParent(WM_STORY_CHANGED);
}

}  // namespace editor
