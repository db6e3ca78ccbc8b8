/*
 * Checks the PCM converter on small buffers: sample format, channel count, linear interpolation
 * between rates, and refusal of bad formats. RateChanger builds 16-bit converters and Process runs
 * one block through them. A converter keeps state between blocks, so the position passed with each
 * block decides whether it continues or starts afresh.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "tests/audio_codec/sound.h"

namespace audio_codec {
namespace {

using test::Bytes;
using testing::ElementsAre;

constexpr ByteOrder kLittle = ByteOrder::LittleEndian, kBig = ByteOrder::BigEndian;

std::unique_ptr<FltConverter> RateChanger(int from, int to, int channels, FrameRange range = {}) {
  return FLT_Init({from, 16, channels, kLittle}, {to, 16, channels, kLittle}, range, 100);
}

Samples Process(FltConverter& converter, const Samples& input, uint64_t position) {
  // The reported size is in bytes and only has to be large enough. The output is cut afterwards to
  // the frames actually produced.
  Samples output(FLT_GetOutputSize(converter, input.size() / converter.input.channels) / 2);
  const auto frames = FLT_Process(converter, std::as_bytes(std::span(input)), position,
                                  std::as_writable_bytes(std::span(output)));
  output.resize(frames.value() * converter.output.channels);
  return output;
}

TEST(PcmConverter, ChangesSampleSizeByteOrderAndChannels) {
  const struct {
    PcmFormat from, to;
    Bytes input, output;
  } cases[] = {
      {{1, 8, 1, kLittle}, {1, 16, 2, kBig}, {0x80, 0x01}, {0, 0, 0, 0, 0x81, 0, 0x81, 0}},
      {{1, 16, 1, kBig}, {1, 8, 1, kLittle}, {0x12, 0x34}, {0x92}},
      {{1, 8, 1, kBig}, {1, 8, 1, kLittle}, {0xFF}, {0x7F}},
      {{1, 16, 2, kLittle},
       {1, 16, 1, kLittle},
       {3, 0, 4, 0, 0xFD, 0xFF, 0xFC, 0xFF},
       {3, 0, 0xFD, 0xFF}},
  };
  for (const auto& [from, to, input, expected] : cases) {
    const auto converter = FLT_Init(from, to, {0, input.size() / from.FrameBytes()}, 2);
    Bytes output(expected.size());
    EXPECT_EQ(FLT_Process(*converter, std::as_bytes(std::span(input)), 0,
                          std::as_writable_bytes(std::span(output))),
              expected.size() / to.FrameBytes());
    EXPECT_EQ(output, expected);
  }
}

TEST(PcmConverter, InterpolatesWithoutSeamsBetweenBlocks) {
  const Samples input = Noise(2 * 700, 32767);
  for (const auto& [from, to] :
       {std::pair{48000, 44100}, {32000, 48000}, {44100, 44100}, {48000, 8000}}) {
    Samples expected;
    // An output needs the input frame after it as well, so the places stop short of 699, the last
    // frame. Even at equal rates, 700 frames in give 699 out.
    for (int i = 0; static_cast<double>(from) / to * i < 699; ++i) {
      const double place = static_cast<double>(from) / to * i, share = place - std::floor(place);
      // The two values are the left and right samples of the frame; the same channel of the next
      // frame lies two further on.
      for (const size_t at : {2 * size_t(place), 2 * size_t(place) + 1}) {
        expected.push_back(std::lround((1 - share) * input[at] + share * input[at + 2]));
      }
    }
    // Each size divides 700, so the last block ends with the input. In blocks of one frame, both
    // neighbours are never in the same call, and the converter has to remember the previous frame.
    for (const size_t block : {1, 7, 100}) {
      const auto converter = RateChanger(from, to, 2);
      Samples output;
      for (size_t at = 0; at < 700; at += block) {
        const Samples part =
            Process(*converter, {&input[2 * at], input.data() + 2 * (at + block)}, at);
        output.insert(output.end(), part.begin(), part.end());
      }
      EXPECT_EQ(output, expected) << from << " to " << to << " in blocks of " << block;
    }
  }
}

TEST(PcmConverter, RestartsAtAJumpAndResamplesOnlyItsRange) {
  const auto doubler = RateChanger(1, 2, 1);
  // The value halfway between -2 and -3 is -2.5, rounded away from zero to -3. The second input
  // itself is held back until a frame follows.
  EXPECT_THAT(Process(*doubler, {-2, -3}, 0), ElementsAre(-2, -3));
  // Position 50 does not continue from 2, so the held -3 is dropped and nothing is interpolated
  // between it and 10.
  EXPECT_THAT(Process(*doubler, {10, 20}, 50), ElementsAre(10, 15));
  // Only 10, 20 and 30 gain values in between, 15 and 25; the 1 and 2 around them pass through
  // once.
  EXPECT_THAT(Process(*RateChanger(1, 2, 1, {1, 3}), {1, 10, 20, 30, 2}, 0),
              ElementsAre(1, 10, 15, 20, 25, 30, 2));
}

TEST(PcmConverter, RefusesAnUnknownByteOrder) {
  testing::internal::CaptureStderr();
  EXPECT_FALSE(FLT_Init({1, 16, 1, ByteOrder{3}}, {1, 16, 1, kLittle}, {}, 1));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "not supported PCM in isBE[3]\n");
}

}  // namespace
}  // namespace audio_codec
