/*
 * Makes the signals and streams for the codec tests and runs the encoder and converter on them.
 * RandomFrames fills in headers and lets RandomFrameWriter write matching frames bit by bit, while
 * Encoded and Convert go through the codec's own interface. These three work through files with
 * fixed names in the sandbox, so a later call replaces the file of an earlier one. The random
 * generators keep their default seed, which makes each run repeat the same data.
 */
#include "tests/audio_codec/sound.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <random>

#include "audio_codec/crc.h"
#include "tests/support/command.h"
#include "tests/support/sandbox.h"

namespace audio_codec {
namespace {

// Copies the bytes as they are, so they must be in the byte order of the machine. An odd last byte
// is dropped.
Samples ToSamples(std::span<const std::byte> bytes) {
  Samples samples(bytes.size() / 2);
  std::copy_n(bytes.begin(), 2 * samples.size(),
              std::as_writable_bytes(std::span(samples)).begin());
  return samples;
}

// Owns the open file from construction to destruction, so the file is complete only once the
// writer is gone. A header must have been through MPA_SelectAllocTable before it is passed to
// Write.
class RandomFrameWriter {
 public:
  explicit RandomFrameWriter(const std::string& path) { MPA_OpenBitWriter(writer_, path); }
  ~RandomFrameWriter() { MPA_CloseBitWriter(writer_); }

  void Write(const MpaFrameHeader& header) {
    header_ = header;
    // Put counts this down, and ChooseAllocations takes its budget from it, so it is set before
    // either runs.
    bits_left_ = 8 * FrameBytes(header);
    // The CRC is written ahead of the side information it covers, so the allocations must be
    // settled before the first bit goes out.
    ChooseAllocations();
    Put(PackFrameHeader(header), kHeaderBits);
    if (header.error_protection) {
      Put((header.layer == 1 ? MPA_CrcLayer1 : MPA_CrcLayer2)(header, info_), kCrcBits);
    }
    PutSideInfo();
    for (int granule = 0; granule < 12; ++granule) PutGranule();
    while (bits_left_ > 0) Put(0, 1);
  }

 private:
  int Below(int limit) { return static_cast<int>(random_() % limit); }

  void Put(uint32_t value, int bits) {
    MPA_PutBits(writer_, value, bits);
    bits_left_ -= bits;
  }

  void ChooseAllocations() {
    // 48 bits for header and CRC, and at most 4 bits of allocation for each of 32 subbands in two
    // channels.
    constexpr int kMostSideInfoBits = 48 + 256;
    info_ = {};
    int budget = bits_left_ - kMostSideInfoBits;
    for (int attempt = 0; attempt < 40; ++attempt) {
      const int subband = Below(header_.sblimit);
      const int allocation =
          1 + Below(header_.layer == 1 ? 14 : header_.alloc_table->subbands[subband].Highest());
      const int cost =
          40 + 12 * (header_.layer == 1 ? allocation + 1
                                        : ClassOf(header_, subband, allocation).BitsPerTriple());
      if (cost > budget) continue;
      budget -= cost;
      const int own_channel = Below(header_.channels);
      for (int channel = 0; channel < header_.channels; ++channel) {
        // From jsbound upwards the channels share one allocation, so both entries must be equal
        // there.
        if (channel != own_channel && subband < header_.jsbound) continue;
        info_[subband][channel].allocation = allocation;
        info_[subband][channel].scfsi = header_.layer == 1 ? Scfsi::AllShared : Scfsi(Below(4));
      }
    }
  }

  void PutSideInfo() {
    for (int subband = 0; subband < header_.sblimit; ++subband) {
      for (int channel = 0; channel < header_.CodedChannels(subband); ++channel) {
        Put(info_[subband][channel].allocation, AllocationBits(header_, subband));
      }
    }
    // Sharing information for the whole frame precedes the first scale factor, hence two passes.
    ForEachAllocated(header_, info_, [&](const SubbandCoding& coding, int, int) {
      if (header_.layer == 2) Put(static_cast<int>(coding.scfsi), kScfsiBits);
    });
    ForEachAllocated(header_, info_, [&](const SubbandCoding& coding, int, int) {
      // The number of scale factors sent for each Scfsi value, in the order of the enumeration.
      constexpr int kCounts[] = {3, 2, 1, 2};
      // The loudest of these now and then drive the output into clipping.
      for (int i = 0; i < kCounts[static_cast<int>(coding.scfsi)]; ++i) Put(4 + Below(30), 6);
    });
  }

  void PutGranule() {
    ForEachAllocated(header_, info_, [&](const SubbandCoding& coding, int subband, int channel) {
      // Shared subbands carry their samples once, although each channel has its own scale factors.
      if (channel >= header_.CodedChannels(subband)) return;
      // The code with all bits set is not allowed: allocation 1 has 2 bits and draws from 0 to 2,
      // never 3.
      if (header_.layer == 1)
        return Put(Below((2 << coding.allocation) - 1), coding.allocation + 1);
      const auto& [steps, bits, grouped, snr] = ClassOf(header_, subband, coding.allocation);
      // Three samples form one number here; with 3 steps there are 27 combinations, 0 to 26.
      if (grouped) return Put(Below(steps * steps * steps), bits);
      for (int i = 0; i < 3; ++i) Put(Below(steps), bits);
    });
  }

  std::mt19937 random_;
  MpaBitWriter writer_;
  MpaFrameHeader header_;
  SideInfo info_;
  int bits_left_ = 0;
};

}  // namespace

Samples Tone(int rate, int channels, size_t frames, double amplitude) {
  Samples samples(frames * channels);
  for (size_t i = 0; i < samples.size(); ++i) {
    const size_t frame = i / channels;
    const double angle = 2 * std::numbers::pi * 1000 * frame / rate;
    samples[i] = static_cast<int16_t>(std::lround(amplitude * std::sin(angle)));
  }
  return samples;
}

Samples Noise(size_t count, int amplitude) {
  std::mt19937 random;
  Samples samples(count);
  for (int16_t& sample : samples) {
    // The cast to int comes before the subtraction, which would wrap around in unsigned
    // arithmetic. An amplitude of 32767 gives -32767 to 32767, which fits 16 bits.
    sample = static_cast<int16_t>(static_cast<int>(random() % (2 * amplitude + 1)) - amplitude);
  }
  return samples;
}

// Needs a rate and bit rate that the encoder supports, since the result of creating it is used
// directly.
test::Bytes Encoded(const Samples& samples, int rate, int kbps, int channels, bool crc) {
  const std::string path = test::TempPath("encoded.mp2");
  const MpaEncoderOptions options{.error_protection = crc};
  Result error;
  auto encoder = MPA_EncoderCreate(error, path, rate, kbps, channels, &options);
  MPA_Encode(*encoder, samples, true);
  MPA_EncoderClose(std::move(encoder));
  return test::ReadBytes(path);
}

test::Bytes RandomFrames(int layer, int rate, int kbps, ChannelMode mode, bool crc, int count) {
  MpaFrameHeader header{.layer = layer, .error_protection = crc, .mode = mode, .rate = rate};
  header.bitrate_index = MPA_BitrateIndex(layer, kbps);
  header.sampling_index = std::ranges::find(kSamplingRates, rate) - kSamplingRates.begin();
  header.channels = mode == ChannelMode::SingleChannel ? 1 : 2;

  const std::string path = test::TempPath("random.mp2");
  {
    RandomFrameWriter writer(path);
    for (int i = 0; i < count; ++i) {
      header.mode_extension = i % 4;
      header.padding = rate == 44100 && i % 3 == 1;
      // Comes after the mode extension is set and before Write, which relies on the limits and
      // table chosen here.
      MPA_SelectAllocTable(header);
      writer.Write(header);
    }
  }
  test::Bytes bytes = test::ReadBytes(path);
  // Drops the closing zero byte, so that the stream consists of whole frames and can be joined or
  // cut by frame length.
  bytes.pop_back();
  return bytes;
}

Samples Converted::WavSamples() const {
  // Skips the 44-byte WAV header, so the file must be a WAV of at least that size.
  return ToSamples(std::as_bytes(std::span(file)).subspan(44));
}

Converted Convert(std::span<const uint8_t> stream, const Conversion& conversion) {
  const std::string path = test::TempPath("converted");
  // Without this, a failed open could leave the output of an earlier conversion to be read as the
  // result.
  std::filesystem::remove(path);
  std::unique_ptr<AudioConvertContext> context;
  Result result = AudioConv_Open(context, path, conversion.rate, conversion.kind, conversion.kbps);
  // Stops at the first failure, but the close below still runs. A piece of 0 would never shorten
  // the stream.
  while (result == Result::Ok && !stream.empty()) {
    const size_t count = std::min(conversion.piece, stream.size());
    result = AudioConv_Write(*context, stream.first(count));
    stream = stream.subspan(count);
  }
  const Result closed = AudioConv_Close(std::move(context));
  return {result != Result::Ok ? result : closed, test::ReadBytes(path)};
}

Samples SamplesFrom(const std::string& command) {
  const std::string output = test::OutputOf(command);
  return ToSamples(std::as_bytes(std::span(output)));
}

}  // namespace audio_codec
