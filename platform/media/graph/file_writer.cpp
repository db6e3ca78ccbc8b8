#include "platform/media/graph/file_writer.h"

#include <csignal>

#include "platform/media/graph/audio_input.h"
#include "platform/media/graph/muxer.h"
#include "platform/media/graph/video_input.h"
#include "platform/media/thread_start.h"

namespace media {
namespace {

// A limit on file sizes is to be a failed write, not the end of the process.
void BlockFileSizeSignal() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGXFSZ);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

}  // namespace

// One thread takes packets from whichever pin is behind. That holds the other source back at its
// full queue, and never waits for a source that is itself waiting.
class FileWriter::Pipeline {
 public:
  Pipeline(std::string_view video_pin, std::string_view audio_pin)
      : video_(video_pin, recipe_), audio_(audio_pin, recipe_) {}

  void SetRecipe(std::unique_ptr<MovieRecipe> recipe) { recipe_ = std::move(recipe); }
  std::span<Pin* const> pins() const { return pins_; }
  HRESULT Run(const std::string& path, GraphEvents& events);
  void Stop() { thread_ = {}; }
  std::optional<os::FileStatus> FileLeft() const { return muxer_.FileLeft(); }

 private:
  HRESULT WriteMovie();
  HRESULT WriteSoundUpTo(int64_t frame);

  std::unique_ptr<MovieRecipe> recipe_;
  VideoInput video_;
  AudioInput audio_;
  Pin* const pins_[2] = {&video_, &audio_};
  Muxer muxer_;
  Owned<AVPacket> sound_ = NewPacket();
  HRESULT sound_state_ = S_OK;  // S_OK while `sound_` holds a packet that is not yet written.
  std::jthread thread_;
};

HRESULT FileWriter::Pipeline::Run(const std::string& path, GraphEvents& events) {
  if (!video_.encoder() || !audio_.encoder()) return E_FAIL;
  HRESULT result = muxer_.Prepare(*recipe_, *video_.encoder(), *audio_.encoder());
  if (Failed(result)) return result;
  // The file is touched only once the encoder's threads run.
  result = video_.Start(events);
  if (Failed(result)) return result;
  // A disk too full even for an empty file is reported like any other full disk, by the first
  // write.
  const os::ErrorCode error = muxer_.CreateFile(path);
  const bool started =
      (!error || error == os::kErrorDiskFull) && StartThread(thread_, [this, &events] {
        BlockFileSizeSignal();
        if (!Failed(AbortOnFailure(events, [this] { return WriteMovie(); })))
          events.Post({EventCode::Complete});
        video_.Abandon();
        audio_.EndOfStream();
      });
  if (started) return S_OK;
  video_.Abandon();
  return error ? HresultFromError(error) : E_OUTOFMEMORY;
}

HRESULT FileWriter::Pipeline::WriteMovie() {
  HRESULT result = muxer_.WriteHeader();
  if (Failed(result)) return result;
  sound_state_ = audio_.NextPacket(*sound_);
  const Owned<AVPacket> picture = NewPacket();
  int64_t frames = 0;
  while ((result = video_.NextPacket(*picture)) == S_OK) {
    result = muxer_.Write(Muxer::kVideo, *picture);
    if (!Failed(result)) result = WriteSoundUpTo(++frames);
    if (Failed(result)) return result;
  }
  if (Failed(result)) return result;

  // The sound may outlast the last picture by a rounding. After a stop it is seconds ahead.
  result = WriteSoundUpTo(frames + 1);
  while (!Failed(result) && sound_state_ == S_OK)
    result = sound_state_ = audio_.NextPacket(*sound_);
  return Failed(result) ? result : muxer_.Finish();
}

HRESULT FileWriter::Pipeline::WriteSoundUpTo(int64_t frame) {
  while (sound_state_ == S_OK && av_compare_ts(sound_->pts, audio_.encoder()->time_base, frame,
                                               video_.encoder()->time_base) < 0) {
    if (const HRESULT result = muxer_.Write(Muxer::kAudio, *sound_); Failed(result)) return result;
    sound_state_ = audio_.NextPacket(*sound_);
  }
  return sound_state_;
}

FileWriter::FileWriter(std::string_view video_pin, std::string_view audio_pin)
    : pipeline_(std::make_unique<Pipeline>(video_pin, audio_pin)) {}

FileWriter::~FileWriter() = default;

std::span<Pin* const> FileWriter::pins() const { return pipeline_->pins(); }

HRESULT FileWriter::Run(GraphEvents& events) { return pipeline_->Run(path_, events); }

void FileWriter::Stop() { pipeline_->Stop(); }

std::optional<os::FileStatus> FileWriter::FileLeft() const { return pipeline_->FileLeft(); }

void FileWriter::SetRecipe(std::unique_ptr<MovieRecipe> recipe) {
  pipeline_->SetRecipe(std::move(recipe));
}

}  // namespace media
