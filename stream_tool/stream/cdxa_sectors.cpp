/*
 * Finds the raw sectors in a track file and copies out their packs. The running offset_ lets
 * TakePacks be fed pieces of any size, as long as they come in file order.
 */
#include "stream_tool/stream/cdxa_sectors.h"

#include <algorithm>

#include "platform/os/record.h"

namespace stream_tool {
namespace {

constexpr int64_t kSectorBytes = 2352;
constexpr int64_t kFrontBytes = 24;
constexpr int64_t kPackBytes = 2324;

constexpr size_t kChunkHeaderBytes = 8;

}  // namespace

std::optional<int64_t> CdxaSectors::FindSectors(ByteView file_start) {
  os::RecordReader riff(file_start);
  const std::string_view tag = os::AsText(riff.ReadBytes(4));
  riff.Skip(4);
  if (riff.failed() || tag != "RIFF" || os::AsText(riff.ReadBytes(4)) != "CDXA") return {};
  // Walks the chunks up to "data". After the 12 bytes of the form, a chunk of 16 bytes puts the
  // sectors at 12 + 8 + 16 + 8 = 44. If file_start ends before the data chunk's header, nothing is
  // found.
  while (!riff.failed() && riff.remaining() >= kChunkHeaderBytes) {
    const std::string_view id = os::AsText(riff.ReadBytes(4));
    const auto size = riff.Read<uint32_t>();
    if (id == "data") return static_cast<int64_t>(riff.position());
    // A chunk of odd size is followed by a byte of padding.
    riff.Skip(size + (size & 1));
  }
  return {};
}

void CdxaSectors::TakePacks(ByteView bytes, CByteBuffer& packs) {
  for (size_t at = 0; at < bytes.size();) {
    const int64_t offset = offset_ + static_cast<int64_t>(at);
    // The length of the run from here to the next boundary; before the first sector, that is
    // everything up to it.
    int64_t part_end = first_sector_ - offset;
    bool in_pack = false;
    if (offset >= first_sector_) {
      const int64_t in_sector = (offset - first_sector_) % kSectorBytes;
      in_pack = in_sector >= kFrontBytes && in_sector < kFrontBytes + kPackBytes;
      // Always at least 1, so the loop advances. With sectors from 44, offset 2390 is byte 2346 of
      // its sector, and 2 bytes of the pack remain.
      part_end = (in_sector < kFrontBytes ? kFrontBytes
                  : in_pack               ? kFrontBytes + kPackBytes
                                          : kSectorBytes) -
                 in_sector;
    }
    const size_t count = std::min<size_t>(bytes.size() - at, part_end);
    if (in_pack) packs.Append(bytes.subspan(at, count));
    at += count;
  }
  offset_ += static_cast<int64_t>(bytes.size());
}

}  // namespace stream_tool
