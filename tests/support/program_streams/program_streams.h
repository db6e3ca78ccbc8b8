#pragma once

#include <string>

namespace test {

// Program streams of four seconds at 29.97 pictures per second, with open GOPs and MPEG sound,
// multiplexed by outside programs.
enum class Recording { FfmpegVcd, FfmpegDvd, MplexVcd, MplexDvd };

// The path of a read-only file.
std::string ProgramStream(Recording recording);

// The sound of a DVD's program stream of one second, made by ffmpeg. Only MPEG-1 Layer I and II
// sound can become material.
enum class Sound {
  None,
  Layer3,
  HalfRate,    // MPEG-2 Layer II at 24000 Hz
  DamagedCrc,  // Layer II whose first frame fails its check
  Ac3,
  Lpcm,
  Layer2AndAc3,
};

// The path of a read-only file.
std::string ProgramStream(Sound sound);

}  // namespace test
