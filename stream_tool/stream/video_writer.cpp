#include "stream_tool/stream/video_writer.h"

#include <utility>

namespace stream_tool {
namespace {

constexpr size_t kBlockBytes = 32768;

// As much of any header as is read or rewritten here.
constexpr size_t kHeaderBytes = 8;

constexpr int kVideoCdWidth = 352;
constexpr uint8_t kNtscPelAspect = 12;
constexpr int kNtscRateCode = 4;
constexpr int kSequenceExtensionId = 1;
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
  const size_t packet_start = pending_.size();
  pending_.Append(packet.payload);
  return WritePending(kHeaderBytes, packet_start, packet.pts);
}

ErrorCode VideoWriter::Finish() {
  ErrorCode error = WritePending(kStartCodeBytes, 0, std::nullopt);
  if (!error) error = writer_.Write(pending_.bytes());
  return error ? error : writer_.Flush();
}

// Writes as far as the first start code that has fewer than `header_bytes` bytes so far.
ErrorCode VideoWriter::WritePending(size_t header_bytes, size_t packet_start,
                                    std::optional<int64_t> pts) {
  const std::span<uint8_t> bytes = pending_.bytes();
  size_t written = 0, at = 0;
  for (; (at = FindStartCode(bytes, at)) + header_bytes <= bytes.size(); at += kStartCodeBytes) {
    if (fill_gaps_ && !slower_than_ntsc_ && MayBeginUnit(bytes[at + 3])) {
      // A stamp is that of the first unit to begin in its packet. Multiplexers disagree on a unit
      // whose headers began in the packet before, so there the stamp is thrown away.
      const auto stamp = at >= packet_start ? std::exchange(pts, std::nullopt) : std::nullopt;
      if (place_ != Place::InHeaders && ExamineUnit(bytes.subspan(at), stamp)) {
        if (const ErrorCode error = writer_.Write(bytes.first(at).subspan(written))) return error;
        if (const ErrorCode error = InsertPicture()) return error;
        written = at;
      }
    }
    OnHeader(bytes.subspan(at));
  }
  const ErrorCode error = writer_.Write(bytes.first(at).subspan(written));
  pending_.Consume(at);
  return error;
}

// Whether a picture is due in front of the unit.
bool VideoWriter::ExamineUnit(ByteView unit, std::optional<int64_t> pts) {
  const bool opens_gop = unit[3] != kPictureStart;
  awaits_stamp_ |= opens_gop;
  const bool continuous = !awaits_stamp_ || !pts || Measure(unit, *pts);
  keep_next_time_code_ = opens_gop && !continuous;
  // Where no picture may stand, the debt waits for the next GOP.
  return opens_gop && continuous && place_ == Place::InPicture &&
         CanBuildRepeatPicture(kind_, format_) && gaps_.TakePicture();
}

// False at a cut. Pictures come in decoding order; the temporal reference tells when one is shown.
bool VideoWriter::Measure(ByteView unit, int64_t pts) {
  int64_t before_gop = pictures_before_gop_;
  for (size_t at = 0; (at = FindStartCode(unit, at)) + kPictureHeaderBytes <= unit.size(); ++at) {
    if (unit[at + 3] == kGopStart) before_gop = pictures_;
    if (unit[at + 3] == kPictureStart) {
      awaits_stamp_ = false;
      return gaps_.Examine(pts, before_gop + TemporalReference(unit.subspan(at)));
    }
  }
  return true;
}

ErrorCode VideoWriter::InsertPicture() {
  if (kind_ == StreamKind::Mpeg1) ++time_code_offset_;
  const auto temporal_reference = static_cast<int>(pictures_ - pictures_before_gop_);
  return writer_.Write(BuildRepeatPicture(kind_, format_, temporal_reference).Bytes());
}

void VideoWriter::OnHeader(std::span<uint8_t> header) {
  const bool whole = header.size() >= kHeaderBytes;
  switch (header[3]) {
    case kPictureStart:
      ++pictures_;
      place_ = Place::InPicture;
      break;
    case kGopStart:
      pictures_before_gop_ = pictures_;
      place_ = Place::InHeaders;
      if (!keep_next_time_code_ && time_code_offset_ > 0 && whole) {
        AdvanceTimeCode(header.subspan(kStartCodeBytes, 4), time_code_offset_);
      }
      break;
    case kSequenceHeader:
      place_ = Place::InHeaders;
      if (whole) OnSequenceHeader(header);
      break;
    case kExtensionStart:
      if (whole && header[4] >> 4 == kSequenceExtensionId) {
        format_.interlaced = !(header[5] & kProgressiveSequenceBit);
      }
      break;
    case kSequenceEnd:
      place_ = Place::OutsideSequence;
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
