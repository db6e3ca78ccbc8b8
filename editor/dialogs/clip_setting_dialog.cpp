/*
 * Shows three horizontal sliders and moves them on request: a slider's scroll arrives as
 * WM_SKIN_SCROLL, and WindowProc works out the new position and sets it. OnInitDialog builds the
 * sliders from the public fields and OnOK reads them back, so the slider pointers are null until
 * the dialog is initialised.
 */
#include "editor/dialogs/clip_setting_dialog.h"

#include "editor/skin/scroll_bar.h"

namespace editor {

CClipSettingDlg::CClipSettingDlg(QWidget* parent)
    : CSettingsDialog("音の設定", SkinBitmap::ClipDialog, SkinLayout::ClipDialog, parent) {}

LRESULT CClipSettingDlg::WindowProc(int message, WPARAM wparam, LPARAM lparam) {
  if (message != WM_SKIN_SCROLL) return CSettingsDialog::WindowProc(message, wparam, lparam);
  // The message names its sender in lparam, so one branch serves all three sliders.
  auto* slider = ui::FromParam<CImageScrollBar>(lparam);
  slider->SetScrollPos(
      ScrolledPosition(slider->GetScrollInfo(), ScrollCodeOf(wparam), ui::HighWord(wparam)));
  return 0;
}

void CClipSettingDlg::OnInitDialog() {
  CSettingsDialog::OnInitDialog();
  fade_in_slider_ = CreateSlider(74, fade_in);
  fade_out_slider_ = CreateSlider(146, fade_out);
  level_slider_ = CreateSlider(218, level);
}

void CClipSettingDlg::OnOK() {
  fade_in = fade_in_slider_->GetScrollPos();
  fade_out = fade_out_slider_->GetScrollPos();
  level = level_slider_->GetScrollPos();
  EndDialog(ui::IDOK);
}

CImageScrollBar* CClipSettingDlg::CreateSlider(int top, int value) {
  auto* slider = ui::CreateChild<CImageScrollBar>(this, {41, top, 317, 15}, 0, Qt::Horizontal);
  slider->SetBitmaps(kValueSliderBitmaps);
  // Without a page, the last position is one past the range's end.
  slider->SetScrollInfo({.min = 0, .max = 19, .page = 0, .position = value});
  return slider;
}

}  // namespace editor
