#pragma once

#include <optional>
#include <string>

#include "platform/media/graph/movie_recipe.h"
#include "platform/media/graph/writer_claim.h"
#include "platform/os/file.h"
#include "platform/os/hresult.h"

namespace media {

// Interleaves encoded video and sound into one local file. Failures to write carry the system's
// error number.
class Muxer {
 public:
  enum Stream { kVideo, kAudio };

  HRESULT Prepare(const MovieRecipe& recipe, const AVCodecContext& video,
                  const AVCodecContext& audio);

  // Refuses a file that another writer is filling, before touching it.
  os::ErrorCode CreateFile(const std::string& path);
  HRESULT WriteHeader();

  // The packet's times are in its encoder's unit.
  HRESULT Write(Stream stream, AVPacket& packet);

  // Writes what is held back and the trailer, and closes the file.
  HRESULT Finish();

  // The file as this writer left it, when the writer created or emptied it; nothing when it never
  // did, as when it was refused. Only once nothing writes any more.
  std::optional<os::FileStatus> FileLeft() const;

 private:
  struct FreeContainer {
    void operator()(AVFormatContext* container) const { avformat_free_context(container); }
  };

  static int WriteBytes(void* self, uint8_t* bytes, int size);
  static int64_t SeekBytes(void* self, int64_t offset, int whence);
  bool AddStream(const AVCodecContext& encoder);
  HRESULT ResultOf(int status) const;

  WriterClaim claim_;
  os::File file_;
  std::optional<os::FileStatus> left_;  // Kept as the file is closed.
  os::ErrorCode error_ = os::kNoError;
  Owned<AVIOContext> io_;
  std::unique_ptr<AVFormatContext, FreeContainer> container_;
  AVRational encoder_units_[2] = {};
};

}  // namespace media
