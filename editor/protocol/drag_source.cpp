#include "editor/protocol/drag_source.h"

#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <utility>
#include <vector>

namespace editor {
namespace {

// MIME types and what each carries.
using Offer = std::vector<std::pair<QString, QByteArray>>;

// Watches the source from the press until the pointer moves or the gesture ends.
class PendingDrag : public QObject {
 public:
  PendingDrag(ui::CWnd& source, Offer offer)
      : QObject(&source), offer_(std::move(offer)), press_point_(source.CursorPosition()) {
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
    for (const auto& [type, bytes] : offer_) data->setData(type, bytes);
    auto* drag = new QDrag(parent());
    drag->setMimeData(data);
    drag->exec(Qt::MoveAction);
    return true;
  }

  void Retire() {
    parent()->removeEventFilter(this);
    deleteLater();
  }

  Offer offer_;
  QPoint press_point_;
};

}  // namespace

void OfferDrag(ui::CWnd& source, DragFormat format, const QByteArray& bytes) {
  new PendingDrag(source, {{FormatName(format), bytes}});
}

// A path that the fields cannot hold is never cut short: they go with no path, and the whole path
// goes beside them.
void OfferFileDrag(ui::CWnd& source, DragFormat format, const std::string& path,
                   int32_t program_id) {
  if (const auto block = DragItemBlock::ForFile(path, program_id)) {
    return OfferDrag(source, format, ToDragBytes(*block));
  }
  const DragItemFields fields{.program_id = program_id};
  new PendingDrag(source, {{FormatName(format), ToDragBytes(fields)},
                           {FullPathFormatName(), QByteArray::fromStdString(path)}});
}

}  // namespace editor
