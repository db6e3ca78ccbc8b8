#include "engine/picture/global_buffer.h"

#include <new>

namespace engine {

CGlobalBuffer::CGlobalBuffer(size_t size) {
  if (size > INT32_MAX) return;
  try {
    block_ = std::make_unique<uint8_t[]>(size);
    size_ = size;
  } catch (const std::bad_alloc&) {
    // Callers see the failure as a null lock.
  }
}

uint8_t* CGlobalBuffer::Lock() {
  if (block_) ++lock_count_;
  return block_.get();
}

void CGlobalBuffer::Unlock() {
  if (lock_count_ > 0) --lock_count_;
}

}  // namespace engine
