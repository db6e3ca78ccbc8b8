/*
 * Finds packets by ordinal in files where seeking is inexact. SeekTo jumps to an anchor at or
 * before the wanted packet, FindPlace reads until a packet is matched for certain, and Next counts
 * on from there, set right by each anchor that Recognise meets. After a successful SeekTo the
 * packet is already read and held, so the following Next hands it out without reading.
 */
#include "platform/media/stream/packet_reader.h"

#include <algorithm>
#include <utility>

namespace media {
namespace {

// After a jump the first packets may be fragments, or carry another packet's position.
constexpr int kUnsurePackets = 2;

}  // namespace

PacketReader::PacketReader(Demuxer& demuxer, int stream, const Anchors& anchors)
    : demuxer_(demuxer),
      stream_(stream),
      anchors_(anchors),
      by_bytes_(demuxer.IsFormat(
          {"mpeg", "mpegts", "mpegvideo", "mp3", "aac", "ac3", "h264", "hevc", "m4v"})) {}

HRESULT PacketReader::SeekTo(int32_t ordinal) {
  // No jump is needed when the wanted packet is the one that Next would give anyway.
  if (ordinal != (held_ ? ordinal_ : ordinal_ + 1)) {
    const ptrdiff_t after =
        std::ranges::upper_bound(anchors_, ordinal, {}, &Anchor::ordinal) - anchors_.begin();
    bool found = false;
    // Each failed try starts further back: with `after` at 10 it tries anchors 9, 6 and 0, then
    // gives up and reads from the file's start.
    for (ptrdiff_t back = 1, from = after; !found && from > 0; back *= 4) {
      from = std::max<ptrdiff_t>(after - back, 0);
      found = Jump(anchors_[from]) && FindPlace(ordinal);
    }
    held_ = found;
    if (!found) {
      ordinal_ = -1;
      furthest_position_ = -1;
      if (Failed(demuxer_.error()) || Failed(demuxer_.Restart())) return demuxer_.error();
    }
  }
  HRESULT result;
  // Stops at the first packet not below the wanted ordinal, which may lie beyond it when an anchor
  // shows that packets are missing.
  do {
    result = Next();
  } while (result == S_OK && ordinal_ < ordinal);
  held_ = result == S_OK;
  return result;
}

HRESULT PacketReader::Next() {
  if (std::exchange(held_, false)) return S_OK;
  const HRESULT result = demuxer_.Read(*packet_, stream_);
  if (result != S_OK) return result;
  // Counting alone would go wrong behind a packet that damage has hidden.
  const Anchor* anchor = Recognise();
  ordinal_ = anchor ? anchor->ordinal : ordinal_ + 1;
  return S_OK;
}

bool PacketReader::Jump(const Anchor& anchor) {
  furthest_position_ = -1;
  // Compares addresses, so `anchor` must be an element of `anchors_` and not a copy. The first one
  // goes to byte 0, which lets FindPlace trust the very first packet.
  if (by_bytes_) return demuxer_.SeekToByte(&anchor == &anchors_.front() ? 0 : anchor.position);
  return anchor.stamp != AV_NOPTS_VALUE && demuxer_.SeekToStamp(stream_, anchor.stamp);
}

// Reads on to the first packet that is known for certain; false when that is past the wanted one.
bool PacketReader::FindPlace(int32_t wanted) {
  for (int count = 0; demuxer_.Read(*packet_, stream_) == S_OK; ++count) {
    const Anchor* anchor = Recognise();
    if (!anchor) continue;
    if (anchor->ordinal > wanted) return false;
    if (count >= kUnsurePackets || anchor->size == 0 ||
        (count == 0 && anchor->ordinal == 0 && by_bytes_)) {
      ordinal_ = anchor->ordinal;
      return true;
    }
  }
  return false;
}

const Anchor* PacketReader::Recognise() {
  // Packets that share a position are recognised once; the later ones are counted on from the
  // first.
  if (packet_->pos <= furthest_position_) return nullptr;
  furthest_position_ = packet_->pos;
  const auto anchor = std::ranges::lower_bound(anchors_, packet_->pos, {}, &Anchor::position);
  if (anchor == anchors_.end() || anchor->position != packet_->pos) return nullptr;
  return anchor->size == 0 || anchor->size == packet_->size ? &*anchor : nullptr;
}

}  // namespace media
