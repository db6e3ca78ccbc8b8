/*
 * Tracks the pointer over a skin button, picks the picture for its state and reports presses to
 * the parent. Mouse handlers move pointer_ between its states through Change, which repaints only
 * on a real change. Hovering and pressing both hold the mouse capture, and losing it is what
 * returns the button to Away.
 */
#include "editor/skin/button.h"

#include <QEnterEvent>

#include "editor/skin/bitmap_painter.h"

namespace editor {

void CWndButton::OnPaint(QPainter& painter) {
  // Without a normal picture nothing is drawn in any state, even one that has its own picture.
  if (bitmaps_.normal == SkinBitmap::None) return;
  CImageBitmapPainter::Draw(painter, CurrentBitmap(), rect());
}

void CWndButton::OnLButtonDown(QPoint) {
  if (disabled_) return;
  SetCapture();
  Change(pointer_, Pointer::PressedInside);
  SendToParent(WM_SKIN_BUTTON_DOWN, id());
}

void CWndButton::OnMouseMove(QPoint point) {
  const bool inside = rect().contains(point);
  if (IsPressed()) {
    Change(pointer_, inside ? Pointer::PressedInside : Pointer::PressedOutside);
  } else if (!inside) {
    ReleaseCapture();
  } else if (bitmaps_.hover != SkinBitmap::None) {
    // The capture lets the move that leaves the button arrive here too, and so end the hover.
    // Without a hover picture there is nothing to track.
    SetCapture();
    Change(pointer_, Pointer::Hovering);
  }
}

void CWndButton::OnLButtonUp(QPoint point) {
  if (!IsPressed()) return;
  const bool inside = rect().contains(point);
  ReleaseCapture();
  // The last parameter tells the parent whether the release was inside; a false one is sent only
  // with kNotifyOutside.
  if (inside || (flags_ & kNotifyOutside)) SendToParent(WM_SKIN_BUTTON, id(), inside);
}

void CWndButton::OnCaptureChanged() { Change(pointer_, Pointer::Away); }

// This also comes when the button appears under a resting pointer.
void CWndButton::enterEvent(QEnterEvent* event) {
  if (isEnabled() && !IsPressed()) OnMouseMove(event->position().toPoint());
}

bool CWndButton::IsPressed() const {
  return pointer_ == Pointer::PressedInside || pointer_ == Pointer::PressedOutside;
}

// Disabled outranks a press, a press inside outranks the check, and the check outranks hovering. A
// press dragged outside looks like no press.
SkinBitmap CWndButton::CurrentBitmap() const {
  if (disabled_) return bitmaps_.disabled;
  if (pointer_ == Pointer::PressedInside) {
    return checked_ && (flags_ & kToggleLook) ? bitmaps_.normal : bitmaps_.pressed;
  }
  if (checked_) return bitmaps_.pressed;
  return pointer_ == Pointer::Hovering ? bitmaps_.hover : bitmaps_.normal;
}

// Null also when the control with that id is of another class.
CWndButton* FindButton(const ui::CWnd& parent, int id) {
  return dynamic_cast<CWndButton*>(parent.GetDlgItem(id));
}

void CheckDlgButtonRange(const ui::CWnd& parent, int first_id, int last_id, int checked_id) {
  for (int id = first_id; id <= last_id; ++id) {
    if (CWndButton* button = FindButton(parent, id)) button->SetCheck(id == checked_id);
  }
}

void SetDlgButtonDisabled(const ui::CWnd& parent, int id, bool disabled) {
  if (CWndButton* button = FindButton(parent, id)) button->SetDisabled(disabled);
}

}  // namespace editor
