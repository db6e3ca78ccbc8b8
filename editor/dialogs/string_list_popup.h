#pragma once

#include <QStringList>

#include "editor/skin/skin_dialog.h"

namespace editor {

// A pop-up list of texts, scrolled by resting the pointer on the arrows above and below it.
class CStringListPopup : public CSkinDialog {
 public:
  static constexpr int kNoRow = -1;

  explicit CStringListPopup(QStringList rows, QWidget* parent = nullptr);

  // Runs the pop-up and gives the row that was clicked; kNoRow after Esc or a click outside.
  int Choose();

 protected:
  void OnInitDialog() override;
  void OnPaint(QPainter& painter) override;
  void OnMouseMove(QPoint point) override;
  void OnLButtonDown(QPoint point) override;
  void OnTimer(int id) override;

 private:
  int RowAt(QPoint point) const;

  QStringList rows_;
  int top_row_ = 0;
  int scroll_step_ = 0;
  int chosen_ = kNoRow;
};

}  // namespace editor
