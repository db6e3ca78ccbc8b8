#pragma once

#include "editor/skin/skin_dialog.h"

namespace editor {

// A modal pop-up made of one background picture and one layout, which is dragged by any point. The
// layout's buttons ui::IDOK and ui::IDCANCEL do what Enter and Esc do. Each object is run once.
class CSettingsDialog : public CSkinDialog {
 protected:
  // The title is for the desktop; the one that the user reads is part of the picture.
  CSettingsDialog(const QString& title, SkinBitmap background, SkinLayout layout, QWidget* parent);

  void SetBackground(SkinBitmap background);
  void CheckButton(int id, bool checked);

  void OnInitDialog() override;
  void OnPaint(QPainter& painter) override;
  void OnSkinButton(int id) override;
  bool IsCaption(QPoint) const override { return true; }

 private:
  SkinBitmap background_;
  SkinLayout layout_;
};

}  // namespace editor
