#pragma once

#include <optional>

#include "platform/os/geometry.h"
#include "platform/os/packed_dib.h"
#include "platform/os/wave_format.h"

namespace engine {

// What a sample source delivers: 24-bit frames and 16-bit stereo sound.
struct OutputFormat {
  BITMAPINFOHEADER picture;
  WAVEFORMATEX sound;

  // Nothing for a size or a rate that no movie has.
  static std::optional<OutputFormat> Of(os::Size size, int audio_rate);
};

}  // namespace engine
