#pragma once

#include "editor/skin/skin_ids.h"
#include "editor/skin/skin_messages.h"
#include "platform/ui/window.h"

namespace editor {

// A push, toggle or radio button drawn from the skin. It sends WM_SKIN_BUTTON_DOWN and
// WM_SKIN_BUTTON; only its owner changes the checked state. Where the picture for its state is
// missing it draws nothing, and the parent shows through.
class CWndButton : public ui::CWnd {
 public:
  // WM_SKIN_BUTTON also comes when the button is released outside.
  static constexpr uint32_t kNotifyOutside = 0x1;
  // While it is checked, a press shows the normal picture, announcing that it will be unchecked.
  static constexpr uint32_t kToggleLook = 0x2;

  explicit CWndButton(const ButtonBitmaps& bitmaps = {}, uint32_t flags = 0)
      : bitmaps_(bitmaps), flags_(flags) {}

  void SetBitmaps(const ButtonBitmaps& bitmaps) { bitmaps_ = bitmaps; }
  void SetCheck(bool checked) { Change(checked_, checked); }
  bool GetCheck() const { return checked_; }
  void SetDisabled(bool disabled) { Change(disabled_, disabled); }
  bool IsDisabled() const { return disabled_; }

 protected:
  void OnPaint(QPainter& painter) override;
  void OnLButtonDown(QPoint point) override;
  void OnMouseMove(QPoint point) override;
  void OnLButtonUp(QPoint point) override;
  void OnCaptureChanged() override;
  void enterEvent(QEnterEvent* event) override;

 private:
  enum class Pointer { Away, Hovering, PressedInside, PressedOutside };

  template <class T>
  void Change(T& state, T value) {
    if (std::exchange(state, value) != value) update();
  }
  bool IsPressed() const;
  SkinBitmap CurrentBitmap() const;

  ButtonBitmaps bitmaps_;
  uint32_t flags_;
  Pointer pointer_ = Pointer::Away;
  bool checked_ = false;
  bool disabled_ = false;
};

// The parent's button with that id, or null.
CWndButton* FindButton(const ui::CWnd& parent, int id);

// Radio buttons: checks `checked_id` and unchecks the rest of the range, both ends included.
void CheckDlgButtonRange(const ui::CWnd& parent, int first_id, int last_id, int checked_id);

void SetDlgButtonDisabled(const ui::CWnd& parent, int id, bool disabled);

}  // namespace editor
