/*
 * Checks that the PCM reader fills each requested time range completely, whatever the source
 * delivers. A scripted source hands out blocks with chosen times, so that gaps, short blocks and
 * the end can be compared sample by sample, and real files cover a failed open and a long
 * consecutive read. In the scripted test one sample lasts one millisecond, so times and sample
 * positions are the same numbers.
 */
#include "engine/media/pcm_audio_reader.h"

#include <gmock/gmock.h>

#include <cstring>
#include <deque>

#include "tests/support/clips/clips.h"
#include "tests/support/sandbox.h"

namespace engine {
namespace {

using media::kMillisecond;
using media::Time;
using Samples = std::vector<int16_t>;

// One sample lasts a millisecond.
constexpr WAVEFORMATEX kSlowMono = os::PcmFormat(1000, 1);

// Times are in milliseconds. There may be fewer samples than the span has room for, as in {6, 11,
// {4, 5}}, which has two for five.
struct Block {
  int start, end;
  Samples samples;
};

class ScriptedReader : public CMediaStreamReader {
 public:
  ScriptedReader(std::deque<Block> blocks, HRESULT end) : blocks_(std::move(blocks)), end_(end) {}

  HRESULT OpenAudio(const std::string&, const WAVEFORMATEX*) override { return S_OK; }

  // Hands out one whole block per call without looking at the size of the buffer, which must have
  // room for it. Once the blocks are used up it returns end_ each time and leaves count alone.
  HRESULT ReadAudio(std::span<uint8_t> buffer, size_t& count) override {
    if (blocks_.empty()) return end_;
    // Kept because GetAudioSampleTimes is asked about the block that was read last.
    last_ = blocks_.front();
    blocks_.pop_front();
    count = 2 * last_.samples.size();
    std::memcpy(buffer.data(), last_.samples.data(), count);
    return S_OK;
  }

  HRESULT GetAudioSampleTimes(Time& start, Time& end, Time*) const override {
    start = last_.start * kMillisecond;
    end = last_.end * kMillisecond;
    return S_OK;
  }

 private:
  std::deque<Block> blocks_;
  HRESULT end_;
  Block last_{};
};

std::pair<HRESULT, Samples> Read(CPcmAudioReader& reader, int milliseconds, size_t samples) {
  // Filled with -1, which no test expects, so a sample the reader leaves unwritten shows up. The
  // count must be full even at the end or on an error.
  Samples sound(samples, -1);
  size_t count = 0;
  Time duration = 0;
  const HRESULT result =
      reader.Read(milliseconds * kMillisecond,
                  {reinterpret_cast<uint8_t*>(sound.data()), 2 * samples}, count, duration);
  EXPECT_EQ(count, 2 * samples);
  return {result, sound};
}

TEST(PcmReader, FillsLeadInShortBlocksAndTheEnd) {
  for (const HRESULT end : {MS_S_ENDOFSTREAM, E_FAIL}) {
    CPcmAudioReader reader;
    reader.Open("", &kSlowMono,
                std::make_unique<ScriptedReader>(
                    std::deque<Block>{{3, 6, {1, 2, 3}}, {6, 11, {4, 5}}, {11, 13, {6, 7}}}, end));
    reader.Seek(0);
    EXPECT_EQ(Read(reader, 0, 2), std::pair(S_OK, Samples{0, 0}));
    EXPECT_EQ(Read(reader, 2, 3), std::pair(S_OK, Samples{0, 1, 2}));
    // The block from 6 to 11 has only the samples 4 and 5, so 5 is repeated up to 11, into the
    // next range as well.
    EXPECT_EQ(Read(reader, 5, 4), std::pair(S_OK, Samples{3, 4, 5, 5}));
    // Blocks end at 13, so the last two samples are silence. A plain end is not reported until a
    // range has no sound at all, but a failure is reported at once, along with the sound that was
    // read.
    EXPECT_EQ(Read(reader, 9, 6), std::pair(Failed(end) ? end : S_OK, Samples{5, 5, 6, 7, 0, 0}));
    EXPECT_EQ(Read(reader, 15, 2), std::pair(end, Samples{0, 0}));
  }
}

TEST(PcmReader, ReadsSilenceFromAFileThatDoesNotOpen) {
  CPcmAudioReader reader;
  EXPECT_LT(reader.Open(test::TempPath("missing.wav"), &kSlowMono), 0);
  reader.Seek(0);
  // After a failed open, reading gives silence and a plain end rather than the error.
  EXPECT_EQ(Read(reader, 0, 3), std::pair(MS_S_ENDOFSTREAM, Samples{0, 0, 0}));
}

TEST(PcmReader, ConsecutiveRangesLoseNoSampleAcrossBlocks) {
  const std::string path =
      test::MadeByFfmpeg("noise.wav", "-f lavfi -i anoisesrc=r=8000:d=13:seed=1 -ac 2");
  const Samples whole = test::JudgeSound(path, 8000);
  constexpr WAVEFORMATEX kFormat = os::PcmFormat(8000);
  CPcmAudioReader reader;
  ASSERT_EQ(reader.Open(path, &kFormat), S_OK);
  // The only seek: the ranges after it follow on from each other, and in noise a sample lost or
  // doubled between them would show.
  reader.Seek(1234 * kMillisecond);
  for (int start = 1234; start < 12000; start += 700) {
    // 8000 stereo pairs a second make 16 values a millisecond, so a range of 700 ms has 11200.
    const auto first = whole.begin() + 16 * start;
    ASSERT_EQ(Read(reader, start, 16 * 700).second, Samples(first, first + 16 * 700)) << start;
  }
}

}  // namespace
}  // namespace engine
