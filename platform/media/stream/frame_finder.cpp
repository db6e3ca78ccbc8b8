#include "platform/media/stream/frame_finder.h"

#include <algorithm>
#include <utility>

namespace media {
namespace {

constexpr int kDecoderThreads = 4;
constexpr int kStandardDefinitionHeight = 576;

// Decoding this many pictures in vain is about as dear as a seek.
constexpr int32_t kShortSkip = 4;

}  // namespace

FrameFinder::FrameFinder(Demuxer& demuxer, const VideoIndex& index)
    : index_(index),
      large_(demuxer.stream(demuxer.video_stream()).codecpar->height > kStandardDefinitionHeight),
      decoder_(demuxer, index, static_cast<int32_t>(index.frame_of_slot.size())) {}

HRESULT FrameFinder::Open() {
  // Changing the threads means starting anew, which is free only where every picture is a key.
  threaded_ = large_ && index_.keys.size() < index_.frame_of_slot.size();
  return decoder_.Open(threaded_ ? kDecoderThreads : 1);
}

void FrameFinder::ExpectLongRun() {
  if (threaded_ || index_.keys.size() < index_.frame_of_slot.size()) return;
  threaded_ = true;
  decoder_.Open(kDecoderThreads);
  started_ = false;
}

HRESULT FrameFinder::Find(int32_t frame, const AVFrame*& picture) {
  const auto& frames = index_.frame_of_slot;
  const auto slot =
      static_cast<int32_t>(std::ranges::upper_bound(frames, frame) - frames.begin() - 1);
  HRESULT result = S_OK;
  if (!started_ || slot < current_.slot ||
      index_.keys[KeyBefore(slot)] > current_.slot + kShortSkip) {
    result = StartBefore(slot);
  }
  while (!Failed(result) && current_.slot < slot && !ended_) {
    if (!next_.frame) result = Advance();
    if (!next_.frame || next_.slot > slot) break;
    current_ = std::exchange(next_, {});
  }
  started_ = !Failed(result);
  picture = current_.frame.get();
  return result;
}

ptrdiff_t FrameFinder::KeyBefore(int32_t slot) const {
  const auto after = std::ranges::upper_bound(index_.keys, slot - index_.delay);
  return std::max<ptrdiff_t>(after - index_.keys.begin() - 1, 0);
}

// In an open group the pictures shown before the key need the group in front of it, too.
HRESULT FrameFinder::StartBefore(int32_t slot) {
  current_ = {};
  for (ptrdiff_t key = KeyBefore(slot), back = 1;;
       key = std::max<ptrdiff_t>(key - back, 0), back *= 2) {
    next_ = {};
    HRESULT result = decoder_.StartAt(index_.keys[key]);
    if (!Failed(result)) result = Advance();
    if (Failed(result) || key == 0 || (next_.frame && next_.slot <= slot)) return result;
  }
}

HRESULT FrameFinder::Advance() {
  const HRESULT result = decoder_.Next(next_);
  ended_ = result == MS_S_ENDOFSTREAM;
  return Failed(result) ? result : S_OK;
}

}  // namespace media
