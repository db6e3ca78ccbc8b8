/*
 * Encodes noise, tones and silence through Encoded and checks the resulting files by walking their
 * headers and by decoding them with mpg123 and ffmpeg. The quantizer and the choice of shared
 * scale factors are called directly with small inputs. The encoder closes a file with one zero
 * byte after the last frame, which the tests that count bytes have to allow for.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "audio_codec/frame_writer.h"
#include "audio_codec/scale_factors.h"
#include "tests/audio_codec/sound.h"
#include "tests/support/command.h"
#include "tests/support/sandbox.h"

namespace audio_codec {
namespace {

using test::Bytes;
using testing::ElementsAre;

// Walks a file from header to header; one zero byte has to follow the last frame.
std::vector<int> FrameSizes(const Bytes& file, int unpadded) {
  std::vector<int> sizes;
  size_t offset = 0;
  for (; offset + 4 <= file.size(); offset += sizes.back()) {
    EXPECT_EQ(file[offset], 0xFF);
    // Bit 1 of the third header byte is the padding flag, which lengthens the frame by one byte. A
    // wrong size makes the next step miss the 0xFF that starts a header.
    sizes.push_back(unpadded + (file[offset + 2] >> 1 & 1));
  }
  EXPECT_EQ(offset + 1, file.size());
  EXPECT_EQ(file.back(), 0);
  return sizes;
}

TEST(Encoder, PadsFramesToHoldTheBitRate) {
  // Seven whole frames and 100 more sample pairs need an eighth frame, which is filled up to full
  // length.
  const Samples noise = Noise(2 * (7 * 1152 + 100), 9000);
  EXPECT_THAT(FrameSizes(Encoded(noise, 48000, 224, 2), 672),
              testing::AllOf(testing::SizeIs(8), testing::Each(672)));
  const std::vector<int> sizes = FrameSizes(Encoded(noise, 44100, 224, 2), 731);
  // The exact frame length is 731.4286 bytes. The running totals 731, 1463, 2194, 2926 and 3657
  // are 731.43, 1462.86, 2194.29, 2925.71 and 3657.14 rounded to the nearest byte, so the error
  // does not build up.
  EXPECT_THAT(std::vector(sizes.begin(), sizes.begin() + 5), ElementsAre(731, 732, 731, 732, 731));
  EXPECT_NEAR(Encoded(Samples(70 * 1152), 44100, 224, 1).size() - 1, 70 * 731.4286, 1);
}

TEST(Encoder, OtherDecodersAcceptEveryTableWithAndWithoutCrc) {
  constexpr struct {
    int rate, kbps, channels;
    bool crc;
  } kCases[] = {{44100, 224, 2, true}, {44100, 224, 1, false}, {48000, 384, 2, true},
                {48000, 32, 1, true},  {32000, 64, 2, true},   {32000, 128, 2, false}};
  for (const auto& [rate, kbps, channels, crc] : kCases) {
    SCOPED_TRACE(testing::Message() << rate << " Hz, " << kbps << " kbps");
    const Samples noise = Noise(20 * 1152 * channels, 32767);
    Bytes stream = Encoded(noise, rate, kbps, channels, crc);
    const std::string path = test::WriteBytes(test::TempPath("out.mp2"), stream);
    // Runs without -q, because the messages on stderr are what the pattern below searches.
    const test::CommandResult mpg123 = test::RunCommand("mpg123 -s " + path);
    EXPECT_EQ(mpg123.out.size(), 2 * noise.size());
    EXPECT_THAT(mpg123.err, Not(testing::ContainsRegex("[Ee]rror|Note|[Ww]arning")));

    // ffmpeg would take the closing zero byte for the start of another frame.
    stream.pop_back();
    const test::CommandResult ffmpeg =
        test::RunCommand("ffmpeg -v error -err_detect crccheck -i " +
                         test::WriteBytes(path, stream) + " -f s16le -");
    EXPECT_EQ(ffmpeg.err, "");
    EXPECT_EQ(ffmpeg.out.size(), 2 * noise.size());
  }
}

TEST(Encoder, GivesAToneBackAtItsLevelFarAboveTheNoise) {
  // The analysis and synthesis filters together delay the sound by 481 samples per channel,
  // doubled here because the channels are interleaved.
  constexpr size_t kFilterDelay = 2 * 481;
  const Samples tone = Tone(44100, 2, 30 * 1152);
  const Samples decoded = SamplesFrom(
      "mpg123 -q -s " + test::WriteBytes(test::TempPath("tone.mp2"), Encoded(tone, 44100, 224, 2)));
  ASSERT_EQ(decoded.size(), tone.size());
  double signal = 0, returned = 0, noise = 0;
  // Leaves out four frames at the start, where the codec settles, and one at the end. That last
  // margin of 2304 values is larger than the delay of 962, so the delayed index stays within
  // decoded.
  for (size_t i = 4 * 2304; i < tone.size() - 2304; ++i) {
    signal += std::pow(tone[i], 2);
    returned += std::pow(decoded[i + kFilterDelay], 2);
    noise += std::pow(decoded[i + kFilterDelay] - tone[i], 2);
  }
  RecordProperty("snr_db", std::to_string(10 * std::log10(signal / noise)));
  EXPECT_NEAR(10 * std::log10(returned / signal), 0, 0.05);
  EXPECT_GE(10 * std::log10(signal / noise), 50);
}

TEST(Encoder, SpendsNoBitsOnSilence) {
  // The header is followed by zeros only: no subband gets an allocation, so there are no scale
  // factors or samples to write. The 200 values are 100 pairs, filled up to one frame.
  Bytes expected = {0xFF, 0xFD, 0xB4, 0x00};
  expected.resize(672 + 1);
  EXPECT_EQ(Encoded(Samples(200), 48000, 224, 2), expected);
}

TEST(Encoder, ChecksRateThenBitRateThenFile) {
  // The folder in the path is missing, so opening the file would fail too. Each call has a fault
  // left for the later checks, and the error returned shows which check came first.
  const auto error_for = [](int rate, int kbps) {
    Result error;
    EXPECT_FALSE(MPA_EncoderCreate(error, test::TempPath("no/file"), rate, kbps, 2, nullptr));
    return error;
  };
  EXPECT_EQ(error_for(22050, 100), Result::UnsupportedRate);
  EXPECT_EQ(error_for(44100, 100), Result::UnsupportedBitRate);
  EXPECT_EQ(error_for(44100, 0), Result::UnsupportedBitRate);
  // The start message is expected although the file cannot be opened, so it has to be printed
  // before the attempt.
  testing::internal::CaptureStdout();
  EXPECT_EQ(error_for(44100, 224), Result::CannotOpenOutput);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "convert start[44.1kHz:224kbps]\n");
}

TEST(Encoder, KeepsCodesWithinTheirSteps) {
  // Scale index 3 stands for a factor of 1.0, so the inputs are already in units of full scale.
  const SubbandCoding unit_scale{.scale_index = {3, 3, 3}};
  for (const int steps : {3, 5, 9, 15, 65535}) {
    // With 3 steps, -1, 0 and 1 become 0, 1 and 2. Inputs of -5 and 5 are held at the end codes,
    // since a larger code would not belong to the quantizer.
    const SampleCodes codes = MPA_Quantize({-5, -1, 0, 1, 5}, unit_scale, steps);
    EXPECT_THAT(std::vector(codes.begin(), codes.begin() + 5),
                ElementsAre(0, 0, steps / 2, steps - 1, steps - 1));
  }
}

TEST(Encoder, SharesSimilarScaleFactors) {
  using Indexes = std::array<uint8_t, 3>;
  // A smaller index means a larger scale factor, so a shared group takes its smallest index and no
  // sample exceeds its scale: 20 and 19 become 19. Neighbours two apart are shared, as 10 and 12
  // are, while 12 and 15 stay separate.
  constexpr struct {
    Indexes before, after;
    Scfsi scfsi;
  } kCases[] = {
      {{10, 20, 30}, {10, 20, 30}, Scfsi::Separate},
      {{10, 20, 22}, {10, 20, 20}, Scfsi::LastTwoShared},
      {{10, 20, 19}, {10, 19, 19}, Scfsi::LastTwoShared},
      {{10, 12, 15}, {10, 10, 15}, Scfsi::FirstTwoShared},
      {{10, 11, 9}, {9, 9, 9}, Scfsi::AllShared},
      {{12, 10, 10}, {10, 10, 10}, Scfsi::AllShared},
  };
  for (const auto& [before, after, scfsi] : kCases) {
    SubbandCoding coding{.scale_index = before};
    MPA_ChooseScfsi(coding);
    EXPECT_EQ(coding.scale_index, after);
    EXPECT_EQ(coding.scfsi, scfsi);
  }
}

}  // namespace
}  // namespace audio_codec
