#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace engine {

// Zero-filled scratch memory that counts its locks. A failed allocation throws nothing: it leaves a
// buffer of size 0, whose Lock gives null.
class CGlobalBuffer {
 public:
  explicit CGlobalBuffer(size_t size);

  uint8_t* Lock();
  void Unlock();

  size_t size() const { return size_; }
  int lock_count() const { return lock_count_; }

 private:
  size_t size_ = 0;
  int lock_count_ = 0;
  std::unique_ptr<uint8_t[]> block_;
};

}  // namespace engine
