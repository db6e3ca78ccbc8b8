#pragma once

#include <QString>
#include <string>

#include "editor/skin/skin_dialog.h"

namespace editor {

// The result codes of the story and of the output job are message codes too.
enum class MessageCode {
  TooManyClips = 1,
  WriteFailed = 2,
  ReadFailed = 3,
  OutOfMemory = 4,
  ForbiddenFolder = 8,
  AskOtherProgram = 12,
  CannotEncode = 13,
  OutputFailed = 14,
  AskDiscardOutput = 15,
  FileInStory = 16,
  AskLoseChanges = 17,
};

// Shows the message and returns the id of the button that closed it; only ui::IDYES means yes. A
// code without a message shows nothing and is never answered with yes.
int ShowMessage(int code);
inline int ShowMessage(MessageCode code) { return ShowMessage(static_cast<int>(code)); }

// A text with OK, or with Yes and No. Enter is OK or Yes; Esc ends it with ui::IDCANCEL.
class CMessageDlg : public CSkinDialog {
 public:
  explicit CMessageDlg(const std::string& text, SkinLayout buttons = SkinLayout::MessageOk,
                       QWidget* parent = nullptr);

  const QString& text() const { return text_; }

 protected:
  void OnInitDialog() override { InitPopup(SkinBitmap::MessageDialog, buttons_); }
  void OnOK() override;
  void OnPaint(QPainter& painter) override;
  void OnSkinButton(int id) override { EndDialog(id); }

 private:
  QString text_;
  SkinLayout buttons_;
};

}  // namespace editor
