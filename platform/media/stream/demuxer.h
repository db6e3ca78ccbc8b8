#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/media/stream/ffmpeg.h"
#include "platform/os/file.h"
#include "platform/os/hresult.h"

namespace media {

constexpr int kNoStream = -1;

// Splits one local file into packets. The libraries see only its bytes, never its name, and can
// open nothing else.
class Demuxer {
 public:
  Demuxer() = default;
  Demuxer(const Demuxer&) = delete;
  Demuxer& operator=(const Demuxer&) = delete;

  HRESULT Open(const std::string& path);

  // Back to the state right after opening.
  HRESULT Restart();

  // The main streams that can be decoded, or kNoStream. Cover art is not video.
  int video_stream() const { return video_stream_; }
  int audio_stream() const { return audio_stream_; }
  AVStream& stream(int index) const { return *format_->streams[index]; }
  AVRational GuessFrameRate() const;

  bool IsFormat(std::initializer_list<std::string_view> names) const;
  // How the container came by the lengths of its streams.
  AVDurationEstimationMethod duration_estimation() const;
  int64_t file_size() const { return file_size_; }

  // Negative from the moment that the file could not be read.
  HRESULT error() const;

  // The next packet of the stream, or of any stream for kNoStream. Damage is passed over; only a
  // file that cannot be read is a failure.
  HRESULT Read(AVPacket& packet, int stream_index);

  // Lets the container skip the other streams' bytes.
  void KeepOnly(int stream_index);

  // Both land at or before the place asked for, as far as the container can tell.
  bool SeekToByte(int64_t position);
  bool SeekToStamp(int stream_index, int64_t stamp);

  // Null when the stream cannot be decoded.
  Owned<AVCodecContext> OpenDecoder(int stream_index, int threads = 1) const;

 private:
  struct CloseInput {
    void operator()(AVFormatContext* format) const { avformat_close_input(&format); }
  };

  static int ReadBytes(void* self, uint8_t* buffer, int size);
  static int64_t SeekBytes(void* self, int64_t offset, int whence);
  HRESULT OpenContainer();
  int FindStream(AVMediaType type) const;

  os::File file_;
  int64_t file_size_ = 0;
  os::ErrorCode read_error_ = os::kNoError;
  Owned<AVIOContext> io_;
  std::unique_ptr<AVFormatContext, CloseInput> format_;
  int video_stream_ = kNoStream;
  int audio_stream_ = kNoStream;
};

}  // namespace media
