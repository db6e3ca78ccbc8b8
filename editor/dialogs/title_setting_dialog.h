#pragma once

#include <string>

#include "editor/dialogs/font_family_list.h"
#include "editor/dialogs/settings_dialog.h"
#include "editor/dialogs/title_settings.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;

namespace editor {

// Writes a title and sets its look and motion. Fill `settings` before DoModal, or leave them for a
// new title; only ui::IDOK changes them.
class CTitleSettingDlg : public CSettingsDialog {
 public:
  explicit CTitleSettingDlg(QWidget* parent = nullptr);

  TitleSettings settings;

 protected:
  void OnInitDialog() override;
  void OnPaint(QPainter& painter) override;
  void OnLButtonDown(QPoint point) override;
  bool IsCaption(QPoint point) const override;
  void OnSkinButton(int id) override;
  void OnOK() override;

 private:
  void CreateTextControl();
  void CreateFontControls();
  void CreatePlacementControls();
  void FillFaceBox();
  void ShowChoices();
  LOGFONT SelectedFont() const;
  COLORREF SelectedShadowColor() const;

  CFontFamilyList families_;
  int motion_ = 0;
  int line_button_ = 0;
  bool shadow_ = false;
  COLORREF color_ = 0;
  QPlainTextEdit* text_ = nullptr;
  QComboBox* face_ = nullptr;
  QComboBox* style_ = nullptr;
  QComboBox* size_ = nullptr;
  QComboBox* shadow_color_ = nullptr;
  QComboBox* horizontal_ = nullptr;
  QComboBox* vertical_ = nullptr;
  QLineEdit* lead_in_ = nullptr;
  QLineEdit* lead_out_ = nullptr;
};

}  // namespace editor
