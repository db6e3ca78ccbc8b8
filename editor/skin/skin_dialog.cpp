/*
 * Builds a dialog's buttons from a skin layout and keeps the layout's backgrounds for painting.
 * LoadLayout finds the bytes, ApplyLayout turns them into child windows and records, and
 * PaintLayout draws the records when the derived dialog asks for it. Button messages come back
 * through WindowProc to OnSkinButton.
 */
#include "editor/skin/skin_dialog.h"

#include "editor/skin/bitmap_painter.h"
#include "editor/skin/resource_module.h"

namespace editor {

CSkinDialog::CSkinDialog(Kind kind, QWidget* parent) : CDialog(kind, parent) {}

bool CSkinDialog::LoadLayout(SkinLayout id) {
  const os::ByteView bytes = CResourceModule::FindPanelControl(id);
  if (!bytes.empty()) ApplyLayout(bytes);
  return !bytes.empty();
}

// Adds to what is there: a second layout joins the first unless DestroyButtons is called, and even
// then the earlier backgrounds remain.
void CSkinDialog::ApplyLayout(os::ByteView bytes) {
  const PanelLayout layout = ReadPanelLayout(bytes);
  backgrounds_.insert(backgrounds_.end(), layout.backgrounds.begin(), layout.backgrounds.end());
  for (const LayoutButtonRecord& record : layout.buttons) {
    auto* button = ui::CreateChild<CWndButton>(this, AnchorRect(record.flags, record.rect, rect()),
                                               record.id, record.bitmaps, record.flags);
    button->setVisible(record.style & WS_VISIBLE);
    button->setDisabled(record.style & WS_DISABLED);
    buttons_.push_back({button, QString::fromStdString(record.tool_tip)});
  }
  window()->setAttribute(Qt::WA_AlwaysShowToolTips);
  ActivateToolTips(true);
}

void CSkinDialog::PaintLayout(QPainter& painter, const QRect& client) const {
  for (const LayoutBackgroundRecord& record : backgrounds_) {
    CImageBitmapPainter::Tile(painter, record.bitmap,
                              AnchorRect(record.flags, record.rect, client));
  }
}

void CSkinDialog::DestroyButtons() {
  // Deleting a child widget also detaches it from its Qt parent, so the dialog will not delete it
  // again.
  for (; !buttons_.empty(); buttons_.pop_back()) delete buttons_.back().window;
}

void CSkinDialog::ActivateToolTips(bool active) {
  // An empty text switches a tip off, which is why the real one is kept in buttons_.
  for (const auto& [button, tool_tip] : buttons_) button->setToolTip(active ? tool_tip : QString());
}

LRESULT CSkinDialog::WindowProc(int message, WPARAM wparam, LPARAM) {
  if (message == WM_SKIN_BUTTON) OnSkinButton(static_cast<int>(wparam));
  return 0;
}

void CSkinDialog::InitPopup(SkinBitmap background, SkinLayout layout, QSize plain_size) {
  const QSize size = CImageBitmapPainter::GetBitmapSize(background);
  // The size must be final before LoadLayout, which anchors the buttons to the current rect().
  setFixedSize(size.isEmpty() ? plain_size : size);
  CenterWindow();
  LoadLayout(layout);
}

}  // namespace editor
