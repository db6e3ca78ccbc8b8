/*
 * Reads the pictures or the sound of one file and gives the outcome as an HRESULT. Opening either
 * kind closes what was open, so at most one of the two streams exists, and methods that need the
 * other answer E_FAIL. The position is the end of the last sample read or the target of the last
 * seek. A separate probe, looked up in a module at run time, tells what kind of source a path is.
 */
#include "engine/media/media_stream_reader.h"

#include <algorithm>
#include <mutex>
#include <optional>

#include "engine/media/source_data.h"
#include "engine/picture/surface.h"
#include "platform/os/module.h"

namespace engine {
namespace {

using media::Time;

constexpr HRESULT kAudioRefused = -1;

std::mutex open_lock;

std::optional<SourceDataBlock> Probe(const std::string& path) {
  // The module is loaded once, on the first probe. If the function cannot be found, there is no
  // block, and both kind tests below answer false.
  static const os::Module probe = os::Module::Load("Dunmore.dll");
  auto* const get_property = probe.Find<GetSourceDataPropertyFunction>("_GetSourceDataProperty");
  SourceDataBlock block;
  if (!get_property || get_property(path.c_str(), &block) != 0) return std::nullopt;
  return block;
}

}  // namespace

HRESULT CMediaStreamReader::OpenVideo(const std::string& path) {
  // The lock is shared by all readers, so only one file is being opened at a time in the process.
  const std::scoped_lock lock(open_lock);
  Close();
  return media::VideoStream::Open(path, video_);
}

HRESULT CMediaStreamReader::OpenAudio(const std::string& path, const WAVEFORMATEX* wanted) {
  const std::scoped_lock lock(open_lock);
  Close();
  bool refused = false;
  // Only an Mpeg2 source whose block reports no sound is refused. When the probe fails, the file
  // is opened as usual.
  if (IsKind2Source(path, refused) && refused) return kAudioRefused;
  return media::AudioStream::Open(path, wanted, audio_);
}

HRESULT CMediaStreamReader::Close() {
  video_.reset();
  audio_.reset();
  position_ = 0;
  return S_OK;
}

HRESULT CMediaStreamReader::GetBitmapInfoHeader(BITMAPINFOHEADER& header) const {
  if (!video_) return E_FAIL;
  const Surface& surface = video_->surface();
  header = os::Rgb24Header(surface.width(), surface.height(), surface.pitch());
  return S_OK;
}

HRESULT CMediaStreamReader::GetFrameRate(double& rate) const {
  if (!video_) return E_FAIL;
  rate = static_cast<double>(media::kSecond) / static_cast<double>(video_->frame_period());
  return S_OK;
}

HRESULT CMediaStreamReader::GetFrameCount(int32_t& count) const {
  Time duration = 0;
  if (!video_ || Failed(GetDuration(duration))) return E_FAIL;
  // GetDuration() gives whole frame periods for video, so this division has no remainder.
  count = static_cast<int32_t>(duration / video_->frame_period());
  return S_OK;
}

HRESULT CMediaStreamReader::GetDuration(Time& duration) const {
  if (video_) {
    const Time period = video_->frame_period();
    // Rounds up to whole frames, so that a last partial frame counts: with a period of 4, a
    // duration of 10 becomes (10 + 3) / 4 * 4 = 12.
    duration = (video_->duration() + period - 1) / period * period;
  } else if (audio_) {
    duration = audio_->duration();
  } else {
    return E_FAIL;
  }
  return S_OK;
}

HRESULT CMediaStreamReader::GetWaveFormat(WAVEFORMATEX& format) const {
  if (!audio_) return E_FAIL;
  format = audio_->format();
  return S_OK;
}

HRESULT CMediaStreamReader::NextVideoSample(const Surface*& surface) {
  if (!video_) return E_FAIL;
  const HRESULT result = video_->Read();
  // At the end of the stream or on an error, the position and the caller's pointer stay as they
  // were.
  if (result != S_OK) return result;
  position_ = video_->sample_times().end;
  return GetSurface(surface);
}

HRESULT CMediaStreamReader::GetSurface(const Surface*& surface) const {
  if (!video_) return E_FAIL;
  // The surface is borrowed from the stream, so the pointer must not be used after Close() or
  // another open.
  surface = &video_->surface();
  return S_OK;
}

HRESULT CMediaStreamReader::GetFrameBits(std::span<uint8_t> bits) {
  BITMAPINFOHEADER header;
  if (Failed(GetBitmapInfoHeader(header))) return E_FAIL;
  // The size is checked before reading, so a buffer that is too small does not cost the caller a
  // frame.
  if (bits.size() < header.biSizeImage) return E_INVALIDARG;
  const Surface* surface = nullptr;
  const HRESULT result = NextVideoSample(surface);
  if (result == S_OK) CopySurfaceToDib(*surface, surface->size(), surface->pitch(), bits.data());
  return result;
}

HRESULT CMediaStreamReader::ReadAudio(std::span<uint8_t> buffer, size_t& count) {
  // Cleared first, so that the count is also valid when no sound is open.
  count = 0;
  if (!audio_) return E_FAIL;
  const HRESULT result = audio_->Read(buffer, count);
  if (result == S_OK) position_ = audio_->sample_times().end;
  return result;
}

HRESULT CMediaStreamReader::SeekRaw(Time time) {
  position_ = std::max<Time>(time, 0);
  if (video_) video_->Seek(position_);
  if (audio_) audio_->Seek(position_);
  return S_OK;
}

HRESULT CMediaStreamReader::Seek(Time time) {
  // Goes back to the start of the frame that holds the time: with a period of 4, time 10 becomes
  // 8. SeekRaw() then raises negative times to 0.
  return SeekRaw(video_ ? time - time % video_->frame_period() : time);
}

HRESULT CMediaStreamReader::Stop() {
  if (video_) video_->Stop();
  return S_OK;
}

HRESULT CMediaStreamReader::GetSampleTimes(Time& start, Time& end) const {
  if (!video_) return E_FAIL;
  start = video_->sample_times().start;
  end = video_->sample_times().end;
  return S_OK;
}

HRESULT CMediaStreamReader::GetAudioSampleTimes(Time& start, Time& end, Time* current) const {
  if (!audio_) return E_FAIL;
  start = audio_->sample_times().start;
  end = audio_->sample_times().end;
  // The reader's position is optional here; callers may pass null.
  if (current) *current = position_;
  return S_OK;
}

HRESULT CMediaStreamReader::GetTime(Time& time) const {
  if (!video_ && !audio_) return E_FAIL;
  time = position_;
  return S_OK;
}

bool CMediaStreamReader::IsKind2Source(const std::string& path, bool& audio_refused) {
  const std::optional<SourceDataBlock> block = Probe(path);
  if (!block || block->kind != SourceKind::Mpeg2) return false;
  // Written only for an Mpeg2 source, so the caller must set a starting value, as OpenAudio()
  // does.
  audio_refused = block->has_audio == 0;
  return true;
}

bool CMediaStreamReader::IsKind1Source(const std::string& path) {
  const std::optional<SourceDataBlock> block = Probe(path);
  // The kind alone is not enough: a source with a width or height of zero is turned down.
  return block && block->kind == SourceKind::Mpeg1 && block->width != 0 && block->height != 0;
}

}  // namespace engine
