#pragma once

#include "editor/skin/bitmap_painter.h"
#include "platform/ui/window.h"

namespace editor {

// A window that shows one bitmap, stretched over all of it.
class CImageBackWnd : public ui::CWnd {
 public:
  explicit CImageBackWnd(SkinBitmap bitmap) : bitmap_(bitmap) {}

 protected:
  void OnPaint(QPainter& painter) override {
    CImageBitmapPainter::DrawViaMemoryDC(painter, bitmap_, rect());
  }

 private:
  SkinBitmap bitmap_;
};

}  // namespace editor
