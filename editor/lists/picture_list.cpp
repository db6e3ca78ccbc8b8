/*
 * Shows files as a picture with a name beside it and offers the pressed row's path for dragging.
 * LoadFolder replaces the items with a folder's bitmaps and sets the scroll bar once the count is
 * final. Derived lists fill the items their own way and pass their own drag format.
 */
#include "editor/lists/picture_list.h"

#include "editor/protocol/drag_source.h"
#include "editor/skin/bitmap_painter.h"
#include "platform/os/file.h"
#include "platform/os/folder.h"
#include "platform/os/path.h"
#include "platform/ui/text_line.h"

namespace editor {
namespace {

constexpr QRect kPictureArea = ui::Edges(12, 7, 72, 50);
constexpr QRect kNameArea = ui::Edges(75, 12, 170, 27);

}  // namespace

void CMpegChromakeyWnd::LoadFolder(const std::string& folder) {
  ClearItems();
  for (const std::string& path : os::ListFiles(folder)) {
    os::Bytes file;
    // The extension is tested first, so other files are not read.
    if (os::GetExtension(path) != "bmp" || os::ReadWholeFile(path, file) != os::kNoError) continue;
    // A file too short for the BMP header is not listed at all, unlike one that merely yields an
    // empty picture.
    if (file.size() >= os::kBmpFileHeaderSize) AddItem({os::PackedDib::FromBmp(file), 0, path});
  }
  UpdateScrollBar();
}

void CMpegChromakeyWnd::DrawItem(QPainter& painter, int index) {
  const AlbumItem& item = items_[index];
  if (item.picture.empty()) {
    CImageBitmapPainter::Draw(painter, SkinBitmap::NoThumbnail, kPictureArea);
  } else {
    ui::DrawStretched(painter, kPictureArea, item.picture);
  }
  ui::DrawTextLine(painter, kNameArea, os::GetFileTitleOnly(item.path));
}

void CMpegChromakeyWnd::OfferItem(int index) { OfferFileDrag(*this, format_, items_[index].path); }

}  // namespace editor
