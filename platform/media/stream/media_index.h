#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/media/stream/demuxer.h"

// Where each packet of a file's picture and sound belongs in time. Packets are known by their
// ordinal, their number in the stream, because time stamps are often missing or wrong after a seek.
namespace media {

// A packet that can be recognised by where it lies in the file.
struct Anchor {
  int64_t position = 0;
  int64_t stamp = 0;  // For the container's own seeking.
  int32_t size = 0;   // 0 when the position alone tells.
  int32_t ordinal = 0;
};

// In rising order of position and of ordinal.
using Anchors = std::vector<Anchor>;

// A slot is a picture's number in the order of display. Frames are the even steps of the frame
// rate: a picture that the file holds for longer fills several.
struct VideoIndex {
  Anchors anchors;
  std::vector<int32_t> keys;            // Ordinals that decoding can begin at; never empty.
  std::vector<int32_t> slot_of_packet;  // Empty when only the decoder knows the order.
  std::vector<int32_t> frame_of_slot;   // The first frame that shows it; negative for none.
  int delay = 0;                        // Packets that the decoder holds back.
  AVRational rate{};
  int32_t frame_count = 0;  // 0 without video.
};

// Places are in samples at `rate` from time 0.
struct AudioIndex {
  Anchors anchors;
  std::vector<int64_t> start_of_packet;  // Empty for plain PCM whose stamps can be trusted.
  int64_t origin = 0;                    // Then, where time 0 lies among those stamps.
  int64_t tolerance = 0;                 // How far a packet's start may be from the truth.
  int64_t length = 0;
  int rate = 0;  // 0 without sound.
};

struct MediaIndex {
  VideoIndex video;
  AudioIndex audio;
};

// The index of the file that `demuxer` has just opened. It is made once and remembered while the
// file stays unchanged. The demuxer is left at the file's start.
HRESULT GetMediaIndex(const std::string& path, Demuxer& demuxer,
                      std::shared_ptr<const MediaIndex>& index);

}  // namespace media
