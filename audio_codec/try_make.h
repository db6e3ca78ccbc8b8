#pragma once

#include <memory>
#include <new>

namespace audio_codec {

// A value-initialised record, or null when memory runs out: the codec reports by result codes.
template <typename Record>
std::unique_ptr<Record> TryMake() {
  try {
    return std::make_unique<Record>();
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

}  // namespace audio_codec
