// The main dialog's window and its own buttons.

#include "editor/app/main_dialog.h"

#include <QDesktopServices>
#include <QPainter>
#include <QUrl>
#include <QWheelEvent>

#include "editor/dialogs/message_dialog.h"
#include "editor/dialogs/tool_tip_option_dialog.h"
#include "editor/preview/preview_panel.h"
#include "editor/preview/trim_panel.h"
#include "editor/skin/bitmap_painter.h"
#include "editor/skin/scroll_info.h"
#include "editor/storyboard/storyboard_panel.h"
#include "platform/os/module.h"
#include "platform/os/named_object.h"
#include "platform/os/process.h"
#include "platform/ui/font.h"
#include "platform/ui/text_line.h"
#include "platform/ui/wait_cursor.h"

namespace editor {
namespace {

constexpr int kPanelId = 1;
constexpr int kCaptionFontHeight = -12;
constexpr QColor kCaptionColor(64, 204, 180);
constexpr QColor kCaptionBackground(22, 22, 22);
// The wait for a sibling's signal ends after this time, and the editor then quits even without
// one.
constexpr std::chrono::seconds kLongestSiblingStart(60);

void OpenHelp() {
  const std::string guide = os::ShippedFilePath("Vendaro.hlp");
  QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(guide)));
}

}  // namespace

CMainEditDlg::CMainEditDlg(QWidget* parent)
    : CSkinDialog(Kind::Child, parent),
      layout_(kLargeLayout.FitsOn(parent->size()) ? kLargeLayout : kSmallLayout) {}

CMainEditDlg::~CMainEditDlg() { SaveLastAlbum(); }

void CMainEditDlg::OnInitDialog() {
  setGeometry({{}, layout_.size});
  LoadLayout(layout_.buttons);
  // Ids 1001 to 1004 are treated as one group, in which 1003, the editor's own button, is marked.
  CheckDlgButtonRange(*this, kCaptureButton, kDiscButton, kEditorButton);
  preview_ = ui::CreateChild<CPreviewPanelDlg>(this, layout_.preview, 0);
  storyboard_ = ui::CreateChild<CStoryBoardWnd>(this, layout_.storyboard, kPanelId);
  trim_panel_ = ui::CreateChild<CTrimPanelWnd>(this, layout_.trim, kPanelId);
  CreateLists();
}

void CMainEditDlg::OnPaint(QPainter& painter) {
  CImageBitmapPainter::DrawViaMemoryDC(painter, layout_.background);
  painter.fillRect(layout_.caption, kCaptionBackground);
  painter.setFont(ui::GothicFont(kCaptionFontHeight));
  painter.setPen(kCaptionColor);
  ui::DrawTextLine(painter, layout_.caption, caption_);
}

// OnPaint draws the caption from this copy, so a change needs only that rectangle redrawn.
void CMainEditDlg::SetCaption(const std::string& text) {
  caption_ = text;
  update(layout_.caption);
}

// Scrolls the panel under the pointer. childAt may find a widget deep inside a panel, so the loop
// climbs to the dialog's direct child. Only the sign of the delta counts: 120 and 240 both send a
// single LineUp.
void CMainEditDlg::wheelEvent(QWheelEvent* event) {
  const int delta = event->angleDelta().y();
  if (delta == 0) return;
  QWidget* panel = childAt(event->position().toPoint());
  while (panel && panel->parentWidget() != this) panel = panel->parentWidget();
  const ScrollCode code = delta < 0 ? ScrollCode::LineDown : ScrollCode::LineUp;
  ui::SendMessage(panel, ui::WM_VSCROLL, static_cast<WPARAM>(code));
}

// The editor's own button, 1003, has no case and does nothing, since the editor is already on
// show.
void CMainEditDlg::OnSkinButton(int id) {
  switch (id) {
    case kCaptureButton:
      return SwitchToSibling("QuelDV");
    case kArrangeAlbumsButton:
      return SwitchToSibling("QuelDV", {"-a"});
    case kDiscButton:
      return SwitchToSibling("Trevine");
    case kTapeButton:
      return SwitchToSibling("QuelOutput");
    case kMinimiseButton:
      return window()->showMinimized();
    case kHelpButton:
      return OpenHelp();
    case kToolTipsButton:
      return EditToolTipOption();
    case kQuitButton:
      if (MayLoseChanges()) Quit();
      return;
    case kVideoAlbumButton:
    case kTitlePicturesButton:
    case kEffectsButton:
    case kAlbumNamesButton:
      return ShowList(id);
    default:
      return;
  }
}

void CMainEditDlg::EditToolTipOption() {
  CToolTipOptionDlg dialog;
  dialog.tool_tips_on = tool_tips_on_;
  // A cancelled dialog leaves the setting alone. After OK the preview is told separately, as it is
  // a dialog with tool tips of its own.
  if (dialog.DoModal() != ui::IDOK) return;
  tool_tips_on_ = dialog.tool_tips_on;
  ActivateToolTips(tool_tips_on_);
  preview_->ActivateToolTips(tool_tips_on_);
}

// The question is shown only for a modified story, and an answer other than yes gives false.
bool CMainEditDlg::MayLoseChanges() const {
  return !story_->IsModified() || ShowMessage(MessageCode::AskLoseChanges) == ui::IDYES;
}

void CMainEditDlg::SwitchToSibling(const std::string& name,
                                   const std::vector<std::string>& arguments) {
  if (!MayLoseChanges()) return;
  // Saved now, because the sibling starts before the destructor's save would run.
  SaveLastAlbum();
  LaunchSibling(name + ".exe", name, arguments);
}

// The editor stays on the screen until the sibling says that it is ready to take over.
void CMainEditDlg::LaunchSibling(const std::string& program, const std::string& event_name,
                                 const std::vector<std::string>& arguments) {
  // Opened before the program starts, so that its signal cannot come too early to be seen.
  os::NamedEvent ready(event_name);
  ready.Wait({});  // A signal from before does not count.
  const std::string path = os::ShippedFilePath(program);
  // A failed start leaves the editor open.
  if (os::StartProgram(path, arguments, os::GetModuleDir()) != os::kNoError) return;
  const ui::WaitCursor wait_cursor;
  ready.Wait(kLongestSiblingStart);
  Quit();
}

// Posted, not sent, so that the running handler can return before the backdrop ends its modal
// loop.
void CMainEditDlg::Quit() { ui::PostMessage(parentWidget(), ui::WM_QUIT); }

}  // namespace editor
