/*
 * Tests the conversion of MPEG audio to WAV, AIFF and Layer II, mostly by comparing whole output
 * files. The WAV samples of a stream serve as the reference: AIFF must hold the same ones, and
 * Layer II must equal what the encoder makes of them. Tests that need to shift the start, look at
 * blocks or set the frame count drive the AudioConv functions themselves, in the order open,
 * shift, write, close.
 */
#include <gtest/gtest.h>

#include <random>

#include "tests/audio_codec/sound.h"
#include "tests/support/sandbox.h"

namespace audio_codec {
namespace {

using namespace std::string_literals;
using test::Bytes;

constexpr ConversionKind kKinds[] = {ConversionKind::Layer2, ConversionKind::Aiff,
                                     ConversionKind::Wav};

Bytes Stream(int frames, int rate = 44100, ChannelMode mode = ChannelMode::Stereo) {
  return RandomFrames(2, rate, 192, mode, false, frames);
}

// The file must have at least `size` bytes, as the range is not checked.
std::string Head(const Bytes& file, size_t size) { return {file.begin(), file.begin() + size}; }

TEST(AudioConvert, WritesWavAndAiffHeaders) {
  // Without any input there is still a complete header, for two channels: 48000 frames of 4 bytes
  // give the byte rate 192000, and the data size is 0.
  const Converted empty = Convert({}, {.rate = 48000});
  EXPECT_EQ(empty.result, Result::Ok);
  EXPECT_EQ(
      Head(empty.file, empty.file.size()),
      "RIFF\x24\0\0\0WAVEfmt \x10\0\0\0\1\0\2\0\x80\xBB\0\0\0\xEE\2\0\4\0\x10\0data\0\0\0\0"s);

  const Bytes mono = Stream(1, 44100, ChannelMode::SingleChannel);
  const Bytes aiff = Convert(mono, {.kind = ConversionKind::Aiff, .rate = 0}).file;
  // One mono frame has 1152 samples, or 2304 bytes. SSND counts 8 more, 2312, and FORM comes to 4
  // + 26 + 8 + 2312 = 2350, which is 0x092E. The literal is split where a hex escape would
  // otherwise swallow the letters or digits after it.
  EXPECT_EQ(Head(aiff, 54),
            "FORM\0\0\x09\x2E"
            "AIFFCOMM\0\0\0\x12\0\1\0\0\x04\x80\0\x10"
            "\x40\x0E\xAC\x44\0\0\0\0\0\0SSND\0\0\x09\x08\0\0\0\0\0\0\0\0"s);
  Samples big_endian;
  for (size_t i = 54; i < aiff.size(); i += 2) big_endian.push_back(aiff[i] << 8 | aiff[i + 1]);
  EXPECT_EQ(big_endian, Convert(mono).WavSamples());
}

TEST(AudioConvert, EncodesExactlyWhatWasDecodedAtTheDefaultBitRates) {
  for (const auto& [mode, channels] :
       {std::pair{ChannelMode::SingleChannel, 1}, {ChannelMode::Stereo, 2}}) {
    for (const int rate : {44100, 48000}) {
      const Bytes stream = Stream(5, rate, mode);
      const Samples decoded = Convert(stream).WavSamples();
      // The output is at 44100 Hz whatever the input rate, with the frame count rounded up. At
      // 48000 Hz, 5760 frames become 5292.
      EXPECT_EQ(decoded.size(), (5 * 1152 * 44100 + rate - 1) / rate * channels);
      EXPECT_TRUE(Convert(stream, {.kind = ConversionKind::Layer2}).file ==
                  Encoded(decoded, 44100, 192 * channels, channels));
    }
  }
}

// Layer II codes one channel at up to 192 kbit/s.
TEST(AudioConvert, EncodesMonoAsTwoChannelsAtBitRatesThatOnlyTheyMayHave) {
  const Bytes mono = Stream(5, 48000, ChannelMode::SingleChannel);
  const Samples decoded = Convert(mono).WavSamples();
  Samples doubled;
  for (const int16_t sample : decoded) doubled.insert(doubled.end(), 2, sample);
  // At 192 the one channel stays; at 224 and 384 each sample must appear on both channels.
  for (const auto& [kbps, channels] : {std::pair{192, 1}, {224, 2}, {384, 2}}) {
    const Bytes file = Convert(mono, {.kind = ConversionKind::Layer2, .kbps = kbps}).file;
    EXPECT_TRUE(file == Encoded(channels == 1 ? decoded : doubled, 44100, kbps, channels)) << kbps;
    ASSERT_GT(file.size(), 4);
    // The top two bits of the fourth header byte are the channel mode: 3 is single channel, 0 is
    // stereo.
    EXPECT_EQ(file[3] >> 6, channels == 1 ? 3 : 0) << kbps;
  }
  // PCM keeps the one channel.
  EXPECT_EQ(Convert(mono, {.kbps = 224}).file[22], 1);
}

TEST(AudioConvert, PutsSilenceInFrontOrLeavesTheStartOut) {
  const Bytes stream = Stream(10);
  const Samples whole = Convert(stream).WavSamples();
  // Shifts before the first write and reads the file only after closing. Positive counts add
  // silence, negative ones drop frames.
  const auto shifted = [&](ConversionKind kind, int64_t frames) {
    const std::string path = test::TempPath("shifted");
    std::unique_ptr<AudioConvertContext> context;
    EXPECT_EQ(AudioConv_Open(context, path, 0, kind, 0), Result::Ok);
    AudioConv_ShiftStart(*context, frames);
    EXPECT_EQ(AudioConv_Write(*context, stream), Result::Ok);
    EXPECT_EQ(AudioConv_Close(std::move(context)), Result::Ok);
    return test::ReadBytes(path);
  };
  const auto samples_of = [](const Bytes& wav) { return Converted{Result::Ok, wav}.WavSamples(); };
  // Stereo samples are interleaved, so 3000 frames are 6000 values.
  Samples later(2 * 3000, 0);
  later.insert(later.end(), whole.begin(), whole.end());
  EXPECT_EQ(samples_of(shifted(ConversionKind::Wav, 3000)), later);
  // More than the first block holds.
  EXPECT_EQ(samples_of(shifted(ConversionKind::Wav, -3000)),
            Samples(whole.begin() + 2 * 3000, whole.end()));
  // The silence goes through the encoder with the sound, rather than being put in front of encoded
  // frames.
  EXPECT_TRUE(shifted(ConversionKind::Layer2, 3000) == Encoded(later, 44100, 384, 2));
}

TEST(AudioConvert, OutputDoesNotDependOnHowTheInputIsCut) {
  Bytes stream = Stream(40, 48000);
  // Junk in the middle and a last frame cut short make the converter find its place again, and the
  // result must still be Ok.
  stream.insert(stream.begin() + 10000, 9000, 0x11);
  stream.erase(stream.end() - 100, stream.end());
  for (const ConversionKind kind : kKinds) {
    const Converted whole = Convert(stream, {.kind = kind});
    EXPECT_EQ(whole.result, Result::Ok);
    // Single bytes split every header and frame across writes.
    for (const size_t piece : {1, 2279}) {
      EXPECT_TRUE(Convert(stream, {.kind = kind, .piece = piece}).file == whole.file) << piece;
    }
  }
}

TEST(AudioConvert, HandsOutTheLastBlockAndTheByteCount) {
  const Bytes stream = Stream(20);
  const Samples whole = Convert(stream).WavSamples();
  std::unique_ptr<AudioConvertContext> context;
  AudioConv_Open(context, test::TempPath("out.wav"), 0, ConversionKind::Wav, 0);
  std::span<const int16_t> block;
  size_t bytes = 0;
  ASSERT_EQ(AudioConv_Write(*context, stream, &block, &bytes), Result::Ok);
  // `bytes` counts output so far, two per sample. The block must be the last 2304 samples of that,
  // 1152 stereo frames.
  EXPECT_TRUE(std::ranges::equal(block, std::span(whole).first(bytes / 2).last(2304)));
}

TEST(AudioConvert, ReportsAFullDiskWhereverItStrikes) {
  const Bytes stream = Stream(60);
  for (const ConversionKind kind : kKinds) {
    // Measured before the disk is limited. The limits then fail the first byte, the middle and the
    // very last byte, which may be written as late as the close.
    const size_t size = Convert(stream, {.kind = kind}).file.size();
    for (const size_t limit : {size_t{0}, size / 2, size - 1}) {
      const test::FullDisk full(limit);
      EXPECT_EQ(Convert(stream, {.kind = kind}).result, Result::WriteFailed) << limit;
    }
  }
}

TEST(AudioConvert, StopsBeforeAPcmFileOutgrowsItsHeader) {
  std::unique_ptr<AudioConvertContext> context;
  AudioConv_Open(context, test::TempPath("long.wav"), 0, ConversionKind::Wav, 0);
  // Moves the count close to the limit instead of writing 4 GB. At 4 bytes a frame, 2000 more
  // would reach the 32-bit maximum: the first block's 1151 fit, but the next block does not and
  // must not be counted.
  context->frames_produced = UINT32_MAX / 4 - 2000;
  EXPECT_EQ(AudioConv_Write(*context, Stream(20)), Result::WriteFailed);
  EXPECT_EQ(context->frames_produced, UINT32_MAX / 4 - 2000 + 1151);
}

TEST(AudioConvert, ReportsStagesThatCannotBeCreated) {
  const Bytes stream = Stream(20);
  EXPECT_EQ(Convert(stream, {ConversionKind::Layer2, 22050}).result, Result::UnsupportedRate);
  EXPECT_EQ(Convert(stream, {ConversionKind::Layer2, 0, 100}).result, Result::UnsupportedBitRate);
  EXPECT_EQ(Convert(stream, {ConversionKind::Wav, -1}).result, Result::CannotCreateStage);

  const std::string nowhere = test::TempPath("no/file");
  std::unique_ptr<AudioConvertContext> context;
  // WAV opens its file at once, so the open fails and leaves no context. Layer II reports the same
  // path only at the first write, and the close must repeat that error.
  EXPECT_EQ(AudioConv_Open(context, nowhere, 0, ConversionKind::Wav, 0), Result::WriteFailed);
  EXPECT_FALSE(context);
  ASSERT_EQ(AudioConv_Open(context, nowhere, 0, ConversionKind::Layer2, 0), Result::Ok);
  EXPECT_EQ(AudioConv_Write(*context, stream), Result::CannotOpenOutput);
  EXPECT_EQ(AudioConv_Close(std::move(context)), Result::CannotOpenOutput);
}

TEST(AudioConvert, ScrambledInputEndsWithACode) {
  const Bytes clean = Stream(10);
  // The default seed makes every run scramble the same way.
  std::mt19937 random;
  for (int round = 0; round < 60; ++round) {
    // Keeps between one byte and the whole stream, never nothing.
    Bytes stream(clean.begin(), clean.begin() + 1 + random() % clean.size());
    // Round 0 is only cut short; later rounds change up to 295 bytes. Every third one becomes
    // 0xFF, the byte that frame headers start with, to provoke false headers.
    for (int i = 0; i < 5 * round; ++i) stream[random() % stream.size()] = i % 3 ? random() : 0xFF;
    const Result result = Convert(stream, {.kind = kKinds[round % 3]}).result;
    EXPECT_TRUE(result == Result::Ok || result == Result::BadStream) << round;
  }
}

}  // namespace
}  // namespace audio_codec
