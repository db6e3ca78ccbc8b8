/*
 * Puts one list window, 190 wide and 305 high, into a fake main dialog and offers the scrolling
 * and dragging that the list tests share.
 */
#pragma once

#include <gtest/gtest.h>

#include "editor/lists/scroll_list.h"
#include "tests/support/clips/clips.h"
#include "tests/support/editor/drag_and_drop.h"
#include "tests/support/editor/fake_main_dialog.h"
#include "tests/support/editor/mouse.h"
#include "tests/support/files.h"
#include "tests/support/sandbox.h"

namespace editor {

// A list in the left panel of the small layout.
template <class List>
class ListTest : public testing::Test {
 protected:
  // Copies the clip's bytes to a name of the test's choosing, since the lists go by folder and
  // extension.
  static std::string PutClip(const std::string& name, const test::ClipRecipe& recipe = {}) {
    return test::WriteBytes(test::TempPath(name), test::ReadBytes(test::NumberedClip(recipe)));
  }

  CImageScrollBar& Bar() const {
    return dynamic_cast<CImageScrollBar&>(*list_->GetDlgItem(List::kScrollBarId));
  }
  void Scroll(ScrollCode code) const { ui::SendMessage(list_, ui::WM_VSCROLL, ScrollParam(code)); }

  // What a drag from that height carries.
  std::optional<DragItemBlock> DragAt(int y, DragFormat format) const {
    return TakeDragItem(test::DragData(format, test::DragOutOf(list_, {40, y}, format)), format);
  }

  // Has to stay ahead of the list, which is created as its child.
  test::FakeMainDialog main_;
  List* list_ = ui::CreateChild<List>(&main_, ui::Edges(10, 105, 200, 410), 101);
};

// Compression moves a colour a little.
inline bool IsNear(const QColor& a, const QColor& b) {
  // The three differences are summed: 8 in each channel makes 24 and is already too far.
  return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
             std::abs(a.blue() - b.blue()) <
         24;
}

}  // namespace editor
