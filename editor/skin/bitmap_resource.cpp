/*
 * Turns the bytes of a BMP file into a 32-bit QImage. DecodeBitmapResource measures the palette
 * and the rows against the bytes at hand, then passes the rows to DecodeIndexed for 1, 4 or 8 bits
 * per dot and to DecodeDirect for other depths. Neither decoder tests bounds, so those checks must
 * come first. Both keep the rows in file order, and the last step turns the picture upright.
 */
#include "editor/skin/bitmap_resource.h"

#include <algorithm>

namespace editor {
namespace {

constexpr int kMostPaletteBits = 8;
constexpr size_t kPaletteEntrySize = 4;

// A zero biClrUsed stands for the full table, so 4 bits give 16 colours. Above 8 bits the field is
// ignored and the bits follow the header directly.
size_t CountColors(const BITMAPINFOHEADER& header) {
  const int bits = header.biBitCount;
  if (bits > kMostPaletteBits) return 0;
  if (header.biClrUsed != 0) return header.biClrUsed;
  return bits == 1 || bits == 4 || bits == 8 ? 1 << bits : 0;
}

QImage DecodeIndexed(const BITMAPINFOHEADER& header, const uint8_t* bits, size_t row_size,
                     const QList<QRgb>& palette) {
  const int depth = header.biBitCount;
  QImage image(header.biWidth, header.biHeight, QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const int bit = x * depth;
      // The leftmost dot sits in the highest bits. At depth 4, x = 3 gives bit 12: byte 1, shift 8
      // - 4 - 4 = 0, the low half.
      const int index = bits[y * row_size + bit / 8] >> (8 - depth - bit % 8) & ((1 << depth) - 1);
      // An index past the end of a short palette comes out black.
      image.setPixel(x, y, palette.value(index, qRgb(0, 0, 0)));
    }
  }
  return image;
}

QImage::Format DirectFormat(int depth) {
  switch (depth) {
    case 16:
      return QImage::Format_RGB555;
    case 24:
      return QImage::Format_BGR888;
    case 32:
      return QImage::Format_RGB32;
    default:
      return QImage::Format_Invalid;
  }
}

QImage DecodeDirect(const BITMAPINFOHEADER& header, const uint8_t* bits, size_t row_size) {
  // Resources lie at any address, and Qt reads whole words.
  QImage image(header.biWidth, header.biHeight, DirectFormat(header.biBitCount));
  if (image.isNull()) return {};
  // One copy does for all rows, because Qt pads its rows to 4 bytes just as BMP does.
  std::copy_n(bits, row_size * image.height(), image.bits());
  if (image.depth() == 32) image.convertTo(QImage::Format_RGB888);  // The fourth byte is no alpha.
  return image.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

size_t GetBitsOffset(const BITMAPINFOHEADER& header) {
  return sizeof header + kPaletteEntrySize * CountColors(header);
}

QList<QRgb> CreateBitmapPalette(const BITMAPINFOHEADER& header, os::ByteView table) {
  os::RecordReader reader(table);
  QList<QRgb> palette(std::min(CountColors(header), table.size() / kPaletteEntrySize));
  // The file's blue, green, red and spare bytes read as 0x00RRGGBB; the OR makes the colour
  // opaque.
  for (QRgb& color : palette) color = reader.Read<uint32_t>() | qRgb(0, 0, 0);
  return palette;
}

QImage DecodeBitmapResource(os::ByteView resource) {
  os::RecordReader reader(resource);
  reader.Skip(os::kBmpFileHeaderSize);
  const auto header = reader.Read<BITMAPINFOHEADER>();
  if (header.biWidth <= 0 || header.biHeight <= 0) return {};

  const os::ByteView table = reader.ReadBytes(GetBitsOffset(header) - sizeof header);
  // Rows are padded to 32 bits: 5 dots of 24 bits are 120 bits, which take 16 bytes.
  const size_t row_size = (size_t{header.biBitCount} * header.biWidth + 31) / 32 * 4;
  // Dividing by the height, known to be positive here, avoids a product that could overflow.
  if (reader.failed() || row_size > reader.remaining() / header.biHeight) return {};
  const uint8_t* bits = reader.ReadBytes(row_size * header.biHeight).data();

  const int depth = header.biBitCount;
  const bool indexed = depth == 1 || depth == 4 || depth == 8;
  return (indexed ? DecodeIndexed(header, bits, row_size, CreateBitmapPalette(header, table))
                  : DecodeDirect(header, bits, row_size))
      .mirrored();
}

}  // namespace editor
