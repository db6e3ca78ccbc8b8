#pragma once

#include <memory>

#include "stream_tool/stream/unit_index.h"
#include "stream_tool/stream/video_cd_packs.h"

namespace stream_tool {

// One stream on its way into the multiplexer, with a model of the decoder's buffer for it: bytes
// enter as they are sent, and a unit leaves once it is whole and its time has come.
class MuxInput {
 public:
  MuxInput(const StreamLayout& layout, std::unique_ptr<UnitIndex> index);

  // Stamps the stream as beginning at `ticks`. Due before the first of the following.
  void StartAt(int64_t ticks) { index_->StartAt(ticks); }

  // Indexes the units that the next packet could begin. Due before each of the following.
  [[nodiscard]] ErrorCode TopUp();

  bool WantsPacket() const;
  [[nodiscard]] ErrorCode NextPack(int64_t scr, CBitPacker& pack);
  void Drain(int64_t scr);

  bool ended() const { return index_->all_copied(); }
  int64_t bytes_sent() const { return index_->bytes_copied(); }
  int64_t size() const { return index_->size(); }

 private:
  bool OldestUnitIsWhole() const;
  TimeStamps NextTimeStamps() const;

  const StreamLayout& layout_;
  std::unique_ptr<UnitIndex> index_;
  bool index_complete_ = false;
  int64_t bytes_drained_ = 0;
  CByteBuffer payload_;
};

}  // namespace stream_tool
