#pragma once

#include <memory>
#include <vector>

#include "editor/lists/cell_list.h"
#include "editor/lists/effect_preview.h"

namespace editor {

// The transition effects, each with its name and a moving preview, to be dragged onto the
// storyboard. Only the visible rows have previews.
class CEffectMgrWnd : public CCellListWnd {
 public:
  CEffectMgrWnd() : CCellListWnd(56, -10) {}

  int GetCount() const override;

 protected:
  void DrawItem(QPainter& painter, int index) override { DrawCell(painter, index); }
  void OfferItem(int index) override;
  void OnVisibleRowsChanged() override { CreatePreviews(); }

 private:
  static void DrawCell(QPainter& painter, int index);
  void CreatePreviews();
  void DestroyPreviews() { previews_.clear(); }

  std::vector<std::unique_ptr<CAnimateCtrl>> previews_;
};

}  // namespace editor
