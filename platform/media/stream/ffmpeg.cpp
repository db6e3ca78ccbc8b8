/*
 * Allocates the libraries' objects straight into their owners, with std::bad_alloc for a failure,
 * and turns library logging off once per process.
 */
#include "platform/media/stream/ffmpeg.h"

#include <mutex>
#include <new>

namespace media {
namespace {

template <class T>
Owned<T> OwnOrThrow(T* object) {
  if (!object) throw std::bad_alloc();
  return Owned<T>(object);
}

}  // namespace

Owned<AVFrame> NewFrame() { return OwnOrThrow(av_frame_alloc()); }

Owned<AVPacket> NewPacket() { return OwnOrThrow(av_packet_alloc()); }

Owned<AVIOContext> NewIo(int buffer_size, void* owner, TransferBytes* read, TransferBytes* write,
                         SeekToOffset* seek) {
  auto* const buffer = static_cast<uint8_t*>(av_malloc(buffer_size));
  AVIOContext* io =
      buffer ? avio_alloc_context(buffer, buffer_size, write != nullptr, owner, read, write, seek)
             : nullptr;
  // The context takes the buffer over only if it was made. Where the buffer itself is null,
  // av_free does nothing.
  if (!io) av_free(buffer);
  return OwnOrThrow(io);
}

void SilenceLibraries() {
  static std::once_flag once;
  std::call_once(once, av_log_set_level, AV_LOG_QUIET);
}

}  // namespace media
