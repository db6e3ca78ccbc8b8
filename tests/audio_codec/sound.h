#pragma once

#include <string>
#include <vector>

#include "audio_codec/audio_convert.h"
#include "tests/support/files.h"

namespace audio_codec {

using Samples = std::vector<int16_t>;

// A 1 kHz sine, the same on all channels.
Samples Tone(int rate, int channels, size_t frames, double amplitude = 16000);
Samples Noise(size_t count, int amplitude);

// Encodes into a file of the sandbox and returns its bytes.
test::Bytes Encoded(const Samples& samples, int rate, int kbps, int channels, bool crc = false);

// Valid frames with random allocations, scale factors and samples. The mode extension changes from
// frame to frame.
test::Bytes RandomFrames(int layer, int rate, int kbps, ChannelMode mode, bool crc, int count);

struct Conversion {
  ConversionKind kind = ConversionKind::Wav;
  int rate = 44100;
  int kbps = 0;
  size_t piece = SIZE_MAX;
};

struct Converted {
  Result result;  // the first that was not Ok
  test::Bytes file;

  Samples WavSamples() const;
};

Converted Convert(std::span<const uint8_t> stream, const Conversion& conversion = {});

// The 16-bit samples that a command prints.
Samples SamplesFrom(const std::string& command);

}  // namespace audio_codec
