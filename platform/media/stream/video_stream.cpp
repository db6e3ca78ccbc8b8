/*
 * Gives the frames of a video file one after another, upright and as surfaces. Seek picks the
 * frame and Read delivers it, at first by finding and converting it on the spot. When several
 * reads follow each other, a ReadAhead takes over and calls MakeFrame itself, and Read then takes
 * finished frames from it. A distant seek, a failure or the end stops that run and returns to
 * single frames.
 */
#include <algorithm>
#include <optional>

#include "platform/media/stream/frame_finder.h"
#include "platform/media/stream/media_stream.h"
#include "platform/media/stream/read_ahead.h"
#include "platform/media/stream/rgb_converter.h"
#include "platform/media/stream/rotation.h"

namespace media {
namespace {

// A thumbnail or a step of the slider reads fewer frames in a row than this.
constexpr int kReadsBeforeRun = 3;

// A seek this little ahead keeps the run going.
constexpr int32_t kLongestSkipInRun = 8;

// Files give 29.97 in several roundings; all of them mean the rate that stories are edited at.
Time PeriodOf(AVRational rate) {
  // The period is the inverse of the rate, so the rate's numerator must not be 0.
  const Time period = av_rescale(kSecond, rate.den, rate.num);
  return std::abs(period - kFramePeriod) <= 3 ? kFramePeriod : period;
}

class FileVideoStream final : public VideoStream {
 public:
  HRESULT Open(const std::string& path);

  Time frame_period() const override { return period_; }
  Time duration() const override { return index_->video.frame_count * period_; }
  void Seek(Time time) override;
  HRESULT Read() override;
  const Surface& surface() const override { return *surface_; }
  SampleTimes sample_times() const override { return times_; }
  void Stop() override;

 private:
  HRESULT MakeFrame(int32_t frame, Surface& surface);
  HRESULT TakeFromRun();

  Demuxer demuxer_;
  std::shared_ptr<const MediaIndex> index_;
  std::optional<FrameFinder> finder_;
  RgbConverter converter_;
  std::unique_ptr<Surface> surface_;
  Time period_ = 0;
  SampleTimes times_;
  int32_t position_ = 0;
  int reads_in_a_row_ = 0;
  int32_t run_position_ = 0;
  // Declared last, so it is destroyed before the finder, converter and demuxer that its callback
  // reaches.
  std::optional<ReadAhead> run_;  // While it lives, the finder and the converter are its own.
};

HRESULT FileVideoStream::Open(const std::string& path) {
  HRESULT result = demuxer_.Open(path);
  if (Failed(result)) return result;
  if (demuxer_.video_stream() == kNoStream) return E_FAIL;
  result = GetMediaIndex(path, demuxer_, index_);
  if (Failed(result)) return result;
  if (index_->video.frame_count == 0 || demuxer_.video_stream() == kNoStream) return E_FAIL;

  demuxer_.KeepOnly(demuxer_.video_stream());
  period_ = PeriodOf(index_->video.rate);
  const AVStream& stream = demuxer_.stream(demuxer_.video_stream());
  // Pictures are read upright.
  const int quarter_turns = QuarterTurnsOf(stream);
  converter_ = RgbConverter(quarter_turns);
  const os::Size size =
      TurnedSize({stream.codecpar->width, stream.codecpar->height}, quarter_turns);
  surface_ = Surface::Create(size.width, size.height);
  return surface_ ? finder_.emplace(demuxer_, index_->video).Open() : E_OUTOFMEMORY;
}

void FileVideoStream::Seek(Time time) {
  // The upper bound is one past the last frame, so that a seek behind the end makes Read report
  // the end of the stream.
  const auto frame =
      static_cast<int32_t>(std::clamp<Time>(time / period_, 0, index_->video.frame_count));
  // The position is that of the next frame to read. From 10, a seek to 18 keeps the run, while 9
  // or 19 stops it.
  if (frame < position_ || frame > position_ + kLongestSkipInRun) Stop();
  position_ = frame;
}

HRESULT FileVideoStream::Read() {
  if (position_ >= index_->video.frame_count) return MS_S_ENDOFSTREAM;
  // The first three reads make their own frames and the fourth starts a run. If that fails, the
  // count stays high and the next read tries again.
  if (!run_ && ++reads_in_a_row_ > kReadsBeforeRun) {
    finder_->ExpectLongRun();
    // From here on this is the number of the frame that the run hands out next, which falls behind
    // position_ after a short seek.
    run_position_ = position_;
    run_.emplace(position_, surface_->size(), std::bind_front(&FileVideoStream::MakeFrame, this));
    // Without a thread to spare, the frames are made here.
    if (!run_->running()) run_.reset();
  }
  const HRESULT result = run_ ? TakeFromRun() : MakeFrame(position_, *surface_);
  // The end of the stream is a success code, so the test is against S_OK. The position and the
  // times stay as they were, and a further Read asks for the same frame.
  if (result != S_OK) {
    Stop();
    return result;
  }
  times_ = {position_ * period_, (position_ + 1) * period_};
  ++position_;
  return S_OK;
}

void FileVideoStream::Stop() {
  run_.reset();
  reads_in_a_row_ = 0;
}

HRESULT FileVideoStream::MakeFrame(int32_t frame, Surface& surface) {
  // Read has checked its own position already; this ends a run that reaches past the last frame.
  if (frame >= index_->video.frame_count) return MS_S_ENDOFSTREAM;
  const AVFrame* picture = nullptr;
  const HRESULT result = finder_->Find(frame, picture);
  if (Failed(result)) return result;
  return picture && converter_.Convert(*picture, surface) ? S_OK : E_FAIL;
}

HRESULT FileVideoStream::TakeFromRun() {
  HRESULT result = S_OK;
  // After a skip from 10 to 13 the run still gives 10, 11 and 12 first. They are taken and
  // overwritten, and 13 stays on the surface.
  for (; result == S_OK && run_position_ <= position_; ++run_position_)
    result = run_->Take(*surface_);
  return result;
}

}  // namespace

HRESULT VideoStream::Open(const std::string& path, std::unique_ptr<VideoStream>& stream) {
  auto opened = std::make_unique<FileVideoStream>();
  const HRESULT result = opened->Open(path);
  // On failure the caller's pointer is cleared, not left at an earlier stream.
  stream = Failed(result) ? nullptr : std::move(opened);
  return result;
}

}  // namespace media
