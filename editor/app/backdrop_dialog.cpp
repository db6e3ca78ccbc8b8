/*
 * Runs the backdrop window and turns requests to close or to come forward into messages and window
 * changes. Closing goes through the main dialog's quit button, which may ask about unsaved changes
 * and then posts WM_QUIT back; WindowProc ends the modal loop on that.
 */
#include "editor/app/backdrop_dialog.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>

#include "editor/app/main_dialog.h"
#include "editor/protocol/string_table.h"
#include "editor/skin/bitmap_painter.h"

namespace editor {

CBackdropDlg::CBackdropDlg()
    : CDialog(Kind::Popup),
      second_start_(LoadString(StringId::InstanceName)),
      second_start_watch_(second_start_.descriptor(), QSocketNotifier::Read),
      no_suspend_(os::Inhibitor::Kind::Suspend, "Vendaro", "ムービーを編集しています") {
  connect(&second_start_watch_, &QSocketNotifier::activated, this, [this] {
    if (second_start_.Wait({})) ComeForward();
  });
}

bool CBackdropDlg::BringRunningEditorForward() {
  return os::SignalNamedEvent(LoadString(StringId::InstanceName));
}

LRESULT CBackdropDlg::WindowProc(int message, WPARAM, LPARAM) {
  if (message == ui::WM_QUIT) EndDialog(ui::IDOK);
  // While a modal dialog is open the request is dropped.
  if (message == ui::WM_CLOSE && !QApplication::activeModalWidget()) {
    ui::SendMessage(main_dialog_, WM_SKIN_BUTTON, CMainEditDlg::kQuitButton);
  }
  return 0;
}

void CBackdropDlg::OnInitDialog() {
  setWindowTitle(kProgramName);
  // Set before the main dialog is made, whose constructor picks its layout from the size of this
  // window.
  setGeometry(screen()->geometry());
  main_dialog_ = new CMainEditDlg(this);
  main_dialog_->CreateModeless();
  // A mere window of the screen's size would lie under the desktop's bars.
  setWindowState(Qt::WindowFullScreen);
  // Runs once the event loop turns, thus after this method has built the windows.
  QTimer::singleShot(0, this, [] { os::SignalNamedEvent(kProgramName); });
}

void CBackdropDlg::OnSize() { main_dialog_->CenterWindow(); }

void CBackdropDlg::OnPaint(QPainter& painter) {
  CImageBitmapPainter::TileViaMemoryDC(painter, SkinBitmap::BackdropTile, rect());
}

// Unlike Esc, the desktop's request to close counts as the quit button.
bool CBackdropDlg::event(QEvent* event) {
  if (event->type() == QEvent::Close) ui::PostMessage(this, ui::WM_CLOSE);
  return CDialog::event(event);
}

void CBackdropDlg::ComeForward() {
  setWindowState(windowState() & ~Qt::WindowMinimized);
  // The modal dialog comes second so that it ends up above the backdrop; without one the pointer
  // is null.
  for (QWidget* window : {static_cast<QWidget*>(this), QApplication::activeModalWidget()}) {
    if (!window) continue;
    window->raise();
    window->activateWindow();
  }
}

}  // namespace editor
