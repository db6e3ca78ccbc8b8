/*
 * Sends one indexed stream in packs while modelling the decoder's buffer. Unit bounds, bytes sent
 * and bytes drained are all offsets in the same stream: NextPack advances the sent mark, Drain
 * advances the drained one, and their difference is the fullness that WantsPacket checks.
 */
#include "stream_tool/stream/mux_input.h"

#include <algorithm>

namespace stream_tool {

MuxInput::MuxInput(const StreamLayout& layout, std::unique_ptr<UnitIndex> index)
    : layout_(layout), index_(std::move(index)) {}

ErrorCode MuxInput::TopUp() {
  const auto& units = index_->units();
  const int64_t horizon = bytes_sent() + static_cast<int64_t>(layout_.pack_bytes);
  // Ends once a listed unit starts at or after the send position and ends past the horizon, so
  // units starting in the next packet are listed.
  while (!index_complete_ &&
         (units.empty() || units.back().end <= horizon || units.back().start < bytes_sent())) {
    if (const ErrorCode error = index_->ReadStep(index_complete_)) return error;
  }
  return os::kNoError;
}

bool MuxInput::WantsPacket() const {
  const int64_t fullness = bytes_sent() - bytes_drained_;
  const bool has_room = fullness + layout_.PayloadEstimate() <= layout_.BufferBytes();
  // A unit larger than the buffer can only leave it by being sent to its end: waiting is no use.
  return !ended() && (has_room || !OldestUnitIsWhole());
}

ErrorCode MuxInput::NextPack(int64_t scr, CBitPacker& pack) {
  // Looked up before ReadCopy, which moves bytes_sent(), the point that the lookup starts from.
  const TimeStamps stamps = NextTimeStamps();
  payload_.Consume(payload_.size());
  if (const ErrorCode error = index_->ReadCopy(payload_, PayloadCapacity(layout_, stamps))) {
    return error;
  }
  pack = DataPack(scr, layout_, stamps, payload_.bytes());
  return os::kNoError;
}

void MuxInput::Drain(int64_t scr) {
  auto& units = index_->units();
  while (OldestUnitIsWhole() && units.front().DecodeTime() < scr) {
    bytes_drained_ = units.front().end;
    units.pop_front();
  }
}

bool MuxInput::OldestUnitIsWhole() const {
  return !index_->units().empty() && index_->units().front().end <= bytes_sent();
}

TimeStamps MuxInput::NextTimeStamps() const {
  const auto& units = index_->units();
  const auto next = std::ranges::lower_bound(units, bytes_sent(), {}, &UnitEntry::start);
  // With 4000 bytes sent and an estimate of 2000, a unit at 5000 is stamped now, one at 6000
  // later.
  if (next == units.end() || next->start >= bytes_sent() + layout_.PayloadEstimate()) return {};
  return {next->pts, next->dts != next->pts ? next->dts : std::nullopt};
}

}  // namespace stream_tool
