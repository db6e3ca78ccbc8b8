#pragma once

#include "editor/dialogs/settings_dialog.h"

namespace editor {

class CImageScrollBar;

// Sets a clip's fades and level with three sliders of 0 to 20. Fill the values before DoModal; only
// ui::IDOK changes them.
class CClipSettingDlg : public CSettingsDialog {
 public:
  explicit CClipSettingDlg(QWidget* parent = nullptr);

  LRESULT WindowProc(int message, WPARAM wparam, LPARAM lparam) override;

  int fade_in = 0;  // Whole seconds.
  int fade_out = 0;
  int level = 0;  // A tenth of the clip's level.

 protected:
  void OnInitDialog() override;
  void OnOK() override;

 private:
  CImageScrollBar* CreateSlider(int top, int value);

  CImageScrollBar* fade_in_slider_ = nullptr;
  CImageScrollBar* fade_out_slider_ = nullptr;
  CImageScrollBar* level_slider_ = nullptr;
};

}  // namespace editor
