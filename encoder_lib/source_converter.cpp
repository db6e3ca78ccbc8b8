/*
 * Converts one file by serving as the sample source of an output graph, which asks for pictures
 * and sound through the two fill methods. Meanwhile the calling thread watches the graph and
 * reports progress, so the fills and the reports share a lock. Pictures are only read forwards and
 * are matched to a fixed output frame period, while sound is read by position. Both streams end at
 * the duration of the source's video.
 */
#include "encoder_lib/source_converter.h"

#include <algorithm>
#include <thread>

#include "engine/output/output_watch.h"
#include "engine/picture/surface.h"
#include "platform/inhibit/inhibitor.h"
#include "platform/os/file.h"

namespace encodra {
namespace {

using engine::FillResult;
using engine::GraphState;
using media::kSecond;
using media::Time;

constexpr std::chrono::milliseconds kWaitAtVideoEnd{100};
constexpr std::chrono::milliseconds kWaitAtAudioEnd{1000};

}  // namespace

int CSourceConverter::Convert(const std::string& source, const std::string& destination,
                              ConvertProgressCallback callback, const ConvertSettings& settings) {
  frame_period_ = settings.frame_period;
  const auto format = engine::OutputFormat::Of(settings.size, settings.audio_rate);
  engine::COutputGraphBuilder builder;
  // The order matters: the format is tested before it is dereferenced, and the destination is
  // compared with the source before a graph is built on it. Run() has to wait for OpenSource(),
  // which prepares what the fills read.
  if (!format || os::IsSameFile(source, destination) ||
      !BuildGraph(builder, destination, *format, settings) || !OpenSource(source, *format)) {
    return ENCODRA_CANNOT_START;
  }
  const os::Inhibitor display_on(os::Inhibitor::Kind::ScreenSaver, "Encodra",
                                 "ムービーを変換しています");
  if (!builder.Run()) return ENCODRA_CANNOT_START;
  // Without a callback the answer is always to go on. Any end other than completion or a full disk
  // gives ENCODRA_ABORTED below.
  const auto state =
      engine::WatchOutput(builder, [&] { return !callback || ReportProgress(callback); });
  builder.Stop();
  if (state == GraphState::Complete) return ENCODRA_CONVERTED;
  return state == GraphState::DiskFull ? ENCODRA_DISK_FULL : ENCODRA_ABORTED;
}

bool CSourceConverter::OpenSource(const std::string& path, const engine::OutputFormat& format) {
  surface_ = engine::CreateRgb24Surface(format.picture.biWidth, format.picture.biHeight);
  // Reading the first picture here makes a source without one fail before the graph runs. It also
  // sets picture_, which the first fill may use without reading again.
  if (!surface_ || Failed(video_.OpenVideo(path)) || ReadForwardTo(0) != S_OK) return false;
  video_.GetDuration(duration_);

  // A source without sound reads as silence.
  sound_format_ = format.sound;
  audio_.Open(path, &sound_format_);
  audio_.Seek(0);
  return true;
}

bool CSourceConverter::BuildGraph(engine::COutputGraphBuilder& builder, const std::string& path,
                                  const engine::OutputFormat& format,
                                  const ConvertSettings& settings) {
  switch (settings.type) {
    case engine::OutputType::Mpeg2:
      return builder.BuildMpeg2Graph(path, format, *this, settings.mpeg);
    case engine::OutputType::VideoCd:
      return builder.BuildVideoCdGraph(path, format, *this);
    default:
      return builder.BuildMpegGraph(path, format, *this, settings.mpeg);
  }
}

bool CSourceConverter::ReportProgress(ConvertProgressCallback callback) {
  const std::scoped_lock lock(lock_);
  const Time total = std::max<Time>(duration_ / kSecond, 1);
  // Source pictures may be uneven in length, but the count of output frames is not, so it measures
  // the progress. A movie of half a second reports a total of 1.
  const Time done = std::min(frame_count_ * frame_period_ / kSecond, total);
  return callback(static_cast<int>(done), static_cast<int>(total)) != 0;
}

FillResult CSourceConverter::FillVideoSample(std::span<uint8_t> buffer, int width, int height,
                                             int row_size, Time& start, Time& stop) {
  const std::scoped_lock lock(lock_);
  // Multiplying the frame count, rather than adding up times, keeps rounding errors from building
  // up.
  const Time time = frame_count_ * frame_period_;
  const HRESULT result = time < duration_ ? ReadForwardTo(time) : MS_S_ENDOFSTREAM;
  if (result == MS_S_ENDOFSTREAM) {
    std::this_thread::sleep_for(kWaitAtVideoEnd);
    return FillResult::End;
  }
  if (Failed(result) || Failed(engine::BltWholeSurface(*picture_, *surface_)))
    return FillResult::Failed;
  engine::CopySurfaceToDib(*surface_, {width, height}, row_size, buffer.data());
  start = time;
  stop = time + frame_period_;
  ++frame_count_;
  return FillResult::Filled;
}

// A picture that ends exactly at `time` is over.
HRESULT CSourceConverter::ReadForwardTo(Time time) {
  // With source pictures of 100 ms, output frames at 0, 33 and 67 ms share the first picture, and
  // the first frame at or after 100 ms reads the next. With a faster source, the pictures in
  // between are read and dropped.
  while (picture_end_ <= time) {
    if (const HRESULT result = video_.NextVideoSample(picture_); result != S_OK) return result;
    Time start = 0;
    video_.GetSampleTimes(start, picture_end_);
  }
  return S_OK;
}

FillResult CSourceConverter::FillAudioSample(std::span<uint8_t> buffer, size_t& filled, Time& start,
                                             Time& stop) {
  const std::scoped_lock lock(lock_);
  if (audio_position_ >= duration_) {
    std::this_thread::sleep_for(kWaitAtAudioEnd);
    return FillResult::End;
  }
  Time length = 0;
  if (Failed(audio_.Read(audio_position_, buffer, filled, length))) return FillResult::Failed;
  if (audio_position_ + length > duration_) {
    length = duration_ - audio_position_;
    // Sound is cut where the video ends: if 0.1 s remains at 44100 Hz with 4-byte blocks, 4410 * 4
    // = 17640 bytes are kept. The block size is multiplied last, so that no sample is split.
    filled = length * sound_format_.nSamplesPerSec / kSecond * sound_format_.nBlockAlign;
  }
  start = audio_position_;
  // The position moves to the end of this sample, so the next one starts there without a gap.
  stop = audio_position_ += length;
  return FillResult::Filled;
}

}  // namespace encodra
