#pragma once

#include "editor/skin/scroll_bar.h"
#include "platform/ui/graphics.h"

namespace editor {

constexpr QColor kListBackground = ui::ToColor(0xB8B8B8);

// What the lists of the left panel share: rows on a grey ground, and a skinned scroll bar at the
// right that counts in rows. WM_VSCROLL scrolls as the bar does.
class CScrollListWnd : public ui::CWnd {
 public:
  static constexpr int kScrollBarId = 10;

  virtual int GetCount() const = 0;

  // The index of the top row.
  int GetListScrollPos() const { return scroll_bar_ ? scroll_bar_->GetScrollPos() : 0; }

  LRESULT WindowProc(int message, WPARAM wparam, LPARAM lparam) override;

 protected:
  explicit CScrollListWnd(int nominal_row_height) : nominal_row_height_(nominal_row_height) {}

  int nominal_row_height() const { return nominal_row_height_; }
  int VisibleRows() const { return std::max(height() / nominal_row_height_, 1); }

  // The window without its scroll bar.
  QRect ListRect() const;

  // After the number of rows has changed.
  void UpdateScrollRange();

  // Whether the position changed.
  bool ScrollTo(int position);

  // The painter is clipped to the list, whose ground is already drawn.
  virtual void DrawRows(QPainter& painter) = 0;

  // The list was scrolled or resized.
  virtual void OnVisibleRowsChanged() {}

  void OnCreate() override;
  void OnSize() override;
  void OnPaint(QPainter& painter) override;

 private:
  QRect ScrollBarRect() const;

  int nominal_row_height_;
  CImageScrollBar* scroll_bar_ = nullptr;
};

}  // namespace editor
