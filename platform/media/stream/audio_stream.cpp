/*
 * Reads a file's sound as PCM from any position, at its own rate or in a format the caller asks
 * for. Open settles the format and the length and must succeed first. Seek only notes the
 * position; the next Read has Start place the decoder and reset the resampler. Fill then decodes
 * and converts until `ready_` covers the request, and Read takes its bytes from the front.
 */
#include <algorithm>
#include <numeric>
#include <optional>

#include "platform/media/stream/media_stream.h"
#include "platform/media/stream/sound_decoder.h"

namespace media {
namespace {

constexpr int kChunkSamples = 2048;
constexpr uint32_t kHighestRate = 768'000;
constexpr int kMostChannels = 8;

// The rate filter has forgotten how it began after this many samples.
constexpr int64_t kFilterWarmUp = 1024;

// Zero rates and channels must be refused, since times are divided by the rate and buffer sizes by
// the bytes per sample. Only 8 and 16 bits have a matching output format in Open.
bool IsSupported(const WAVEFORMATEX& format) {
  return format.wFormatTag == WAVE_FORMAT_PCM && format.nChannels >= 1 &&
         format.nChannels <= kMostChannels && format.nSamplesPerSec > 0 &&
         format.nSamplesPerSec <= kHighestRate &&
         (format.wBitsPerSample == 8 || format.wBitsPerSample == 16);
}

class FileAudioStream final : public AudioStream {
 public:
  HRESULT Open(const std::string& path, const WAVEFORMATEX* wanted);

  WAVEFORMATEX format() const override { return format_; }
  Time duration() const override { return TimeOf(length_); }
  void Seek(Time time) override;
  HRESULT Read(std::span<uint8_t> buffer, size_t& count) override;
  SampleTimes sample_times() const override { return times_; }

 private:
  Time TimeOf(int64_t sample) const { return av_rescale(sample, kSecond, output_.rate); }
  HRESULT Start();
  HRESULT Fill(size_t size);

  // `decoder_` is built from this and from the index, and is destroyed before both because it is
  // declared after them.
  Demuxer demuxer_;
  std::shared_ptr<const MediaIndex> index_;
  std::optional<SoundDecoder> decoder_;
  Resampler resampler_;
  WAVEFORMATEX format_;
  SoundFormat output_;
  // Counted, like `position_`, in samples of the output rate, not of the file's.
  int64_t length_ = 0;
  int64_t position_ = 0;
  // True while the decoder, the resampler and `ready_` carry on from `position_`. A seek or a
  // failed read clears it.
  bool started_ = false;
  os::Bytes ready_;  // From `position_` on.
  SampleTimes times_;
};

HRESULT FileAudioStream::Open(const std::string& path, const WAVEFORMATEX* wanted) {
  if (wanted && !IsSupported(*wanted)) return E_INVALIDARG;
  HRESULT result = demuxer_.Open(path);
  if (Failed(result)) return result;
  if (demuxer_.audio_stream() == kNoStream) return E_FAIL;
  result = GetMediaIndex(path, demuxer_, index_);
  if (Failed(result)) return result;
  const AudioIndex& audio = index_->audio;
  if (audio.rate <= 0 || audio.rate > int{kHighestRate} || demuxer_.audio_stream() == kNoStream)
    return E_FAIL;

  demuxer_.KeepOnly(demuxer_.audio_stream());
  const int channels = demuxer_.stream(demuxer_.audio_stream()).codecpar->ch_layout.nb_channels;
  // Without a wanted format the file keeps its rate, but gets at most two channels.
  format_ = wanted
                ? os::PcmFormat(wanted->nSamplesPerSec, wanted->nChannels, wanted->wBitsPerSample)
                : os::PcmFormat(audio.rate, std::min(channels, 2));
  output_ = {format_.wBitsPerSample == 8 ? AV_SAMPLE_FMT_U8 : AV_SAMPLE_FMT_S16, format_.nChannels,
             static_cast<int>(format_.nSamplesPerSec)};
  // One second of 44'100 samples becomes 48'000 at an output rate of 48'000.
  length_ = av_rescale(audio.length, output_.rate, audio.rate);
  return decoder_.emplace(demuxer_, audio, output_.channels).Open();
}

void FileAudioStream::Seek(Time time) {
  position_ = av_rescale(std::clamp<Time>(time, 0, duration()), output_.rate, kSecond);
  started_ = false;
}

HRESULT FileAudioStream::Read(std::span<uint8_t> buffer, size_t& count) {
  count = 0;
  if (position_ >= length_) return MS_S_ENDOFSTREAM;
  // Only whole samples are given: 10 bytes hold two samples of 16-bit stereo. Near the end the
  // count shrinks to what is left.
  const int64_t samples =
      std::min<int64_t>(std::ssize(buffer) / format_.nBlockAlign, length_ - position_);
  // Success with no bytes would let a caller that reads in a loop go round forever.
  if (samples == 0) return E_INVALIDARG;
  const size_t size = samples * format_.nBlockAlign;
  HRESULT result = started_ ? S_OK : Start();
  if (!Failed(result)) result = Fill(size);
  // After a failure `position_` has not moved, so the next Read starts afresh at the same place.
  started_ = !Failed(result);
  if (!started_) return result;

  std::copy_n(ready_.begin(), size, buffer.begin());
  ready_.erase(ready_.begin(), ready_.begin() + static_cast<ptrdiff_t>(size));
  count = size;
  times_ = {TimeOf(position_), TimeOf(position_ + samples)};
  position_ += samples;
  return S_OK;
}

// Resampling begins where the samples of both rates coincide, so the sound is the same whatever
// place it is read from.
HRESULT FileAudioStream::Start() {
  const int source_rate = index_->audio.rate;
  const int common = std::gcd(source_rate, output_.rate);
  // From 44'100 to 48'000 the common divisor is 300, so every 160 output samples line up with 147
  // source samples.
  const int64_t step = output_.rate / common;
  // NOLINTNEXTLINE(clang-analyzer-core.DivideZero): Open has refused a rate of 0.
  const int64_t steps = (position_ - kFilterWarmUp) / step - 1;
  // For position 48'000 at those rates, `steps` is 292 and the decoder goes to 42'924. For
  // position 0 it is -7, which asks for -1'029. The extra step back is needed there because
  // division rounds towards zero: -6 would leave just 960 samples of warm-up.
  decoder_->Seek(steps * (source_rate / common));
  if (!resampler_.Open(decoder_->format(), output_)) return E_FAIL;
  ready_.clear();
  // The samples between the common point and the position only warm up the filter and are dropped:
  // 1'280 for position 48'000.
  const ptrdiff_t early = (position_ - steps * step) * format_.nBlockAlign;
  if (const HRESULT result = Fill(early); Failed(result)) return result;
  ready_.erase(ready_.begin(), ready_.begin() + early);
  return S_OK;
}

HRESULT FileAudioStream::Fill(size_t size) {
  os::Bytes chunk(size_t{kChunkSamples} * decoder_->format().block_align());
  const uint8_t* const planes[AV_NUM_DATA_POINTERS] = {chunk.data()};
  // The resampler may hold samples back, so one chunk need not be enough. Whatever exceeds `size`
  // stays for the next read.
  while (ready_.size() < size) {
    if (const HRESULT result = decoder_->Read(chunk); Failed(result)) return result;
    if (!resampler_.Convert(planes, kChunkSamples, ready_)) return E_FAIL;
  }
  return S_OK;
}

}  // namespace

HRESULT AudioStream::Open(const std::string& path, const WAVEFORMATEX* wanted,
                          std::unique_ptr<AudioStream>& stream) {
  auto opened = std::make_unique<FileAudioStream>();
  const HRESULT result = opened->Open(path, wanted);
  // Null on failure, so a caller such as Player::Open can ignore the result and test the pointer.
  stream = Failed(result) ? nullptr : std::move(opened);
  return result;
}

}  // namespace media
