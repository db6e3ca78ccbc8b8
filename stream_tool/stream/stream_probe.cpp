#include "stream_tool/stream/stream_probe.h"

#include <algorithm>

namespace stream_tool {
namespace {

constexpr size_t kBlockBytes = 32768;
constexpr size_t kPieceBytes = 16384;

constexpr size_t kMpeg2PackHeaderBytes = 14;
constexpr uint8_t kPackStuffingMask = 0x07;

// By the bits behind its start code: '01' in MPEG-2, '0010' in MPEG-1.
bool IsMpeg2PackHeader(uint8_t fifth_byte) { return fifth_byte >> 6 == 0b01; }
bool IsPackHeader(uint8_t fifth_byte) {
  return IsMpeg2PackHeader(fifth_byte) || fifth_byte >> 4 == 0b0010;
}

}  // namespace

CStreamProbe::CStreamProbe(os::File& file) : reader_(file, kBlockBytes) {}

ErrorCode CStreamProbe::Probe(StreamKind& kind) {
  kind = StreamKind::Unknown;
  CByteBuffer piece;
  while (kind == StreamKind::Unknown && !reader_.at_end()) {
    piece.Consume(piece.size());
    if (const ErrorCode error = reader_.Read(piece, kPieceBytes)) return error;
    if (!has_read_) {
      if (const auto first_sector = CdxaSectors::FindSectors(piece.bytes())) {
        sectors_.emplace(*first_sector);
        start_.first_sector = first_sector;
      }
    }
    has_read_ = true;
    if (sectors_) {
      sectors_->TakePacks(piece.bytes(), unscanned_);
    } else {
      unscanned_.Append(piece.bytes());
    }
    kind = Scan();
  }
  // The file may end inside the packet, or in zero bytes behind it.
  if (kind == StreamKind::Unknown && !broken_) kind = packet_kind_;
  if (kind != StreamKind::Unknown) {
    start_ = {start_.first_sector, first_pack_.value_or(0), lead_in_};
  }
  return os::kNoError;
}

StreamKind CStreamProbe::Scan() {
  const ByteView bytes = unscanned_.bytes();
  size_t at = std::min(unread_, bytes.size());
  unread_ -= at;
  while (unread_ == 0 && at + kStartCodeBytes <= bytes.size()) {
    if (broken_) {
      // A damaged length breaks the packs at one place: they may go on at the next pack header.
      broken_ = in_packs_ = false;
      packet_kind_ = StreamKind::Unknown;
    }
    if (!in_packs_) {
      // A file cut at any byte begins inside a pack, so what stands before the first pack header
      // is passed over; from there on the packs have to follow on from each other.
      at = FindStartCode(bytes, at);
      if (at + kStartCodeBytes >= bytes.size()) break;
      const int64_t offset = scanned_ + static_cast<int64_t>(at);
      if (bytes[at + 3] != kPackStart || !IsPackHeader(bytes[at + 4])) {
        if (!first_pack_ && bytes[at + 3] >= kSystemHeader) {
          if (at + kPacketPrefixBytes > bytes.size()) break;
          OnItemBeforePacks(offset, kPacketPrefixBytes + BigEndian(bytes.subspan(at + 4, 2)));
        }
        ++at;
        continue;
      }
      if (!first_pack_) {
        first_pack_ = offset;
        const auto lead_in = lead_ins_.find(offset);
        if (lead_in != lead_ins_.end()) lead_in_ = offset - lead_in->second;
        lead_ins_.clear();
      }
    }
    const ByteView rest = bytes.subspan(at);
    if (rest[0] != 0 || rest[1] != 0 || rest[2] != 1) {
      // Zero bytes may stand before an item, all but the two that begin its start code.
      const size_t zeros =
          std::ranges::find_if(rest, [](uint8_t byte) { return byte != 0; }) - rest.begin();
      broken_ = zeros == 0;
      at += std::max<size_t>(zeros, 3) - 2;
      continue;
    }
    const uint8_t code = rest[3];
    if (in_packs_ && packet_kind_ == StreamKind::Unknown &&
        (code == kVideoStream || code == kAudioStream)) {
      if (rest.size() <= kPacketPrefixBytes) break;
      packet_kind_ = KindOfPacket(rest);
    }
    const std::optional<size_t> length = LengthOfItem(rest);
    if (!length) break;
    // The packet counts once the lengths of the items from it on have led to the next pack.
    if (!broken_ && packet_kind_ != StreamKind::Unknown &&
        (code == kPackStart || code == kProgramEnd)) {
      return packet_kind_;
    }
    at += std::min(*length, rest.size());
    unread_ = *length - std::min(*length, rest.size());
  }
  unscanned_.Consume(at);
  scanned_ += static_cast<int64_t>(at);
  return StreamKind::Unknown;
}

void CStreamProbe::OnItemBeforePacks(int64_t offset, size_t length) {
  // Items that end here may lead on to this one; none that end before it can lead on any more.
  const auto before = lead_ins_.find(offset);
  const int64_t first = before != lead_ins_.end() ? before->second : offset;
  lead_ins_.erase(lead_ins_.begin(), lead_ins_.upper_bound(offset));
  // Of items that lead to the same place, the first to begin is taken.
  const auto [end, added] = lead_ins_.emplace(offset + static_cast<int64_t>(length), first);
  if (!added) end->second = std::min(end->second, first);
}

std::optional<size_t> CStreamProbe::LengthOfItem(ByteView item) {
  const uint8_t code = item[3];
  if (code == kPackStart) {
    in_packs_ = true;
    if (item.size() <= kStartCodeBytes) return std::nullopt;
    if (IsMpeg2PackHeader(item[4])) {
      if (item.size() < kMpeg2PackHeaderBytes) return std::nullopt;
      return kMpeg2PackHeaderBytes + (item[kMpeg2PackHeaderBytes - 1] & kPackStuffingMask);
    }
    if (IsPackHeader(item[4])) return kMpeg1PackHeaderBytes;
  } else if (in_packs_ && code == kProgramEnd) {
    return kStartCodeBytes;
  } else if (in_packs_ && code >= kSystemHeader) {
    if (item.size() < kPacketPrefixBytes) return std::nullopt;
    return kPacketPrefixBytes + BigEndian(item.subspan(kStartCodeBytes, 2));
  }
  broken_ = true;
  return 0;
}

}  // namespace stream_tool
