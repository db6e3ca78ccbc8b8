#pragma once

#include "editor/lists/tv_still_strip.h"
#include "editor/skin/skin_dialog.h"

namespace editor {

// The strip of stills between two buttons that step it, again and again while one is held. The
// strip's WM_PREVIEW_SEEK_MS goes on to the parent.
class CTelvaraStepDlg : public CSkinDialog {
 public:
  static constexpr int kPrevButton = 1001;
  static constexpr int kNextButton = 1002;
  static constexpr int kStripId = 101;

  explicit CTelvaraStepDlg(QWidget* parent = nullptr) : CSkinDialog(Kind::Child, parent) {}

  // As CTelvaraList::Load.
  void Load(int32_t program_id, const std::string& path);

  LRESULT WindowProc(int message, WPARAM wparam, LPARAM lparam) override;

 protected:
  void OnInitDialog() override;
  void OnPaint(QPainter& painter) override;
  void OnTimer(int) override;

 private:
  void Step(int repeat_after_ms);
  void UpdateButtons();

  CTelvaraList* strip_ = nullptr;
  CWndButton* held_button_ = nullptr;
};

}  // namespace editor
