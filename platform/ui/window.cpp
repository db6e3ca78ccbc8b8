/*
 * Turns Qt's events into the plain handlers of CWnd and keeps its timers and the mouse capture.
 * Create sets the geometry, runs OnCreate and then reports the size, so OnSize can rely on what
 * OnCreate made. The capture is one pointer shared by the windows, used without a lock on the
 * user-interface thread.
 */
#include "platform/ui/window.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>

namespace ui {
namespace {

constexpr QPoint kOutside(-1, -1);

CWnd* capture_holder = nullptr;

}  // namespace

CWnd::CWnd(QWidget* parent) : QWidget(parent) { setMouseTracking(true); }

CWnd::~CWnd() {
  // OnCaptureChanged is not called, as the derived part of the window is already gone.
  if (HasCapture()) capture_holder = nullptr;
}

void CWnd::Create(const QRect& rect, int id, bool visible) {
  id_ = id;
  setGeometry(rect);
  OnCreate();
  // Set only after OnCreate, so that a resize during it does not reach OnSize too early.
  created_ = true;
  NotifySize();
  setVisible(visible);
}

CWnd* CWnd::GetDlgItem(int id) const {
  for (QObject* child : children()) {
    auto* window = dynamic_cast<CWnd*>(child);
    if (window && window->id_ == id) return window;
  }
  return nullptr;
}

LRESULT CWnd::SendToParent(int message, WPARAM wparam, LPARAM lparam) const {
  return SendMessage(parentWidget(), message, wparam, lparam);
}

void CWnd::SetTimer(int id, int milliseconds) {
  timers_[id].start(milliseconds, Qt::PreciseTimer, this);
}

// Destroying the QBasicTimer stops it.
void CWnd::KillTimer(int id) { timers_.erase(id); }

void CWnd::SetCapture() {
  // The holder changes before the old one is told, so HasCapture is already false in its handler.
  // Taking the capture twice notifies nobody.
  CWnd* previous = std::exchange(capture_holder, this);
  if (previous && previous != this) previous->OnCaptureChanged();
}

void CWnd::ReleaseCapture() {
  if (!HasCapture()) return;
  // Cleared first, so that a handler that calls ReleaseCapture again returns at once.
  capture_holder = nullptr;
  OnCaptureChanged();
}

bool CWnd::HasCapture() const { return capture_holder == this; }

bool CWnd::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::Paint: {
      QPainter painter(this);
      OnPaint(painter);
      return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
      if (isEnabled()) DispatchMouseEvent(*static_cast<QMouseEvent*>(event));
      // A disabled window swallows mouse events too; otherwise they would go on to its parent.
      return true;
    case QEvent::Leave:
      if (HasCapture() && QGuiApplication::mouseButtons() == Qt::NoButton) {
        cursor_position_ = kOutside;
        OnMouseMove(kOutside);
      }
      break;
    case QEvent::EnabledChange:
      if (!isEnabled()) ReleaseCapture();
      break;
    case QEvent::Hide:
    case QEvent::WindowBlocked:
      ReleaseCapture();
      break;
    case QEvent::Resize:
      NotifySize();
      break;
    case QEvent::Timer:
      for (const auto& [id, timer] : timers_) {
        if (timer.timerId() != static_cast<QTimerEvent*>(event)->timerId()) continue;
        OnTimer(id);
        // The handler may have called KillTimer and erased this entry, so the loop must not go on.
        return true;
      }
      break;
    default:
      break;
  }
  return QWidget::event(event);
}

void CWnd::DispatchMouseEvent(const QMouseEvent& event) {
  const QPoint point = event.position().toPoint();
  cursor_position_ = point;
  if (event.type() == QEvent::MouseMove) {
    OnMouseMove(point);
  } else if (event.button() == Qt::RightButton) {
    // The second press of a quick pair arrives as a double click and counts as another press.
    if (event.type() != QEvent::MouseButtonRelease) OnRButtonDown(point);
  } else if (event.button() == Qt::LeftButton) {
    if (event.type() == QEvent::MouseButtonPress) OnLButtonDown(point);
    if (event.type() == QEvent::MouseButtonDblClick) OnLButtonDblClk(point);
    if (event.type() == QEvent::MouseButtonRelease) OnLButtonUp(point);
  }
}

// Qt holds resize events back until a window is shown, but a hidden list needs its size too.
void CWnd::NotifySize() {
  // The exchange remembers the new size, so the resize event that Qt delivers on showing does not
  // report it again. The remembered size starts out invalid, which makes the first call after
  // creation report.
  if (created_ && std::exchange(notified_size_, size()) != size()) OnSize();
}

}  // namespace ui
