#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

#include "platform/os/wave_format.h"

namespace media {

// The machine's sound output. It begins paused.
class SoundDevice {
 public:
  static constexpr int kRate = 48'000;
  static constexpr int kChannels = 2;
  static constexpr WAVEFORMATEX kFormat = os::PcmFormat(kRate, kChannels);

  // Runs on the device's own thread and gives the next block; the block comes silent.
  using Fill = std::function<void(std::span<int16_t> block)>;

  // Null when there is no device.
  static std::unique_ptr<SoundDevice> Open(Fill fill);
  ~SoundDevice();
  SoundDevice(const SoundDevice&) = delete;
  SoundDevice& operator=(const SoundDevice&) = delete;

  // Once a pause has returned, no block is being filled.
  void SetPaused(bool paused);

 private:
  explicit SoundDevice(Fill fill) : fill_(std::move(fill)) {}
  static void FillBlock(void* device, uint8_t* bytes, int size);

  Fill fill_;
  bool library_started_ = false;
  uint32_t id_ = 0;
};

}  // namespace media
