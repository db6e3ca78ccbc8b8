#pragma once

#include <string>
#include <vector>

#include "editor/lists/scroll_list.h"

namespace editor {

// The albums' names, one of them selected. A double click posts WM_SHOW_VIDEO_ALBUM to the parent.
class CImageTextListWnd : public CScrollListWnd {
 public:
  CImageTextListWnd() : CScrollListWnd(20) {}

  // The selection stays, even where it then matches no row.
  void SetItems(std::vector<std::string> items);
  const std::vector<std::string>& GetItems() const { return items_; }
  int GetCount() const override { return static_cast<int>(items_.size()); }

  void SetSelection(int index);
  int GetSelection() const { return selection_; }

 protected:
  void DrawRows(QPainter& painter) override;
  void OnLButtonDown(QPoint point) override;
  void OnMouseMove(QPoint point) override;
  void OnLButtonUp(QPoint point) override;
  void OnLButtonDblClk(QPoint) override;

 private:
  std::vector<std::string> items_;
  int selection_ = 0;
};

}  // namespace editor
