#pragma once

#include <optional>
#include <vector>

#include "stream_tool/stream/mpeg_syntax.h"

namespace stream_tool {

// Tells, from a video's headers in decoding order, the time stamp of the first picture that a
// decoder shows of it: the first in display order of its first GOP, leaving out the B-pictures that
// come before the first I- or P-picture, and in a GOP that is not closed also those before the
// second, which lack the picture that they are predicted from. The two fields of a frame coded as
// field pictures count as one picture. Where no picture of the first GOP carries a stamp, its time
// is that of the first stamped picture that follows, counted back by the pictures between them.
class FirstPicture {
 public:
  // Each takes the header from its start code on.
  void OnSequenceHeader(ByteView header);
  void OnGop(ByteView header);
  // A unit of headers and a picture begins; a stamp that its packet gives it is its picture's.
  void OnUnit(std::optional<int64_t> pts) { unit_pts_ = pts; }
  void OnPicture(ByteView header);
  // The sequence or the video ends.
  void OnEnd();

  // Whether it is known yet, and then nothing where no stamp tells it.
  bool decided() const { return decided_; }
  std::optional<int64_t> pts() const { return pts_; }
  // Half a picture period of the first sequence header, in ticks.
  int64_t half_picture() const { return kTicksPerSecond * rate_.seconds / (2 * rate_.pictures); }

 private:
  struct Picture {
    int temporal_reference;
    bool reference;
    std::optional<int64_t> pts;
  };

  // The pictures of a later GOP, for a first GOP without a stamp. Places count pictures in display
  // order from the first GOP's temporal reference 0.
  struct Following {
    int64_t shown;                          // the place of the first picture shown
    int64_t gop_begins = 0;                 // of the GOP being read
    int64_t gop_pictures = 0;               // its pictures so far, by their temporal references
    std::optional<int> temporal_reference;  // of its latest picture
  };

  void Decide(bool final);
  void Follow(int temporal_reference, std::optional<int64_t> pts);
  int64_t TicksOf(int64_t pictures) const {
    return pictures * kTicksPerSecond * rate_.seconds / rate_.pictures;
  }

  PictureRate rate_ = PictureRateOf(0);
  bool rate_known_ = false;
  int gops_ = 0;
  bool closed_ = false;
  std::optional<int64_t> unit_pts_;
  std::vector<Picture> pictures_;  // of the first GOP, as far as they are needed
  std::optional<Following> following_;
  bool decided_ = false;
  std::optional<int64_t> pts_;
};

}  // namespace stream_tool
