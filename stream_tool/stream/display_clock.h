#pragma once

#include <array>

#include "stream_tool/stream/mpeg_syntax.h"
#include "stream_tool/stream/repeat_picture.h"

namespace stream_tool {

constexpr int64_t TicksOfFields(int64_t fields) { return fields * kPicturePeriod / 2; }

// Counts the fields for which a video's pictures are shown, as their headers go by in decoding
// order. A frame picture is shown for two fields, or three with repeat_first_field; a field
// picture for one; in a progressive sequence a frame may be shown twice or three times, which is
// four or six fields. Film is coded so, at 23.976 pictures a second, and shown at 29.97.
class DisplayClock {
 public:
  // Each takes the header from its start code on; the picture coding extension needs 9 bytes.
  void OnGop();
  void OnPicture(ByteView header);
  void OnCodingExtension(ByteView extension, bool progressive_sequence);

  int64_t fields() const { return fields_; }
  int64_t fields_before_gop() const { return fields_before_gop_; }

  // The fields that the pictures of the current GOP shown before this one take, as far as they
  // have come.
  int64_t FieldsBefore(int temporal_reference) const;

  // That of a picture shown after all of the current GOP. The two fields of a frame share one.
  int NextTemporalReference() const { return last_shown_ + 1; }

  // How a repeat of the last I- or P-picture has to be shown to follow on from it, the one that it
  // comes after on the screen.
  PictureDisplay RepeatDisplay(bool progressive_sequence) const;

 private:
  static constexpr int kTemporalReferences = 1024;

  int64_t fields_ = 0;
  int64_t fields_before_gop_ = 0;
  std::array<int, kTemporalReferences> gop_fields_{};  // by temporal reference
  int temporal_reference_ = 0;                         // of the latest picture
  int last_shown_ = -1;                                // the greatest in the GOP
  bool bidirectional_ = false;

  // Of the last I- or P-picture.
  bool reference_ends_on_top_ = true;  // the field that it is shown with last
  bool reference_is_progressive_ = false;
};

}  // namespace stream_tool
