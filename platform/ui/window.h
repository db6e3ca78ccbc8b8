#pragma once

#include <QBasicTimer>
#include <QWidget>
#include <map>
#include <utility>

#include "platform/ui/message.h"

class QPainter;

namespace ui {

// The base of every window: a widget with numbered messages, numbered timers, the mouse capture and
// plain handlers. Points are in the window's own coordinates. A window paints nothing unless
// OnPaint does, so its parent shows through. Its parent owns it, and whatever a window has to undo
// at its end belongs in its destructor.
class CWnd : public QWidget, public MessageTarget {
 public:
  explicit CWnd(QWidget* parent = nullptr);
  ~CWnd() override;

  // Places the window, then runs OnCreate and OnSize.
  void Create(const QRect& rect, int id = 0, bool visible = true);

  int id() const { return id_; }

  // The direct child with that id, or null.
  CWnd* GetDlgItem(int id) const;

  LRESULT SendToParent(int message, WPARAM wparam = 0, LPARAM lparam = 0) const;

  // Setting a running timer restarts it.
  void SetTimer(int id, int milliseconds);
  void KillTimer(int id);

  // At most one window holds the capture. While a button is down the holder gets every move; with
  // no button down it gets a last move, to a point outside, when the pointer leaves it. A window
  // that is hidden or disabled loses the capture.
  void SetCapture();
  void ReleaseCapture();
  bool HasCapture() const;

  // Where the last mouse event saw the pointer.
  QPoint CursorPosition() const { return cursor_position_; }

 protected:
  virtual void OnCreate() {}
  virtual void OnSize() {}
  virtual void OnPaint(QPainter&) {}
  virtual void OnTimer(int /*id*/) {}
  virtual void OnMouseMove(QPoint) {}
  virtual void OnLButtonDown(QPoint) {}
  virtual void OnLButtonUp(QPoint) {}
  virtual void OnLButtonDblClk(QPoint point) { OnLButtonDown(point); }
  virtual void OnRButtonDown(QPoint) {}

  // This window no longer holds the capture, be it through its own ReleaseCapture.
  virtual void OnCaptureChanged() {}

  bool event(QEvent* event) override;

 private:
  void DispatchMouseEvent(const QMouseEvent& event);
  void NotifySize();

  int id_ = 0;
  bool created_ = false;
  QSize notified_size_;
  QPoint cursor_position_;
  std::map<int, QBasicTimer> timers_;
};

// Makes a `Window` from the constructor arguments, owned by `parent`, and creates it.
template <class Window, class... Arguments>
Window* CreateChild(QWidget* parent, const QRect& rect, int id, Arguments&&... arguments) {
  auto* window = new Window(std::forward<Arguments>(arguments)...);
  window->setParent(parent);
  window->Create(rect, id);
  return window;
}

}  // namespace ui
