#pragma once

#include <cstdint>
#include <variant>

#include "platform/media/media_time.h"
#include "platform/os/packed_dib.h"
#include "platform/os/wave_format.h"

namespace media {

enum class MajorType { None, Video, Audio };
enum class Subtype { None, Rgb24, Pcm };

struct VideoInfo {
  Time time_per_frame = 0;  // 0 leaves the rate to the receiver.
  BITMAPINFOHEADER header;

  bool operator==(const VideoInfo&) const = default;
};

// What flows through a connection of the graph.
struct MediaType {
  MajorType major_type = MajorType::None;
  Subtype subtype = Subtype::None;
  bool fixed_size_samples = true;
  uint32_t sample_size = 0;
  std::variant<std::monostate, VideoInfo, WAVEFORMATEX> format;

  bool operator==(const MediaType&) const = default;
};

// One frame, or one block of sound.
struct MediaSample {
  os::Bytes buffer;
  size_t length = 0;  // Of the part of the buffer that is filled.
  Time start = 0;
  Time stop = 0;
};

}  // namespace media
