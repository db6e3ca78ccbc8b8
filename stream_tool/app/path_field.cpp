#include "stream_tool/app/path_field.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

namespace stream_tool {
namespace {

// Returns the first local path of a drag, and accepts the drag if it has one.
std::string AcceptPath(QDropEvent& event) {
  std::string path = event.mimeData()->urls().value(0).toLocalFile().toStdString();
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  // Agreeing to a move would make a file manager delete the file.
  event.setDropAction(Qt::CopyAction);
  event.setAccepted(!path.empty() && event.possibleActions().testFlag(Qt::CopyAction));
  return path;
}

}  // namespace

PathField::PathField(QWidget* parent, DropHandler on_drop)
    : QLineEdit(parent), on_drop_(std::move(on_drop)) {
  setReadOnly(true);
  setAcceptDrops(true);
}

void PathField::dragEnterEvent(QDragEnterEvent* event) { AcceptPath(*event); }

void PathField::dragMoveEvent(QDragMoveEvent* event) { AcceptPath(*event); }

void PathField::dropEvent(QDropEvent* event) {
  const std::string path = AcceptPath(*event);
  if (!event->isAccepted()) return;
  // The handler may open a message box, and the file manager waits until the drop has returned.
  QMetaObject::invokeMethod(
      this, [this, path] { on_drop_(path); }, Qt::QueuedConnection);
}

}  // namespace stream_tool
