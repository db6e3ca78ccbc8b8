#pragma once

#include <QLineEdit>
#include <functional>
#include <string>

namespace stream_tool {

// Shows a path, and hands the first file or folder dropped on it to its owner.
class PathField : public QLineEdit {
 public:
  using DropHandler = std::function<void(const std::string& path)>;

  PathField(QWidget* parent, DropHandler on_drop);

  void ShowPath(const std::string& path) { setText(QString::fromStdString(path)); }

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  DropHandler on_drop_;
};

}  // namespace stream_tool
