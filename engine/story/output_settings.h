#pragma once

#include <cstdint>
#include <string>

#include "engine/output/output_type.h"
#include "platform/media/media_time.h"

// What CStoryProject::Output is asked for, and what it answers.
namespace engine {

// The message for a result other than Done has the number 1000 + result.
enum class OutputResult { Done = 0, DiskFull = 2, CannotStart = 13, Aborted = 14, Cancelled = 15 };

struct OutputSettings {
  std::string path;
  std::string compressor;  // Avi only: a display name (media::VideoCompressors), or empty for none.
  int width = 0;
  int height = 0;
  media::Time frame_period = media::kFramePeriod;
  int audio_rate = 0;
  OutputType type = OutputType::DvAvi;

  // Mpeg1 and Mpeg2 only.
  int video_bit_rate = 0;
  int frame_rate_code = 4;  // 29.97 frames per second.
  int audio_bit_rate_index = 0;
};

}  // namespace engine
