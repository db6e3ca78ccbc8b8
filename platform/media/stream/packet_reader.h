#pragma once

#include "platform/media/stream/media_index.h"

namespace media {

// Reads one stream's packets by their ordinals. It begins on a demuxer that has just been opened.
class PacketReader {
 public:
  PacketReader(Demuxer& demuxer, int stream, const Anchors& anchors);

  // The next packet read is the one with this ordinal.
  HRESULT SeekTo(int32_t ordinal);

  // The packet belongs to the reader and holds until the next call.
  HRESULT Next();
  AVPacket& packet() const { return *packet_; }
  int32_t ordinal() const { return ordinal_; }

 private:
  bool Jump(const Anchor& anchor);
  bool FindPlace(int32_t wanted);
  const Anchor* Recognise();

  Demuxer& demuxer_;
  const int stream_;
  const Anchors& anchors_;
  const bool by_bytes_;
  Owned<AVPacket> packet_ = NewPacket();
  int32_t ordinal_ = -1;
  int64_t furthest_position_ = -1;
  bool held_ = false;  // The packet has been read but not handed out.
};

}  // namespace media
