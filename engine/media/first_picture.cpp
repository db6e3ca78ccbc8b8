#include "engine/media/first_picture.h"

#include "engine/media/media_stream_reader.h"

namespace engine {

os::PackedDib ReadFirstPicture(const std::string& path) {
  CMediaStreamReader reader;
  BITMAPINFOHEADER header;
  if (Failed(reader.OpenVideo(path)) || Failed(reader.GetBitmapInfoHeader(header))) return {};
  os::PackedDib picture(header.biWidth, header.biHeight, os::RowSizeOf(header));
  if (reader.GetFrameBits(picture.bits()) != S_OK) return {};
  return picture;
}

}  // namespace engine
