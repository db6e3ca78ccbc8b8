/*
 * Serves sound by time from one decoded block of up to ten seconds, kept with the start and end
 * time that the stream reports for it. Read finds its place in the block by time alone, so Seek
 * only loads a fitting block and stores no position. Once NextBlock meets the end or an error,
 * exhausted_ stays set until the next Open and Read gives silence.
 */
#include "engine/media/pcm_audio_reader.h"

#include <algorithm>

namespace engine {
namespace {

using media::kSecond;
using media::Time;

constexpr Time kSeekLead = kSecond / 2;
constexpr size_t kBlockSeconds = 10;

}  // namespace

HRESULT CPcmAudioReader::Open(const std::string& path, const WAVEFORMATEX* wanted,
                              std::unique_ptr<CMediaStreamReader> reader) {
  Close();
  reader_ = std::move(reader);
  const HRESULT result = reader_->OpenAudio(path, wanted);
  exhausted_ = Failed(result);
  // The wanted format stands in when opening fails, so that Read can still tell how long its
  // silence lasts.
  if (wanted) format_ = *wanted;
  if (!exhausted_) reader_->GetWaveFormat(format_);
  return result;
}

HRESULT CPcmAudioReader::Close() {
  *this = {};
  return S_OK;
}

HRESULT CPcmAudioReader::Seek(Time time) {
  if (exhausted_) return S_OK;
  // Backing off half a second starts the block before `time`: 2 s loads from 1.5 s, and 0.3 s from
  // 0.
  reader_->Seek(std::max<Time>(time - kSeekLead, 0));
  NextBlock();
  return S_OK;
}

HRESULT CPcmAudioReader::Stop() { return reader_ ? reader_->Stop() : S_OK; }

HRESULT CPcmAudioReader::Read(Time time, std::span<uint8_t> buffer, size_t& count, Time& duration) {
  count = buffer.size();
  duration = TimeOf(count);
  std::ranges::fill(buffer, 0);
  while (!exhausted_ && time > block_end_) NextBlock();
  if (exhausted_) return Failed(failure_) ? failure_ : MS_S_ENDOFSTREAM;

  size_t filled = time < block_start_ ? std::min(AlignedBytes(block_start_ - time), count) : 0;
  while (filled < count) {
    filled += CopyFromBlock(time + TimeOf(filled), buffer.subspan(filled));
    filled += HoldLastSample(time + TimeOf(filled), buffer.subspan(filled));
    // A file that ends inside the range gives S_OK with a silent tail, as failure_ is untouched;
    // the next Read reports the end.
    if (filled < count && !NextBlock()) return failure_;
  }
  return S_OK;
}

bool CPcmAudioReader::NextBlock() {
  block_.resize(kBlockSeconds * format_.nAvgBytesPerSec);
  const HRESULT result = reader_->ReadAudio(block_, block_bytes_);
  if (Failed(result)) failure_ = result;
  exhausted_ = Failed(result) || result == MS_S_ENDOFSTREAM;
  if (!exhausted_) reader_->GetAudioSampleTimes(block_start_, block_end_);
  return !exhausted_;
}

// Rounds to the nearest byte, then up to a whole block, so that copying starts on a whole sample:
// with blocks of 4 bytes, 8.4 gives 8 and 8.6 gives 12.
size_t CPcmAudioReader::AlignedBytes(Time span) const {
  const size_t bytes = (span * format_.nAvgBytesPerSec + kSecond / 2) / kSecond;
  return (bytes + format_.nBlockAlign - 1) / format_.nBlockAlign * format_.nBlockAlign;
}

Time CPcmAudioReader::TimeOf(size_t bytes) const {
  return format_.nAvgBytesPerSec ? static_cast<Time>(bytes) * kSecond / format_.nAvgBytesPerSec : 0;
}

size_t CPcmAudioReader::CopyFromBlock(Time time, std::span<uint8_t> buffer) const {
  const size_t offset = time > block_start_ ? AlignedBytes(time - block_start_) : 0;
  if (offset >= block_bytes_) return 0;
  const size_t count = std::min(block_bytes_ - offset, buffer.size());
  std::copy_n(&block_[offset], count, buffer.begin());
  return count;
}

// Holding the level through a short block avoids the click that silence would make.
size_t CPcmAudioReader::HoldLastSample(Time time, std::span<uint8_t> buffer) const {
  const size_t align = format_.nBlockAlign;
  const size_t gap = time < block_end_ ? AlignedBytes(block_end_ - time) : 0;
  // A gap of one block or less counts as rounding and is left to the next block.
  if (gap <= align || block_bytes_ < align) return 0;
  const size_t count = std::min(gap, buffer.size());
  for (size_t i = 0; i < count; ++i) buffer[i] = block_[block_bytes_ - align + i % align];
  return count;
}

}  // namespace engine
