/*
 * Answers an output graph's questions about format and buffer size, then fills its samples from
 * the source. Each callback proposes one media type, checks what the other side settles on, and
 * passes each fill's result through Conclude. Conclude turns it into the graph's codes and raises
 * ended_, which the thread that polls the graph reads to learn that a stream is done.
 */
#include "engine/output/source_callbacks.h"

namespace engine {
namespace {

using media::MajorType;
using media::MediaSample;
using media::MediaType;
using media::Subtype;

constexpr media::Time kDvLimit = 1189 * media::kSecond;

bool IsKind(const MediaType& type, MajorType major_type, Subtype subtype) {
  return type.major_type == major_type && type.fixed_size_samples && type.subtype == subtype;
}

}  // namespace

HRESULT CSourceCallback::GetMediaType(int position, MediaType& type) {
  if (position < 0) return E_INVALIDARG;
  if (position > 0) return VFW_S_NO_MORE_ITEMS;
  type = ProposeType();
  return S_OK;
}

// S_FALSE tells the graph that the stream is over. A failure leaves ended_ unset, so it does not
// pass for a normal end.
HRESULT CSourceCallback::Conclude(FillResult result, MediaSample& sample) {
  if (result == FillResult::Failed) return E_FAIL;
  // A sample that stops at exactly 1189 s still goes out; one that stops later is dropped whole
  // and ends the stream.
  if (result == FillResult::Filled && !(limited_ && sample.stop > kDvLimit)) return S_OK;
  sample.length = 0;
  ended_ = true;
  return S_FALSE;
}

HRESULT CVideoSourceCallback::FillBuffer(MediaSample& sample) {
  // A frame fills the whole buffer; Conclude sets the length back to 0 at the end.
  sample.length = sample.buffer.size();
  return Conclude(
      source_.FillVideoSample(sample.buffer, header_.biWidth, header_.biHeight,
                              os::PaddedRowSize(header_.biWidth), sample.start, sample.stop),
      sample);
}

HRESULT CVideoSourceCallback::CheckMediaType(const MediaType& type) const {
  return IsKind(type, MajorType::Video, Subtype::Rgb24) ? S_OK : E_INVALIDARG;
}

HRESULT CVideoSourceCallback::DecideBufferSize(media::SampleAllocator& allocator) {
  return allocator.SetBufferSize(ImageSize());
}

HRESULT CVideoSourceCallback::SetMediaType(const MediaType& type) {
  const auto* const video = std::get_if<media::VideoInfo>(&type.format);
  // The size must be the one that the source draws, since FillBuffer passes on the header's width
  // and height. With a frame time of 0, any rate is accepted.
  const bool fits = video && video->header.biWidth == header_.biWidth &&
                    video->header.biHeight == header_.biHeight &&
                    (frame_time_ == 0 || video->time_per_frame == frame_time_);
  return fits ? CheckMediaType(type) : E_INVALIDARG;
}

MediaType CVideoSourceCallback::ProposeType() {
  return {.major_type = MajorType::Video,
          .subtype = header_.biBitCount == 24 ? Subtype::Rgb24 : Subtype::None,
          .sample_size = static_cast<uint32_t>(ImageSize()),
          .format = media::VideoInfo{frame_time_, header_}};
}

size_t CVideoSourceCallback::ImageSize() const {
  // The height is used as it stands, so it must be positive.
  return static_cast<size_t>(os::PaddedRowSize(header_.biWidth)) * header_.biHeight;
}

HRESULT CAudioSourceCallback::FillBuffer(MediaSample& sample) {
  return Conclude(source_.FillAudioSample(sample.buffer, sample.length, sample.start, sample.stop),
                  sample);
}

HRESULT CAudioSourceCallback::DecideBufferSize(media::SampleAllocator& allocator) {
  // Room for one second of sound: 192,000 bytes for 16-bit stereo at 48 kHz.
  return allocator.SetBufferSize(format_.nAvgBytesPerSec);
}

HRESULT CAudioSourceCallback::SetMediaType(const MediaType& type) {
  // CheckMediaType accepts everything, so the refusal happens here, and a type set before
  // ProposeType has run is refused too.
  return proposed_ && IsKind(type, MajorType::Audio, Subtype::Pcm) ? S_OK : E_INVALIDARG;
}

MediaType CAudioSourceCallback::ProposeType() {
  proposed_ = true;
  WAVEFORMATEX format = format_;
  // Plain PCM has no extra bytes after the header.
  format.cbSize = 0;
  return {.major_type = MajorType::Audio,
          .subtype = Subtype::Pcm,
          .sample_size = format.nAvgBytesPerSec,
          .format = format};
}

}  // namespace engine
