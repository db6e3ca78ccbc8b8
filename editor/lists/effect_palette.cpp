/*
 * Paints the effects' names as rows and lays a child window with a moving preview over each
 * visible one. The children stand at fixed places while the rows scroll beneath them, so they are
 * all rebuilt when the list is scrolled or resized. A drag carries the effect's code, not its
 * index.
 */
#include "editor/lists/effect_palette.h"

#include <QPainter>

#include "editor/protocol/drag_source.h"
#include "engine/picture/effect_table.h"

namespace editor {
namespace {

constexpr QRect kPreviewArea = ui::Edges(12, 12, 72, 57);
constexpr QRect kNameArea = ui::Edges(75, 12, 180, 45);

}  // namespace

int CEffectMgrWnd::GetCount() const { return engine::GetEffectCount(); }

void CEffectMgrWnd::DrawCell(QPainter& painter, int index) {
  painter.drawText(kNameArea, Qt::AlignLeft | Qt::AlignTop,
                   QString::fromStdString(engine::LoadEffectName(index)));
}

void CEffectMgrWnd::OfferItem(int index) {
  OfferDrag(*this, DragFormat::Effect, ToDragBytes({.effect_code = engine::GetEffectCode(index)}));
}

void CEffectMgrWnd::CreatePreviews() {
  DestroyPreviews();
  const int first = GetListScrollPos();
  // Near the end fewer items may remain than rows fit.
  for (int row = 0; row < std::min(VisibleRows(), GetCount() - first); ++row) {
    // Deleting a Qt child also takes it off its parent, so clearing the vector does not lead to a
    // second deletion.
    previews_.emplace_back(
        CreateEffectPreview(first + row, this, kPreviewArea.translated(0, row * CellHeight())));
  }
}

}  // namespace editor
