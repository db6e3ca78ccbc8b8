/*
 * Turns a picture size and a sound rate into the output's headers, accepting sides of 1 to 8192
 * dots and rates of 1 to 192,000 Hz.
 */
#include "engine/output/output_format.h"

namespace engine {

std::optional<OutputFormat> OutputFormat::Of(os::Size size, int audio_rate) {
  constexpr int kLongestSide = 8192;
  constexpr int kHighestRate = 192'000;
  if (size.width <= 0 || size.width > kLongestSide || size.height <= 0 ||
      size.height > kLongestSide || audio_rate <= 0 || audio_rate > kHighestRate) {
    return std::nullopt;
  }
  return OutputFormat{os::Rgb24Header(size.width, size.height, size.width * os::kBytesPerDot),
                      os::PcmFormat(audio_rate)};
}

}  // namespace engine
