#pragma once

#include <QMimeData>
#include <QPoint>
#include <functional>
#include <memory>

#include "editor/protocol/drag_data.h"

class QWidget;

// The two ends of a drag. Like the mouse's, these events enter at the top-level window.
namespace test {

// What a drag carries; Add gives it one more format.
class DragData : public QMimeData {
 public:
  DragData(editor::DragFormat format, const QByteArray& bytes) { Add(format, bytes); }
  void Add(editor::DragFormat format, const QByteArray& bytes) {
    setData(editor::FormatName(format), bytes);
  }
};

QByteArray FileBlock(const std::string& path, int32_t program_id = 0);

// Brings a drag into the window and leaves it at the point. Whether the cursor invites a drop.
bool DragOver(QWidget* widget, QPoint point, const QMimeData& data);
void DragAway(QWidget* widget);

// A whole drag that ends at the point. Whether the drop was taken.
bool Drop(QWidget* widget, QPoint point, const QMimeData& data);

// The bytes that a drag begun by the gesture offered in that format; empty when there was none.
QByteArray OfferedDuring(editor::DragFormat format, const std::function<void()>& gesture);

// The same for a press at the point, a small move and a release.
QByteArray DragOutOf(QWidget* source, QPoint point, editor::DragFormat format);

// Every MIME type that a drag begun by the gesture offered, with its bytes, as a drop would see
// them; empty when there was no drag.
std::unique_ptr<QMimeData> AllOfferedDuring(const std::function<void()>& gesture);

}  // namespace test
