#include "stream_tool/stream/video_writer.h"

#include <algorithm>
#include <utility>

namespace stream_tool {
namespace {

constexpr size_t kBlockBytes = 32768;

// As much of any header as is read or rewritten here: the flags of a picture coding extension
// reach into its ninth byte.
constexpr size_t kHeaderBytes = 9;

// Output held back for a GOP's measure; far more than a few pictures take.
constexpr size_t kLongestHold = 8 << 20;

constexpr int kVideoCdWidth = 352;
constexpr uint8_t kNtscPelAspect = 12;
constexpr int kNtscRateCode = 4;
constexpr int kSequenceExtensionId = 1;
constexpr int kPictureCodingExtensionId = 8;
constexpr uint8_t kProgressiveSequenceBit = 0x08;

// An access unit is a picture with the sequence and GOP headers in front of it.
bool MayBeginUnit(uint8_t code) {
  return code == kSequenceHeader || code == kGopStart || code == kPictureStart;
}

void AdvanceTimeCode(std::span<uint8_t> field, int64_t pictures) {
  constexpr struct {
    int shift, mask, modulus;
  } kDigits[] = {{7, 0x3F, 30}, {13, 0x3F, 60}, {20, 0x3F, 60}, {26, 0x1F, 24}};
  constexpr uint32_t kFlags = 0x8000007F;
  constexpr uint32_t kMarker = 1 << 19;

  const uint32_t before = BigEndian(field);
  uint32_t after = (before & kFlags) | kMarker;
  int64_t carry = pictures;
  for (const auto& [shift, mask, modulus] : kDigits) {
    carry += before >> shift & mask;
    after |= static_cast<uint32_t>(carry % modulus) << shift;
    carry /= modulus;
  }
  for (size_t i = 0; i < field.size(); ++i) field[i] = static_cast<uint8_t>(after >> (24 - 8 * i));
}

}  // namespace

VideoWriter::VideoWriter(os::File& file, bool fill_gaps)
    : writer_(file, kBlockBytes), fill_gaps_(fill_gaps) {}

ErrorCode VideoWriter::Write(StreamKind kind, const PacketContent& packet) {
  kind_ = kind;
  size_t packet_start = pending_.size();
  pending_.Append(packet.payload);
  std::optional<int64_t> pts = packet.pts;
  if (!FindSequence(packet_start, pts)) return os::kNoError;
  return WritePending(kHeaderBytes, packet_start, pts);
}

ErrorCode VideoWriter::Finish() {
  if (!in_sequence_) pending_.Consume(pending_.size());
  ErrorCode error = WritePending(kStartCodeBytes, 0, std::nullopt);
  if (!error && open_measure_) error = FinishMeasure();
  if (!error) error = writer_.Write(pending_.bytes());
  first_picture_.OnEnd();
  return error ? error : writer_.Flush();
}

// Drops what comes before the first sequence header. The packet then starts so much earlier. Where
// a unit began in the packet in front of the header, the packet's stamp was that unit's, and it
// goes with it.
bool VideoWriter::FindSequence(size_t& packet_start, std::optional<int64_t>& pts) {
  if (in_sequence_) return true;
  const ByteView bytes = pending_.bytes();
  size_t at = 0;
  for (; (at = FindStartCode(bytes, at)) + kStartCodeBytes <= bytes.size(); ++at) {
    in_sequence_ = bytes[at + 3] == kSequenceHeader;
    if (in_sequence_) break;
    if (at >= packet_start && MayBeginUnit(bytes[at + 3])) pts.reset();
  }
  pending_.Consume(at);
  packet_start -= std::min(packet_start, at);
  return in_sequence_;
}

// Writes as far as the first start code that has fewer than `header_bytes` bytes so far.
ErrorCode VideoWriter::WritePending(size_t header_bytes, size_t packet_start,
                                    std::optional<int64_t> pts) {
  const std::span<uint8_t> bytes = pending_.bytes();
  size_t written = 0, at = 0;
  const auto emit_up_to_here = [&] {
    return Emit(bytes.first(at).subspan(std::exchange(written, at)));
  };
  for (; (at = FindStartCode(bytes, at)) + header_bytes <= bytes.size(); at += kStartCodeBytes) {
    const ByteView header = bytes.subspan(at);
    ErrorCode error = os::kNoError;
    if (open_measure_ && EndsMeasure(header)) {
      error = emit_up_to_here();
      if (!error) error = FinishMeasure();
    }
    if (!error && MayBeginUnit(header[3])) {
      // A stamp is that of the first unit to begin in its packet. Multiplexers disagree on a unit
      // whose headers began in the packet before, so there the stamp is thrown away.
      const auto stamp = at >= packet_start ? std::exchange(pts, std::nullopt) : std::nullopt;
      if (place_ != Place::InHeaders) first_picture_.OnUnit(stamp);
      if (fill_gaps_ && !slower_than_ntsc_ && place_ != Place::InHeaders) {
        error = emit_up_to_here();
        if (!error) error = ExamineUnit(header, stamp);
      }
    }
    if (error) return error;
    OnHeader(bytes.subspan(at));
  }
  const ErrorCode error = emit_up_to_here();
  pending_.Consume(at);
  return error;
}

// Puts a picture in front of the unit if one is due. Where that cannot be told yet, the unit waits.
ErrorCode VideoWriter::ExamineUnit(ByteView unit, std::optional<int64_t> pts) {
  const bool opens_gop = unit[3] != kPictureStart;
  awaits_stamp_ |= opens_gop;
  const std::optional<bool> continuous = awaits_stamp_ && pts ? Measure(unit, *pts) : true;
  keep_next_time_code_ = opens_gop && continuous == false;
  // Where no picture may stand, the debt waits for the next GOP.
  if (!opens_gop || place_ != Place::InPicture || !CanBuildRepeatPicture(kind_, format_)) {
    return os::kNoError;
  }
  const auto repeat = [this] {
    return BuildRepeatPicture(kind_, format_, clock_.NextTemporalReference(),
                              clock_.RepeatDisplay(!format_.interlaced));
  };
  if (!continuous) {
    held_picture_ = repeat();
    return os::kNoError;
  }
  return *continuous && gaps_.TakePicture() ? Insert(repeat()) : os::kNoError;
}

// False at a cut, nothing while the pictures shown before the stamped one are still to come.
// Pictures come in decoding order; the temporal reference tells when one is shown.
std::optional<bool> VideoWriter::Measure(ByteView unit, int64_t pts) {
  int64_t before_gop = clock_.fields_before_gop();
  for (size_t at = 0; (at = FindStartCode(unit, at)) + kPictureHeaderBytes <= unit.size(); ++at) {
    if (unit[at + 3] == kGopStart) before_gop = clock_.fields();
    if (unit[at + 3] == kPictureStart) {
      awaits_stamp_ = false;
      const int shown_before = TemporalReference(unit.subspan(at));
      // Every MPEG-1 picture is shown for one frame.
      if (shown_before == 0 || kind_ != StreamKind::Mpeg2) {
        return gaps_.Examine(pts, TicksOfFields(before_gop + 2 * int64_t{shown_before}));
      }
      open_measure_ = {pts, pictures_, shown_before};
      return std::nullopt;
    }
  }
  return true;
}

// The pictures shown before another all come before the next I- or P-picture, and before the next
// GOP. The two fields of a picture have the same temporal reference.
bool VideoWriter::EndsMeasure(ByteView header) const {
  if (pictures_ <= open_measure_->picture) return false;
  const int measured = open_measure_->temporal_reference;
  switch (header[3]) {
    case kPictureStart:
      if (header.size() < kPictureHeaderBytes) return true;
      return TypeOf(header) == PictureType::Bidirectional ? TemporalReference(header) > measured
                                                          : TemporalReference(header) != measured;
    case kGopStart:
    case kSequenceHeader:
    case kSequenceEnd:
      return true;
    default:
      return false;
  }
}

ErrorCode VideoWriter::FinishMeasure() {
  const OpenMeasure measure = *std::exchange(open_measure_, std::nullopt);
  const int64_t shown_before =
      clock_.fields_before_gop() + clock_.FieldsBefore(measure.temporal_reference);
  const bool continuous = gaps_.Examine(measure.pts, TicksOfFields(shown_before));
  if (!held_picture_) return os::kNoError;

  const CBitPacker picture = *std::exchange(held_picture_, std::nullopt);
  ErrorCode error = continuous && gaps_.TakePicture() ? Insert(picture) : os::kNoError;
  if (!error) error = writer_.Write(held_.bytes());
  held_.Consume(held_.size());
  return error;
}

ErrorCode VideoWriter::Emit(ByteView bytes) {
  if (held_picture_ && held_.size() + bytes.size() > kLongestHold) {
    // Too much to wait for: the GOP goes out without a picture in front, and what its measure
    // finds missing goes in front of the next one.
    held_picture_.reset();
    const ErrorCode error = writer_.Write(held_.bytes());
    held_.Consume(held_.size());
    if (error) return error;
  }
  if (!held_picture_) return writer_.Write(bytes);
  held_.Append(bytes);
  return os::kNoError;
}

ErrorCode VideoWriter::Insert(const CBitPacker& picture) {
  if (kind_ == StreamKind::Mpeg1) ++time_code_offset_;
  return writer_.Write(picture.Bytes());
}

void VideoWriter::OnHeader(std::span<uint8_t> header) {
  const bool whole = header.size() >= kHeaderBytes;
  switch (header[3]) {
    case kPictureStart:
      ++pictures_;
      place_ = Place::InPicture;
      if (header.size() >= kPictureHeaderBytes) {
        clock_.OnPicture(header);
        first_picture_.OnPicture(header);
      }
      break;
    case kGopStart:
      clock_.OnGop();
      first_picture_.OnGop(header);
      place_ = Place::InHeaders;
      if (!keep_next_time_code_ && time_code_offset_ > 0 && whole) {
        AdvanceTimeCode(header.subspan(kStartCodeBytes, 4), time_code_offset_);
      }
      break;
    case kSequenceHeader:
      place_ = Place::InHeaders;
      first_picture_.OnSequenceHeader(header);
      if (whole) OnSequenceHeader(header);
      break;
    case kExtensionStart:
      if (whole && header[4] >> 4 == kSequenceExtensionId) {
        format_.interlaced = !(header[5] & kProgressiveSequenceBit);
      }
      if (whole && header[4] >> 4 == kPictureCodingExtensionId) {
        clock_.OnCodingExtension(header, !format_.interlaced);
      }
      break;
    case kSequenceEnd:
      place_ = Place::OutsideSequence;
      first_picture_.OnEnd();
      break;
    default:
      break;
  }
}

void VideoWriter::OnSequenceHeader(std::span<uint8_t> header) {
  const auto sizes = static_cast<int>(BigEndian(header.subspan(kStartCodeBytes, 3)));
  const int width = sizes >> 12, height = sizes & 0xFFF;
  const bool expected = format_.width == 0 || (width == format_.width && height == format_.height);
  if (kind_ == StreamKind::Mpeg1 && expected && width == kVideoCdWidth) {
    header[7] = kNtscPelAspect << 4 | (header[7] & 0x0F);
  }
  format_ = {width, height};
  slower_than_ntsc_ = (header[7] & 0x0F) < kNtscRateCode;
}

}  // namespace stream_tool
