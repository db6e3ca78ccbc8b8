/*
 * Counts the fields that pictures are shown for, in total and by temporal reference within the
 * group. OnPicture assumes one frame, and OnCodingExtension, which has to follow its own picture,
 * corrects that.
 */
#include "stream_tool/stream/display_clock.h"

#include <algorithm>
#include <numeric>

namespace stream_tool {
namespace {

constexpr int kFieldsOfAFrame = 2;
constexpr int kFramePicture = 3;
constexpr int kTopField = 1;

}  // namespace

void DisplayClock::OnGop() {
  fields_before_gop_ = fields_;
  gop_fields_.fill(0);
  last_shown_ = -1;
}

void DisplayClock::OnPicture(ByteView header) {
  // A picture without a coding extension is MPEG-1's, which always shows one frame.
  temporal_reference_ = TemporalReference(header) % kTemporalReferences;
  last_shown_ = std::max(last_shown_, temporal_reference_);
  bidirectional_ = TypeOf(header) == PictureType::Bidirectional;
  fields_ += kFieldsOfAFrame;
  // Adds instead of assigning, because the two field pictures of a frame share a temporal
  // reference: each ends up as one field, together two.
  gop_fields_[temporal_reference_] += kFieldsOfAFrame;
}

void DisplayClock::OnCodingExtension(ByteView extension, bool progressive_sequence) {
  // Reads bytes 6 to 8, counted from the start code, so the extension needs at least nine bytes.
  const int structure = extension[6] & 3;
  const bool top_field_first = extension[7] >> 7 & 1, repeat_first_field = extension[7] >> 1 & 1;
  const bool progressive_frame = extension[8] >> 7;

  int fields = 1;
  if (structure == kFramePicture && progressive_sequence) {
    // A progressive sequence repeats whole frames: one, two or three of them make 2, 4 or 6
    // fields.
    fields = !repeat_first_field ? 2 : top_field_first ? 6 : 4;
  } else if (structure == kFramePicture) {
    fields = 2 + repeat_first_field;
  }
  // Takes back the two fields OnPicture assumed; a field picture gives 1 - 2 = -1.
  fields_ += fields - kFieldsOfAFrame;
  gop_fields_[temporal_reference_] += fields - kFieldsOfAFrame;

  // Bidirectional pictures leave this alone, so RepeatDisplay goes by the last reference picture.
  if (!bidirectional_) {
    // Two fields end on the other one than they begin with, three on the same.
    const bool frame = structure == kFramePicture;
    reference_ends_on_top_ = frame ? top_field_first == repeat_first_field : structure == kTopField;
    reference_is_progressive_ = frame && progressive_frame;
  }
}

int64_t DisplayClock::FieldsBefore(int temporal_reference) const {
  // The clamp allows a reference past the table, which then sums the whole group.
  const auto end = gop_fields_.begin() + std::min(temporal_reference, kTemporalReferences);
  return std::accumulate(gop_fields_.begin(), end, int64_t{0});
}

PictureDisplay DisplayClock::RepeatDisplay(bool progressive_sequence) const {
  if (progressive_sequence) return {false, true};
  // A reference that ended on its bottom field gives true for the first value, so the repeat goes
  // on with the opposite field.
  return {!reference_ends_on_top_, reference_is_progressive_};
}

}  // namespace stream_tool
