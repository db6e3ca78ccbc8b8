/*
 * Turns a message code into a modal box with the right text and buttons, and returns the id that
 * closed it. ShowMessage asks ButtonsOf whether the code has a message, loads the text and runs
 * CMessageDlg, which paints the text over its background picture.
 */
#include "editor/dialogs/message_dialog.h"

#include <QPainter>
#include <optional>

#include "editor/protocol/string_table.h"
#include "editor/skin/bitmap_painter.h"
#include "platform/ui/application.h"
#include "platform/ui/font.h"
#include "platform/ui/graphics.h"

namespace editor {
namespace {

constexpr QRect kTextBox = ui::Edges(25, 17, 320, 60);
constexpr int kFontHeight = -12;

std::optional<SkinLayout> ButtonsOf(MessageCode code) {
  using enum MessageCode;
  switch (code) {
    case TooManyClips:
    case WriteFailed:
    case ReadFailed:
    case OutOfMemory:
    case ForbiddenFolder:
    case CannotEncode:
    case OutputFailed:
    case FileInStory:
      return SkinLayout::MessageOk;
    case AskOtherProgram:
    case AskDiscardOutput:
    case AskLoseChanges:
      return SkinLayout::MessageYesNo;
  }
  // Reached by numbers that are no enumerator, such as 5, which a caller can pass as a plain int.
  return std::nullopt;
}

}  // namespace

int ShowMessage(int code) {
  const std::optional<SkinLayout> buttons = ButtonsOf(MessageCode{code});
  if (!buttons) return code == ui::IDYES ? 0 : ui::IDCANCEL;
  if (QWidget* window = ui::MainWindow()) {
    window->raise();
    window->activateWindow();
  }
  // The texts are numbered like the codes, so ReadFailed is at MessageBase + 3. A new code needs
  // both a text there and a case in ButtonsOf.
  const StringId text{static_cast<int>(StringId::MessageBase) + code};
  return CMessageDlg(LoadString(text), *buttons).DoModal();
}

CMessageDlg::CMessageDlg(const std::string& text, SkinLayout buttons, QWidget* parent)
    : CSkinDialog(Kind::Popup, parent), text_(QString::fromStdString(text)), buttons_(buttons) {
  setWindowFlag(Qt::WindowStaysOnTopHint);
  // The text is painted, so this is the only way for the desktop to read it.
  setWindowTitle(text_.simplified());
}

// Enter has to give the id of the button it stands for, because callers take only ui::IDYES as
// consent.
void CMessageDlg::OnOK() { EndDialog(buttons_ == SkinLayout::MessageYesNo ? ui::IDYES : ui::IDOK); }

void CMessageDlg::OnPaint(QPainter& painter) {
  CImageBitmapPainter::DrawViaMemoryDC(painter, SkinBitmap::MessageDialog);
  painter.setFont(ui::GothicFont(kFontHeight));
  painter.setPen(Qt::black);
  painter.drawText(kTextBox, Qt::TextWordWrap, text_);
}

}  // namespace editor
