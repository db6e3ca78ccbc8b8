#pragma once

#include "editor/skin/button.h"
#include "editor/skin/time_code.h"

namespace editor {

// The column at the right of the main dialog, which must be its parent and shows through it: the
// selected item's in and out points, the buttons that set them, and the button for a new title.
class CTrimPanelWnd : public ui::CWnd {
 public:
  static constexpr int kApplyId = 143;
  static constexpr int kResetId = 144;
  static constexpr int kInFieldId = 145;
  static constexpr int kOutFieldId = 146;
  static constexpr int kMarkModeId = 147;
  static constexpr int kMarkInId = 159;
  static constexpr int kMarkOutId = 160;
  static constexpr int kNewTitleId = 161;

  void EnableNewTitleButton(bool enabled) { SetDlgButtonDisabled(*this, kNewTitleId, !enabled); }

  LRESULT WindowProc(int message, WPARAM wparam, LPARAM lparam) override;

 protected:
  void OnCreate() override;

 private:
  void OnButton(int id);
  void OnCommand(int id);

  // Shows both times, cut back to the selected item's length, and sends them as its marks.
  void ApplyMarks(uint32_t in_ms, uint32_t out_ms);

  CTimeCodeCtrl* in_field_ = nullptr;
  CTimeCodeCtrl* out_field_ = nullptr;
  CWndButton* mark_mode_ = nullptr;
};

}  // namespace editor
