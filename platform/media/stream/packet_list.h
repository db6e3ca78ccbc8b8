#pragma once

#include <optional>
#include <vector>

#include "platform/media/stream/media_index.h"
#include "platform/media/stream/timeline.h"

namespace media {

// What the container says about the packets of one stream, in their stored order. Times are in
// seconds on the container's clock.
struct PacketList {
  Anchors anchors;
  std::vector<int32_t> keys;
  Stamps shown;
  Stamps decoded;
  std::vector<double> lengths;  // Sound only; 0 when the codec does not tell.
  double end = 0;               // Of the last packet, counted from its start and without padding.

  int32_t count() const { return static_cast<int32_t>(decoded.size()); }
};

// Reads the rest of the file.
HRESULT ScanPackets(Demuxer& demuxer, PacketList& video, PacketList& audio);

// The video packets of an AVI file from its own index, when that is whole.
std::optional<PacketList> ListFromAviIndex(const Demuxer& demuxer);

}  // namespace media
