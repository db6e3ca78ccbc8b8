#pragma once

#include <cstdint>

#include "platform/media/graph/file_writer.h"

namespace media {

enum class MpegStreamKind : int32_t { Mpeg2 = 0, Mpeg1 = 1, VideoCd = 2 };

// The settings block of the MPEG writer, seventeen words. The writer has no use for the tuning
// words.
struct MpegEncoderSettings {
  int32_t group_length = 0;
  int32_t reference_distance = 0;
  MpegStreamKind kind = MpegStreamKind::Mpeg2;
  int32_t frame_rate_code = 0;  // 1 to 8, as in the stream; 4 is 29.97.
  int32_t video_bit_rate = 0;
  int32_t video_tuning[7] = {};
  int32_t audio_bit_rate_index = 0;  // Into 64, 96, 112, 128, 160, 192, 224, 256, 320, 384 kbit/s.
  int32_t sample_rate = 0;
  int32_t system_tuning[3] = {};
};
static_assert(sizeof(MpegEncoderSettings) == 17 * 4);

// Writes MPEG-1, MPEG-2 and VideoCD program streams at a constant rate, with Layer II sound.
class MpegWriter final : public FileWriter {
 public:
  MpegWriter() : FileWriter("MPEG Video In", "MPEG Audio In") {}

  // Before the pins are connected. Fails for values that cannot be encoded.
  HRESULT SetSettings(const MpegEncoderSettings& settings);
};

}  // namespace media
