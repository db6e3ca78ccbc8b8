#include "stream_tool/stream/video_writer.h"

#include <utility>

namespace stream_tool {
namespace {

constexpr size_t kBlockBytes = 32768;

// As much of any header as is read or rewritten here.
constexpr size_t kHeaderBytes = 8;

constexpr int kVideoCdWidth = 352;
constexpr uint8_t kNtscPelAspect = 12;
constexpr int kSequenceExtensionId = 1;
constexpr uint8_t kProgressiveSequenceBit = 0x08;

// When the first picture that is shown of the packet's GOP is due. The packet's time stamp is that
// of the first one decoded, which in an open GOP is shown later.
std::optional<int64_t> GopDisplayStart(const PacketContent& packet) {
  const ByteView bytes = packet.payload;
  if (!packet.pts || bytes.size() < kStartCodeBytes || BigEndian(bytes.first(3)) != 1 ||
      (bytes[3] != kSequenceHeader && bytes[3] != kGopStart)) {
    return std::nullopt;
  }
  for (size_t at = 0; (at = FindStartCode(bytes, at)) + kPictureHeaderBytes <= bytes.size(); ++at) {
    if (bytes[at + 3] == kPictureStart) {
      return *packet.pts - kPicturePeriod * TemporalReference(bytes.subspan(at));
    }
  }
  return std::nullopt;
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
  if (const auto display_start = fill_gaps_ ? GopDisplayStart(packet) : std::nullopt) {
    if (const ErrorCode error = FillGap(*display_start)) return error;
  }
  pending_.Append(packet.payload);
  return WritePending(false);
}

ErrorCode VideoWriter::Finish() {
  const ErrorCode error = WritePending(true);
  return error ? error : writer_.Flush();
}

ErrorCode VideoWriter::FillGap(int64_t display_start) {
  if (const ErrorCode error = WritePending(true)) return error;
  const bool continuous = gaps_.Examine(display_start);
  keep_next_time_code_ = !continuous;
  // Where no picture may stand, the debt waits for the next GOP.
  if (!continuous || !after_picture_ || !CanBuildRepeatPicture(kind_, format_) ||
      !gaps_.TakePicture()) {
    return os::kNoError;
  }
  if (kind_ == StreamKind::Mpeg1) ++time_code_offset_;
  return writer_.Write(
      BuildRepeatPicture(kind_, format_, static_cast<int>(pictures_in_gop_)).Bytes());
}

ErrorCode VideoWriter::WritePending(bool all) {
  const std::span<uint8_t> bytes = pending_.bytes();
  const size_t needed = all ? kStartCodeBytes : kHeaderBytes;
  size_t at = 0;
  for (; (at = FindStartCode(bytes, at)) + needed <= bytes.size(); at += kStartCodeBytes) {
    OnHeader(bytes.subspan(at));
  }
  const size_t done = all ? bytes.size() : at;
  const ErrorCode error = writer_.Write(bytes.first(done));
  pending_.Consume(done);
  return error;
}

void VideoWriter::OnHeader(std::span<uint8_t> header) {
  const bool whole = header.size() >= kHeaderBytes;
  switch (header[3]) {
    case kPictureStart:
      ++pictures_in_gop_;
      gaps_.CountPicture();
      after_picture_ = true;
      break;
    case kGopStart:
      pictures_in_gop_ = 0;
      after_picture_ = false;
      if (!std::exchange(keep_next_time_code_, false) && time_code_offset_ > 0 && whole) {
        AdvanceTimeCode(header.subspan(kStartCodeBytes, 4), time_code_offset_);
      }
      break;
    case kSequenceHeader:
      after_picture_ = false;
      if (whole) OnSequenceHeader(header);
      break;
    case kExtensionStart:
      if (whole && header[4] >> 4 == kSequenceExtensionId) {
        format_.interlaced = !(header[5] & kProgressiveSequenceBit);
      }
      break;
    case kSequenceEnd:
      after_picture_ = false;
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
}

}  // namespace stream_tool
