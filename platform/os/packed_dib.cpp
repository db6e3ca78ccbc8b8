#include "platform/os/packed_dib.h"

#include <algorithm>

#include "platform/os/file.h"

namespace os {
namespace {

constexpr uint16_t kBmpMagic = 'B' | 'M' << 8;
constexpr uint32_t kCoreHeaderSize = 12;  // The oldest header, with 16-bit width and height.
constexpr int kLongestSide = 1 << 16;
constexpr int64_t kLargestBmpFile = 1 << 30;

bool IsRgb24(const BITMAPINFOHEADER& header) {
  return header.biPlanes == 1 && header.biBitCount == 24 && header.biCompression == 0 &&
         header.biWidth > 0 && header.biWidth <= kLongestSide && header.biHeight != 0 &&
         header.biHeight >= -kLongestSide && header.biHeight <= kLongestSide;
}

BITMAPINFOHEADER ReadBmpHeader(RecordReader& reader) {
  if (RecordReader(reader).Read<uint32_t>() != kCoreHeaderSize) {
    return reader.Read<BITMAPINFOHEADER>();
  }
  BITMAPINFOHEADER header;
  header.biSize = reader.Read<uint32_t>();
  header.biWidth = reader.Read<uint16_t>();
  header.biHeight = reader.Read<uint16_t>();
  header.biPlanes = reader.Read<uint16_t>();
  header.biBitCount = reader.Read<uint16_t>();
  return header;
}

}  // namespace

BITMAPINFOHEADER Rgb24Header(int width, int height, int row_size) {
  BITMAPINFOHEADER header;
  header.biSize = sizeof header;
  header.biWidth = width;
  header.biHeight = height;
  header.biPlanes = 1;
  header.biBitCount = 24;
  header.biSizeImage = static_cast<uint32_t>(row_size ? row_size : PaddedRowSize(width)) * height;
  return header;
}

int RowSizeOf(const BITMAPINFOHEADER& header) {
  if (header.biSizeImage == 0 || header.biHeight <= 0) return PaddedRowSize(header.biWidth);
  return static_cast<int>(header.biSizeImage / header.biHeight);
}

PackedDib::PackedDib(int width, int height, int row_size)
    : header_(Rgb24Header(width, height, row_size)), bits_(header_.biSizeImage) {}

PackedDib PackedDib::FromBytes(ByteView bytes) {
  RecordReader reader(bytes);
  const auto header = reader.Read<BITMAPINFOHEADER>();
  if (header.biSize != sizeof header || !IsRgb24(header) || header.biHeight < 0) return {};
  const int row_size = RowSizeOf(header);
  if (row_size < header.biWidth * kBytesPerDot || header.biSizeImage > reader.remaining() ||
      static_cast<size_t>(row_size) * header.biHeight > reader.remaining()) {
    return {};
  }
  PackedDib dib;
  dib.header_ = header;
  dib.bits_.assign(bytes.begin() + sizeof header, bytes.end());
  return dib;
}

PackedDib PackedDib::FromBmp(ByteView file) {
  RecordReader reader(file);
  const auto magic = reader.Read<uint16_t>();
  reader.Skip(8);
  const auto bits_offset = reader.Read<uint32_t>();
  const BITMAPINFOHEADER header = ReadBmpHeader(reader);
  if (magic != kBmpMagic || !IsRgb24(header) ||
      kBmpFileHeaderSize + header.biSize < reader.position() ||
      bits_offset < kBmpFileHeaderSize + header.biSize) {
    return {};
  }

  const int height = std::abs(header.biHeight);
  const size_t row_size = PaddedRowSize(header.biWidth);
  reader.Skip(bits_offset - reader.position());
  const ByteView bits = reader.ReadBytes(row_size * height);
  if (reader.failed()) return {};

  PackedDib dib(header.biWidth, height);
  for (int row = 0; row < height; ++row) {
    const int y = header.biHeight < 0 ? row : height - 1 - row;
    std::ranges::copy(bits.subspan(row * row_size, row_size), dib.Row(y));
  }
  return dib;
}

PackedDib PackedDib::LoadBmp(const std::string& path) {
  Bytes file;
  return ReadWholeFile(path, file, kLargestBmpFile) == kNoError ? FromBmp(file) : PackedDib();
}

Bytes PackedDib::ToBytes() const {
  if (empty()) return {};
  RecordWriter writer;
  writer.Write<BITMAPINFOHEADER>(header_);
  writer.WriteBytes(bits_);
  return writer.bytes();
}

Bytes PackedDib::ToBmp() const {
  const BITMAPINFOHEADER header = Rgb24Header(width(), height());
  const uint32_t bits_offset = kBmpFileHeaderSize + sizeof header;
  const size_t dot_bytes = width() * kBytesPerDot;
  RecordWriter writer;
  writer.Write<uint16_t>(kBmpMagic);
  writer.Write<uint32_t>(bits_offset + header.biSizeImage);
  writer.WriteZeros(4);
  writer.Write<uint32_t>(bits_offset);
  writer.Write<BITMAPINFOHEADER>(header);
  for (int y = height() - 1; y >= 0; --y) {
    writer.WriteBytes({Row(y), dot_bytes});
    writer.WriteZeros(PaddedRowSize(width()) - dot_bytes);
  }
  return writer.bytes();
}

}  // namespace os
