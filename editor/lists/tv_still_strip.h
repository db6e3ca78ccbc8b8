#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/os/packed_dib.h"
#include "platform/ui/window.h"

namespace editor {

// A row of the stills of one recorded file. A click sends the parent WM_PREVIEW_SEEK_MS with the
// still's time.
class CTelvaraList : public ui::CWnd {
 public:
  struct Still {
    os::PackedDib picture;
    int32_t time_ms = 0;  // From the program's start.
  };

  // Does nothing when that program is already loaded.
  void Load(int32_t program_id, const std::string& path);
  void Reset();
  const std::vector<Still>& GetStills() const { return stills_; }

  bool CanScrollNext() const { return first_visible_ + Columns() < std::ssize(stills_); }
  bool CanScrollPrev() const { return first_visible_ > 0; }
  void ScrollNext();
  void ScrollPrev();

  // The index of the cell at that point, which need not be a still's.
  int HitTest(QPoint point) const { return first_visible_ + point.x() / CellWidth(); }

 protected:
  void OnPaint(QPainter& painter) override;
  void OnLButtonDown(QPoint point) override;

 private:
  int Columns() const;
  int CellWidth() const { return std::max(width() / Columns(), 1); }
  void FreeItems();
  void DrawItem(QPainter& painter, const QRect& cell, int index) const;

  std::vector<Still> stills_;
  int first_visible_ = 0;
  int selection_ = -1;
  std::optional<int32_t> loaded_program_;
};

}  // namespace editor
