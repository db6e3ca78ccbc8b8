/*
 * Describes sound in a fixed 18-byte layout and builds such descriptions for PCM.
 */
#pragma once

#include <cstdint>

constexpr uint16_t WAVE_FORMAT_PCM = 1;

// The description of interleaved sound.
struct [[gnu::packed]] WAVEFORMATEX {
  uint16_t wFormatTag = 0;
  uint16_t nChannels = 0;
  uint32_t nSamplesPerSec = 0;
  uint32_t nAvgBytesPerSec = 0;
  uint16_t nBlockAlign = 0;
  uint16_t wBitsPerSample = 0;
  uint16_t cbSize = 0;

  bool operator==(const WAVEFORMATEX&) const = default;
};
// Without the packing, the four-byte fields would pad the structure to 20 bytes.
static_assert(sizeof(WAVEFORMATEX) == 18);

namespace os {

constexpr WAVEFORMATEX PcmFormat(uint32_t rate, uint16_t channels = 2, uint16_t bits = 16) {
  // Two channels of 16 bits make 4 bytes a frame, so a rate of 44100 gives 176400 bytes a second.
  const auto align = static_cast<uint16_t>(channels * bits / 8);
  return {WAVE_FORMAT_PCM, channels, rate, rate * align, align, bits, 0};
}

}  // namespace os
