#pragma once

#include <cstdint>

#include "platform/os/geometry.h"

class QPainter;

namespace engine {

// Rounds half away from zero, and stops short of sizes that sums of coordinates could not hold.
int RoundCoordinate(double value);
os::Rect ScaleRect(const os::Rect& rect, double scale);

// A rectangle on a canvas that can be zoomed. Its bounds are in dots; its rectangle is in canvas
// units, which are the bounds divided by the canvas scale.
class CCanvasItem {
 public:
  virtual ~CCanvasItem() = default;

  virtual void Draw(QPainter& painter) = 0;
  virtual void SetBounds(const os::Rect& bounds, bool keep_envelope);
  virtual void Rescale(double scale);

  const os::Rect& GetRect() const { return bounds_; }
  const os::Rect& GetCanvasRect() const { return rect_; }
  void SetRect(const os::Rect& rect) { rect_ = rect; }
  void SaveRect() { saved_rect_ = GetRect(); }
  const os::Rect& GetSavedRect() const { return saved_rect_; }
  double GetCanvasScale() const { return scale_; }

  void Show() { shown_ = true; }
  void Hide() { shown_ = selected_ = false; }
  void Select() { shown_ = selected_ = true; }
  void SetHighlight() { highlighted_ = true; }
  void ClearHighlight() { highlighted_ = false; }
  bool IsShown() const { return shown_; }
  bool IsSelected() const { return selected_; }
  bool IsHighlighted() const { return highlighted_; }

 private:
  os::Rect rect_;
  os::Rect saved_rect_;
  os::Rect bounds_;
  double scale_ = 1;
  bool bounds_valid_ = false;
  bool shown_ = false;
  bool selected_ = false;
  bool highlighted_ = false;
};

// An item that can be drawn twice, first shifted by an offset: a shadow.
class CPlacedItem : public CCanvasItem {
 public:
  bool GetOffsetPass() const { return offset_pass_; }
  void SetOffsetPass(bool on) { offset_pass_ = on; }
  int GetXOffset() const { return x_offset_; }
  int GetYOffset() const { return y_offset_; }
  void SetOffset(int x, int y);

  // Where the shifted copy lies, in canvas units and in dots.
  os::Rect GetOffsetRect() const;
  os::Rect GetScaledOffsetRect() const { return ScaleRect(GetOffsetRect(), GetCanvasScale()); }

 private:
  bool offset_pass_ = false;
  int x_offset_ = 0;
  int y_offset_ = 0;
};

}  // namespace engine
