#include "audio_codec/bit_allocation.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <optional>

namespace audio_codec {
namespace {

// A knock-out tournament for the smallest mask-to-noise ratio: a frame takes hundreds of steps,
// and each changes one ratio only. Among equal ratios the lowest entry wins.
class NeediestEntry {
 public:
  static constexpr int kEntries = kSubbands * kMaxChannels;

  NeediestEntry() { tree_.fill(kAbsent); }

  void Set(int entry, float ratio) { Replay(entry, uint64_t{Ordered(ratio)} << 32 | entry); }
  void Remove(int entry) { Replay(entry, kAbsent); }

  std::optional<int> Find() const {
    if (tree_[1] == kAbsent) return std::nullopt;
    return static_cast<int>(tree_[1] % kEntries);
  }

 private:
  static constexpr uint64_t kAbsent = UINT64_MAX;

  // An integer that sorts as the float does.
  static uint32_t Ordered(float value) {
    const auto bits = std::bit_cast<uint32_t>(value);
    return std::signbit(value) ? ~bits : bits | 0x80000000;
  }

  void Replay(int entry, uint64_t key) {
    for (unsigned node = kEntries + entry; node > 1; node /= 2) {
      tree_[node] = key;
      key = std::min(key, tree_[node ^ 1]);
    }
    tree_[1] = key;
  }

  std::array<uint64_t, 2 * kEntries> tree_;
};

// The bits that a sub-band of one channel takes at an allocation, beyond its allocation field.
int BitsAt(const MpaFrameHeader& header, int subband, Scfsi scfsi, int allocation) {
  if (allocation == 0) return 0;
  const int scale_factors = 1 + SendsScaleFactor(scfsi, 1) + SendsScaleFactor(scfsi, 2);
  return kScfsiBits + scale_factors * kScaleFactorBits +
         kSlotsPerFrame / 3 * ClassOf(header, subband, allocation).BitsPerTriple();
}

}  // namespace

int MPA_BitAllocation(const MpaFrameHeader& header, const PerChannel<PerSubband<float>>& smr,
                      SideInfo& side_info) {
  int bits_left = 8 * FrameBytes(header) - kHeaderBits - (header.error_protection ? kCrcBits : 0);
  NeediestEntry neediest;
  PerSubband<PerChannel<int>> spent{};
  for (int subband = 0; subband < header.sblimit; ++subband) {
    for (int channel = 0; channel < header.channels; ++channel) {
      bits_left -= AllocationBits(header, subband);
      // Silence gets no bits, however many are left.
      if (std::isfinite(smr[channel][subband])) {
        neediest.Set(subband * kMaxChannels + channel, 0 - smr[channel][subband]);
      }
    }
  }

  while (const std::optional<int> entry = neediest.Find()) {
    const int subband = *entry / kMaxChannels, channel = *entry % kMaxChannels;
    SubbandCoding& coding = side_info[subband][channel];
    const int next = coding.allocation + 1;
    if (next <= header.alloc_table->subbands[subband].Highest()) {
      const int cost = BitsAt(header, subband, coding.scfsi, next) - spent[subband][channel];
      if (cost <= bits_left) {
        bits_left -= cost;
        spent[subband][channel] += cost;
        coding.allocation = static_cast<uint8_t>(next);
        neediest.Set(*entry, ClassOf(header, subband, next).snr_db - smr[channel][subband]);
        continue;
      }
    }
    neediest.Remove(*entry);
  }
  return bits_left;
}

}  // namespace audio_codec
