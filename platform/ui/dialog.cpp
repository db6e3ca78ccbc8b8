/*
 * Runs dialogs on top of CWnd. DoModal shows the dialog and spins a nested event loop until
 * EndDialog stores a result and quits it. Top-level dialogs filter keys, close requests and
 * caption drags in event() before CWnd sees them.
 */
#include "platform/ui/dialog.h"

#include <QEventLoop>
#include <QKeyEvent>
#include <QScreen>

#include "platform/ui/application.h"

namespace ui {

CDialog::CDialog(Kind kind, QWidget* parent) : CWnd(parent) {
  if (kind == Kind::Child) return;
  QWidget* owner = parent ? parent : MainWindow();
  Qt::WindowFlags flags = owner ? Qt::Dialog : Qt::Window;
  if (kind == Kind::Popup) flags |= Qt::FramelessWindowHint;
  // The base constructor made a plain child; setting the parent again with window flags makes it a
  // top-level window that still belongs to its owner.
  setParent(owner, flags);
}

int CDialog::DoModal() {
  // The main window has nothing to block, and some desktops refuse to minimise a modal window.
  if (parentWidget()) setWindowModality(Qt::ApplicationModal);
  // A dialog that is run again must not return its previous answer if the loop ends without
  // EndDialog.
  result_ = IDCANCEL;
  CreateModeless();
  activateWindow();

  QEventLoop loop;
  modal_loop_ = &loop;
  loop.exec(QEventLoop::DialogExec);
  modal_loop_ = nullptr;
  hide();
  return result_;
}

void CDialog::EndDialog(int result) {
  result_ = result;
  // A modeless dialog has no loop and is only hidden.
  if (modal_loop_) modal_loop_->quit();
  hide();
}

void CDialog::CreateModeless() { Create(geometry()); }

void CDialog::CenterWindow() {
  QRect area = screen()->availableGeometry();
  if (const QWidget* parent = parentWidget()) {
    if (!isWindow()) {
      // A child is placed in its parent's coordinates, a top-level dialog in those of the screen.
      area = parent->rect();
    } else if (parent->isVisible()) {
      area = parent->window()->geometry();
    }
  }
  move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
}

bool CDialog::event(QEvent* event) {
  // A child leaves Enter and Esc unhandled here, so that Qt can pass them up to the dialog around
  // it.
  if (!isWindow()) return CWnd::event(event);
  switch (event->type()) {
    case QEvent::KeyPress:
      if (HandleKey(*static_cast<QKeyEvent*>(event))) return true;
      break;
    case QEvent::Close:
      // Ignoring the event keeps Qt from closing the window itself; OnCancel decides what happens.
      event->ignore();
      OnCancel();
      return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
      if (HandleCaptionDrag(*static_cast<QMouseEvent*>(event))) return true;
      break;
    default:
      break;
  }
  return CWnd::event(event);
}

bool CDialog::HandleKey(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      OnOK();
      return true;
    case Qt::Key_Escape:
    case Qt::Key_Cancel:
      OnCancel();
      return true;
    default:
      return false;
  }
}

bool CDialog::HandleCaptionDrag(const QMouseEvent& event) {
  const QPoint pointer = event.globalPosition().toPoint();
  if (!event.buttons().testFlag(Qt::LeftButton)) {
    drag_grip_.reset();
  } else if (event.type() == QEvent::MouseButtonPress) {
    drag_grip_.reset();
    // The grip is the pointer's offset from the dialog's corner, in screen coordinates because
    // local ones shift as the dialog moves. Pressed at (110, 105) with the dialog at (100, 100),
    // it is (10, 5); a pointer at (210, 205) then puts the dialog at (200, 200).
    if (IsCaption(event.position().toPoint())) drag_grip_ = pointer - pos();
  } else if (drag_grip_) {
    move(pointer - *drag_grip_);
  }
  return drag_grip_.has_value();
}

}  // namespace ui
