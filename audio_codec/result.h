#pragma once

namespace audio_codec {

// The outcome of a conversion call. The numbers reach the user as a job's exit code.
enum class Result {
  Ok = 0,
  UnsupportedRate = 1,
  UnsupportedBitRate = 2,
  CannotCreateStage = 4,
  BadStream = 5,  // a CRC mismatch, or data without one Layer I or II frame
  CannotOpenOutput = 6,
  WriteFailed = 7,
  NoMemory = 8,
};

}  // namespace audio_codec
