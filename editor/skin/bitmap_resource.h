#pragma once

#include <QImage>
#include <QList>

#include "platform/os/packed_dib.h"
#include "platform/os/record.h"

// Reading an "IMAGEBITMAP" resource: an uncompressed, bottom-up BMP file of any bit count.
namespace editor {

// Where the bits begin, counted from the start of the info header.
size_t GetBitsOffset(const BITMAPINFOHEADER& header);

// The colours of a bitmap of 8 bits per dot or fewer; `table` begins right after the header.
QList<QRgb> CreateBitmapPalette(const BITMAPINFOHEADER& header, os::ByteView table);

// Null when the bytes hold no whole picture.
QImage DecodeBitmapResource(os::ByteView resource);

}  // namespace editor
