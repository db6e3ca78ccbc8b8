#pragma once

#include <string>
#include <vector>

#include "editor/lists/cell_list.h"
#include "editor/protocol/drag_data.h"

namespace editor {

struct AlbumItem {
  os::PackedDib picture;  // May be empty.
  int value = 0;          // The index of an album's entry.
  std::string path;
};

// Files with their pictures and names; as it is, the title pictures of a folder.
class CMpegChromakeyWnd : public CCellListWnd {
 public:
  CMpegChromakeyWnd() : CMpegChromakeyWnd(DragFormat::TitlePicture) {}

  // Lists the folder's BMP files in name order. One that is no valid 24-bit bitmap has no picture.
  void LoadFolder(const std::string& folder);
  void ClearItems() { items_.clear(); }

  const std::vector<AlbumItem>& GetItems() const { return items_; }
  int GetCount() const override { return static_cast<int>(items_.size()); }

 protected:
  explicit CMpegChromakeyWnd(DragFormat format) : CCellListWnd(56, -12), format_(format) {}

  void AddItem(AlbumItem item) { items_.push_back(std::move(item)); }
  void UpdateScrollBar() { UpdateScrollRange(); }
  void DrawItem(QPainter& painter, int index) override;
  void OfferItem(int index) override;

 private:
  std::vector<AlbumItem> items_;
  DragFormat format_;
};

}  // namespace editor
