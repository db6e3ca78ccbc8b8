#pragma once

#include "editor/protocol/drag_data.h"
#include "platform/ui/window.h"

namespace editor {

// For a window's OnLButtonDown; returns at once. The drag begins at the first movement with the
// button still down, so a plain click is never a drop.
void OfferDrag(ui::CWnd& source, DragFormat format, const QByteArray& bytes);

// Offers the file's DragItemBlock, and a path too long for it beside it.
void OfferFileDrag(ui::CWnd& source, DragFormat format, const std::string& path,
                   int32_t program_id = 0);

}  // namespace editor
