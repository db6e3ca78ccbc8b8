/*
 * Gives the dialogs built on it a common base: it keeps the picture and layout from the
 * constructor, sets up the window with them on opening and paints the picture.
 */
#include "editor/dialogs/settings_dialog.h"

#include "editor/skin/bitmap_painter.h"

namespace editor {

CSettingsDialog::CSettingsDialog(const QString& title, SkinBitmap background, SkinLayout layout,
                                 QWidget* parent)
    : CSkinDialog(Kind::Popup, parent), background_(background), layout_(layout) {
  setWindowTitle(title);
}

void CSettingsDialog::SetBackground(SkinBitmap background) {
  background_ = background;
  // Only the picture changes; size and layout stay as InitPopup set them on opening.
  update();
}

void CSettingsDialog::CheckButton(int id, bool checked) {
  // An id without a button in this dialog is passed over.
  if (CWndButton* button = FindButton(*this, id)) button->SetCheck(checked);
}

void CSettingsDialog::OnInitDialog() {
  // Without a skin there has to be room for the controls of any of these dialogs.
  constexpr QSize kPlainSize(644, 452);
  InitPopup(background_, layout_, kPlainSize);
}

void CSettingsDialog::OnPaint(QPainter& painter) {
  CImageBitmapPainter::DrawViaMemoryDC(painter, background_);
}

void CSettingsDialog::OnSkinButton(int id) {
  if (id == ui::IDOK) OnOK();
  if (id == ui::IDCANCEL) OnCancel();
}

}  // namespace editor
