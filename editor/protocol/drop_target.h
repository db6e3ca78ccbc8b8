#pragma once

#include <QBasicTimer>
#include <QDeadlineTimer>
#include <QMimeData>
#include <QPointer>
#include <optional>

#include "editor/protocol/drop_window.h"

class QDropEvent;

namespace editor {

// Hands the drags over a window to its CWndOleDrop operations, and has it scroll while a drag rests
// near an edge. A window that takes drops holds one as a member and registers it in OnCreate; any
// other kind of window refuses everything.
class CWndOleDropTarget : public QObject {
 public:
  void Register(QWidget* window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void timerEvent(QTimerEvent* event) override;

 private:
  DropEffect OnDragMove(const QDropEvent& event);
  DropEffect OnDrop(const QDropEvent& event);
  void OnDragLeave();
  DropEffect OnDragScroll();
  void StopScrolling();

  CWndOleDrop* window_ = nullptr;

  // The drag as it was last seen.
  QPointer<const QMimeData> data_;
  Qt::KeyboardModifiers keys_;
  QPoint point_;

  std::optional<DragScrollCode> scrolling_;
  QDeadlineTimer next_scroll_;
  QBasicTimer scroll_timer_;  // Qt reports nothing while the pointer rests.
};

}  // namespace editor
