/*
 * Runs MPEG audio streams through Convert and judges the decoded WAV samples, either against
 * mpg123 or against a second conversion of a related stream. The streams come from RandomFrames,
 * Encoded and ffmpeg, so both command-line programs must be installed. Tests that cut, damage or
 * stuff a stream find the frame borders by the fixed frame length of StereoFrames. They convert at
 * the stream's own rate, so a stereo frame yields exactly 1152 pairs, or 2304 values.
 */
#include <gtest/gtest.h>

#include "tests/audio_codec/sound.h"
#include "tests/support/command.h"
#include "tests/support/sandbox.h"

namespace audio_codec {
namespace {

using test::Bytes;

// 672 bytes to a frame.
Bytes StereoFrames(int count, bool crc = false) {
  return RandomFrames(2, 48000, 224, ChannelMode::Stereo, crc, count);
}
// A frame of 1152 samples lasts 24 ms at 48000 Hz, and 224 kbps over 24 ms is 5376 bits, or 672
// bytes. The division leaves no remainder, so no frame is padded and frame n starts at n * 672.
constexpr size_t kFrameBytes = 672;
constexpr Conversion kAsItIs{.rate = 48000};

Bytes MadeByFfmpeg(const std::string& options) {
  const std::string stream =
      test::OutputOf("ffmpeg -v error -f lavfi -i anoisesrc=d=2:seed=1 -ac 2 " + options + " -");
  return {stream.begin(), stream.end()};
}

void ExpectAgreesWithMpg123(const Bytes& stream, int rate) {
  const Converted ours = Convert(stream, {.rate = rate});
  ASSERT_EQ(ours.result, Result::Ok);
  const Samples actual = ours.WavSamples();
  const Samples expected =
      SamplesFrom("mpg123 -q -s " + test::WriteBytes(test::TempPath("in.mp2"), stream));
  // The loop indexes both vectors by the size of one, so a difference in length has to end the
  // test here.
  ASSERT_EQ(actual.size(), expected.size());
  int worst = 0, peak = 0;
  for (size_t i = 0; i < actual.size(); ++i) {
    worst = std::max(worst, std::abs(actual[i] - expected[i]));
    peak = std::max<int>(peak, actual[i]);
  }
  EXPECT_LE(worst, 1);
  // Two silent outputs would also agree, so the peak proves that there was a real signal to
  // compare.
  EXPECT_GT(peak, 4000);
}

TEST(Decoder, AgreesWithMpg123InEveryLayerRateTableAndMode) {
  // Between them, the two bit rates of Layer II reach all four allocation tables.
  constexpr std::pair<int, int> kLayersAndKbpsPerChannel[] = {{1, 192}, {2, 48}, {2, 96}};
  for (const auto& [layer, kbps] : kLayersAndKbpsPerChannel) {
    for (const int rate : kSamplingRates) {
      for (const ChannelMode mode : {ChannelMode::Stereo, ChannelMode::JointStereo,
                                     ChannelMode::DualChannel, ChannelMode::SingleChannel}) {
        for (const bool crc : {false, true}) {
          SCOPED_TRACE(testing::Message() << "layer " << layer << ", " << kbps << " kbps, " << rate
                                          << " Hz, mode " << int(mode) << ", crc " << crc);
          const int channels = mode == ChannelMode::SingleChannel ? 1 : 2;
          // RandomFrames varies the mode extension with period 4 and, at 44100 Hz, the padding
          // with period 3. Thirteen frames therefore go through all twelve combinations.
          ExpectAgreesWithMpg123(RandomFrames(layer, rate, kbps * channels, mode, crc, 13), rate);
        }
      }
    }
  }
}

TEST(Decoder, AgreesWithMpg123OnAnotherEncodersStream) {
  ExpectAgreesWithMpg123(MadeByFfmpeg("-ar 44100 -b:a 128k -f mp2"), 44100);
}

TEST(Decoder, ComputesTheLayer1CrcAsFfmpegDoes) {
  const std::string path = test::WriteBytes(
      test::TempPath("in.mp1"), RandomFrames(1, 48000, 384, ChannelMode::Stereo, true, 40));
  EXPECT_EQ(
      test::RunCommand("ffmpeg -v error -err_detect crccheck -f mp3 -i " + path + " -f null -").err,
      "");
}

TEST(Decoder, ReportsACrcMismatchAndTheCloseKeepsTheOtherFrames) {
  Bytes stream = StereoFrames(3, true);
  // Four header bytes and two CRC bytes come first, so byte 7 of the second frame lies in the bit
  // allocations, which the CRC covers.
  stream[kFrameBytes + 7] ^= 0x10;
  // Zeros contain no sync pattern, so the search for the next header cannot stop inside the
  // damaged frame.
  std::fill_n(&stream[kFrameBytes + 100], kFrameBytes - 100, 0);
  const Converted converted = Convert(stream, kAsItIs);
  EXPECT_EQ(converted.result, Result::BadStream);
  // The first and third frames remain, 2304 values each. Convert hands over the whole stream in
  // one write, so the third frame is already with the converter when the error is reported.
  EXPECT_EQ(converted.WavSamples().size(), 2 * 2304);
}

TEST(Decoder, PassesOverJunkOfAnyLengthAndOverFalseHeaders) {
  const Bytes clean = StereoFrames(4);
  const Bytes expected = Convert(clean, kAsItIs).file;
  // The run of 0xFF has the sync bits set at each offset, and the short entries are headers with
  // one unusable field each.
  const Bytes junks[] = {
      Bytes(100000, 0x55),         Bytes(30000, 0xFF),
      {0xFF, 0xFD, 0xBC, 0x00},     // the reserved sampling index
      {0xFF, 0xFD, 0xF0, 0x00},     // the forbidden bit rate
      {0xFF, 0xF9, 0x90, 0x00},     // the reserved layer
      {0, 0xFF, 0xFB, 0x90, 0x00},  // Layer III, reaching into the next frame
      {0, 0xFF, 0xF5, 0x90, 0x00},  // MPEG-2, likewise
  };
  for (const Bytes& junk : junks) {
    for (const size_t place : {size_t{0}, 2 * kFrameBytes}) {
      Bytes stream = clean;
      stream.insert(stream.begin() + place, junk.begin(), junk.end());
      // Comparing inside EXPECT_TRUE keeps a failure from printing two whole files. The pointer
      // difference is the index of the junk.
      EXPECT_TRUE(Convert(stream, kAsItIs).file == expected) << &junk - junks << " at " << place;
    }
  }
}

TEST(Decoder, RefusesStreamsWithoutOneFrameItCanDecode) {
  for (const Bytes& stream :
       {MadeByFfmpeg("-ar 44100 -f mp3"), MadeByFfmpeg("-ar 24000 -f mp2"), Bytes(10, 'x')}) {
    EXPECT_EQ(Convert(stream).result, Result::BadStream);
  }
}

TEST(Decoder, KeepsEverySampleOnceWhereverTheStreamIsCut) {
  const Bytes stream = StereoFrames(3, true);
  const Samples whole = Convert(stream, kAsItIs).WavSamples();
  // The cut falls after two whole frames and some bytes of the third. With fewer than 4 bytes the
  // third header is incomplete and the frame is dropped; from 4 on it counts in full, 2304 values,
  // however little of it is there.
  for (const size_t extra : {0, 3, 4, 5, 20, 300, 671}) {
    const Converted cut = Convert(std::span(stream).first(2 * kFrameBytes + extra), kAsItIs);
    const Samples samples = cut.WavSamples();
    EXPECT_EQ(cut.result, Result::Ok) << extra;
    ASSERT_EQ(samples.size(), (extra < 4 ? 2 : 3) * 2304) << extra;
    EXPECT_TRUE(std::equal(whole.begin(), whole.begin() + 2 * 2304, samples.begin())) << extra;
    // Twenty bytes end before any samples. The last 1000 values are 500 pairs, which leaves 652
    // pairs for the second frame to ring out in the synthesis filter.
    if (extra == 20) {
      EXPECT_EQ(Samples(samples.end() - 1000, samples.end()), Samples(1000, 0));
    }
  }
}

TEST(Decoder, MixesLaterFramesToTheChannelCountOfTheFirst) {
  const Bytes mono = Encoded(Tone(48000, 1, 4608, 4000), 48000, 96, 1, true);
  // A left channel of 8000 beside a silent right one averages to 4000, the level of the mono tone.
  // Both orders of joining can thus be held against the same expected samples.
  Samples left_only = Tone(48000, 2, 4608, 8000);
  for (size_t i = 1; i < left_only.size(); i += 2) left_only[i] = 0;
  const Bytes stereo = Encoded(left_only, 48000, 224, 2, true);

  const Samples expected = Convert(mono, kAsItIs).WavSamples();
  for (const size_t channels : {1, 2}) {
    Bytes stream = channels == 1 ? mono : stereo;
    std::ranges::copy(channels == 1 ? stereo : mono, std::back_inserter(stream));
    const Samples samples = Convert(stream, kAsItIs).WavSamples();
    ASSERT_EQ(samples.size(), 2 * 4608 * channels);
    // Skips the first frame after the join, where the filter still carries the end of the other
    // stream.
    for (size_t i = 1152 * channels; i < 4608 * channels; ++i) {
      ASSERT_NEAR(samples[4608 * channels + i], expected[i / channels], 200) << i;
    }
  }
}

TEST(Decoder, FindsTheFormatOfAStreamThatBeginsInsideAFrame) {
  const Bytes stream = StereoFrames(40);
  for (size_t frame = 1; frame < 37; ++frame) {
    // Both calls end at the same byte, three frames past the start of the given frame, so only the
    // starting point differs.
    const auto from = [&](size_t at) {
      return Convert(std::span(stream).first((frame + 3) * kFrameBytes).subspan(at), kAsItIs).file;
    };
    EXPECT_TRUE(from((frame - 1) * kFrameBytes + 1) == from(frame * kFrameBytes)) << frame;
  }

  // Mono at 32000 Hz: one that ends inside the remnant, and one that reaches past it.
  for (const uint8_t bit_rate_and_rate : {0x18, 0xA8}) {
    Bytes cut = {7, 0xFF, 0xFD, bit_rate_and_rate, 0xC0};
    cut.resize(300);
    std::ranges::copy(stream, std::back_inserter(cut));
    EXPECT_TRUE(Convert(cut, kAsItIs).file == Convert(stream, kAsItIs).file);
  }
}

}  // namespace
}  // namespace audio_codec
