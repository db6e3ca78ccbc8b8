#include "editor/protocol/drag_source.h"

#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>

namespace editor {
namespace {

// Watches the source from the press until the pointer moves or the gesture ends.
class PendingDrag : public QObject {
 public:
  PendingDrag(ui::CWnd& source, DragFormat format, QByteArray bytes)
      : QObject(&source),
        format_(format),
        bytes_(std::move(bytes)),
        press_point_(source.CursorPosition()) {
    source.installEventFilter(this);
  }

  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::MouseMove:
        return OnMove(*static_cast<QMouseEvent*>(event));
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::Hide:
        Retire();
        return false;
      default:
        return false;
    }
  }

 private:
  bool OnMove(const QMouseEvent& event) {
    if (event.position().toPoint() == press_point_) return false;
    Retire();
    if (!event.buttons().testFlag(Qt::LeftButton)) return false;

    auto* data = new QMimeData;
    data->setData(FormatName(format_), bytes_);
    auto* drag = new QDrag(parent());
    drag->setMimeData(data);
    drag->exec(Qt::MoveAction);
    return true;
  }

  void Retire() {
    parent()->removeEventFilter(this);
    deleteLater();
  }

  DragFormat format_;
  QByteArray bytes_;
  QPoint press_point_;
};

}  // namespace

void OfferDrag(ui::CWnd& source, DragFormat format, const QByteArray& bytes) {
  new PendingDrag(source, format, bytes);
}

void OfferFileDrag(ui::CWnd& source, DragFormat format, const std::string& path,
                   int32_t program_id) {
  if (const auto block = DragItemBlock::ForFile(path, program_id)) {
    OfferDrag(source, format, ToDragBytes(*block));
  }
}

}  // namespace editor
