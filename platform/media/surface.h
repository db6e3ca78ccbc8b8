#pragma once

#include <cstdint>
#include <memory>

#include "platform/os/geometry.h"

namespace media {

// A picture being worked on: top-down rows of blue, green and red bytes, each row padded to a
// multiple of four bytes. One thread uses it at a time.
class Surface {
 public:
  // A black picture; null when the size is empty or absurd, or memory runs out.
  static std::unique_ptr<Surface> Create(int width, int height);

  int width() const { return size_.width; }
  int height() const { return size_.height; }
  os::Size size() const { return size_; }
  int pitch() const { return pitch_; }

  uint8_t* Row(int y) { return bits_.get() + static_cast<size_t>(y) * pitch_; }
  const uint8_t* Row(int y) const { return bits_.get() + static_cast<size_t>(y) * pitch_; }

 private:
  Surface() = default;

  os::Size size_;
  int pitch_ = 0;
  std::unique_ptr<uint8_t[]> bits_;
};

}  // namespace media
