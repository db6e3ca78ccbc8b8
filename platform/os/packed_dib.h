#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/os/record.h"

// The description of a picture, byte for byte as files store it.
struct BITMAPINFOHEADER {
  uint32_t biSize = 0;
  int32_t biWidth = 0;
  int32_t biHeight = 0;  // Positive: the rows run from the bottom up.
  uint16_t biPlanes = 0;
  uint16_t biBitCount = 0;
  uint32_t biCompression = 0;
  uint32_t biSizeImage = 0;
  int32_t biXPelsPerMeter = 0;
  int32_t biYPelsPerMeter = 0;
  uint32_t biClrUsed = 0;
  uint32_t biClrImportant = 0;

  bool operator==(const BITMAPINFOHEADER&) const = default;
};
static_assert(sizeof(BITMAPINFOHEADER) == 40);

namespace os {

constexpr int kBytesPerDot = 3;  // Blue, green, red.
constexpr size_t kBmpFileHeaderSize = 14;

constexpr int PaddedRowSize(int width) { return (width * kBytesPerDot + 3) / 4 * 4; }

// The header of a bottom-up 24-bit picture; its rows are padded unless `row_size` is given.
BITMAPINFOHEADER Rgb24Header(int width, int height, int row_size = 0);

// The distance between the rows of a bottom-up 24-bit picture.
int RowSizeOf(const BITMAPINFOHEADER& header);

// A bottom-up 24-bit picture together with its header: a thumbnail, a title picture, a grabbed
// frame. The header always matches the bits. A default-constructed one is "no picture".
class PackedDib {
 public:
  PackedDib() = default;

  // A black picture, with padded rows unless `row_size` is given.
  PackedDib(int width, int height, int row_size = 0);

  // From a header directly followed by its bits; empty when the two do not match.
  static PackedDib FromBytes(ByteView bytes);

  // From any valid uncompressed 24-bit BMP file; empty for anything else.
  static PackedDib FromBmp(ByteView file);
  static PackedDib LoadBmp(const std::string& path);

  Bytes ToBytes() const;
  Bytes ToBmp() const;

  bool empty() const { return bits_.empty(); }
  const BITMAPINFOHEADER& header() const { return header_; }
  int width() const { return header_.biWidth; }
  int height() const { return header_.biHeight; }
  int row_size() const { return RowSizeOf(header_); }
  std::span<uint8_t> bits() { return bits_; }
  ByteView bits() const { return bits_; }

  // Row 0 is the top of the picture.
  uint8_t* Row(int y) { return bits_.data() + RowOffset(y); }
  const uint8_t* Row(int y) const { return bits_.data() + RowOffset(y); }

  bool operator==(const PackedDib&) const = default;

 private:
  size_t RowOffset(int y) const { return static_cast<size_t>(height() - 1 - y) * row_size(); }

  BITMAPINFOHEADER header_;
  Bytes bits_;
};

}  // namespace os
