/*
 * Plays both ends of a drag without a desktop. For the receiving end it sends enter, move, leave
 * and drop events to the native window and reports whether they were accepted. For the offering
 * end it installs an application-wide event filter, runs a gesture and reads the data of the QDrag
 * just before that is deleted.
 */
#include "tests/support/editor/drag_and_drop.h"

#include <QCoreApplication>
#include <QDrag>
#include <QDropEvent>
#include <QWidget>
#include <QWindow>

#include "tests/support/editor/mouse.h"

namespace test {
namespace {

// The point is mapped to the top-level window, and Qt finds the child widget beneath it, as it
// does for real events.
template <class Event>
bool Send(QWidget* widget, QPoint point, const QMimeData& data) {
  QWidget* window = widget->window();
  Event event(widget->mapTo(window, point), Qt::MoveAction, &data, Qt::LeftButton, {});
  QCoreApplication::sendEvent(window->windowHandle(), &event);
  return event.isAccepted();
}

// Without a desktop a drag ends at once, so it is looked at just before it is deleted.
class DragWatcher : public QObject {
 public:
  explicit DragWatcher(QString format) : format_(std::move(format)) {
    qApp->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    // This event is what deleteLater posts, the last moment at which the drag's data can be read.
    // Returning false lets the deletion go ahead.
    if (event->type() != QEvent::DeferredDelete) return false;
    if (const auto* drag = qobject_cast<QDrag*>(watched)) bytes = drag->mimeData()->data(format_);
    return false;
  }

  QByteArray bytes;

 private:
  QString format_;
};

// Copies the bytes type by type, because the drag's own QMimeData is deleted along with it.
class WholeDragWatcher : public QObject {
 public:
  WholeDragWatcher() { qApp->installEventFilter(this); }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::DeferredDelete) return false;
    if (const auto* drag = qobject_cast<QDrag*>(watched)) {
      for (const QString& type : drag->mimeData()->formats()) {
        data->setData(type, drag->mimeData()->data(type));
      }
    }
    return false;
  }

  std::unique_ptr<QMimeData> data = std::make_unique<QMimeData>();
};

}  // namespace

QByteArray FileBlock(const std::string& path, int32_t program_id) {
  return editor::ToDragBytes(editor::DragItemBlock::ForFile(path, program_id).value());
}

// The move has the say: the answer to the enter event is not looked at.
bool DragOver(QWidget* widget, QPoint point, const QMimeData& data) {
  Send<QDragEnterEvent>(widget, point, data);
  return Send<QDragMoveEvent>(widget, point, data);
}

void DragAway(QWidget* widget) {
  QDragLeaveEvent event;
  QCoreApplication::sendEvent(widget->window()->windowHandle(), &event);
}

// A refused drag leaves the window instead of dropping, so the widget can clear its drag state.
bool Drop(QWidget* widget, QPoint point, const QMimeData& data) {
  if (DragOver(widget, point, data)) return Send<QDropEvent>(widget, point, data);
  DragAway(widget);
  return false;
}

QByteArray OfferedDuring(editor::DragFormat format, const std::function<void()>& gesture) {
  // Has to exist before the gesture, or a drag that is deleted within it would go unseen.
  DragWatcher watcher(editor::FormatName(format));
  gesture();
  // Forces pending deletions now, while the watcher still listens. After several drags, the bytes
  // of the last one remain.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return watcher.bytes;
}

QByteArray DragOutOf(QWidget* source, QPoint point, editor::DragFormat format) {
  return OfferedDuring(format, [&] { MouseDrag(source, point, point + QPoint(1, 0)); });
}

// Several drags in one gesture would be merged, a later one replacing the bytes of a type that
// both offer.
std::unique_ptr<QMimeData> AllOfferedDuring(const std::function<void()>& gesture) {
  WholeDragWatcher watcher;
  gesture();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return std::move(watcher.data);
}

}  // namespace test
