#pragma once

#include "platform/media/graph/media_type.h"
#include "platform/os/hresult.h"

namespace media {

// Makes the samples of one pin.
class SampleAllocator {
 public:
  HRESULT SetBufferSize(size_t size) {
    if (size == 0 || size > kLargestBuffer) return E_INVALIDARG;
    buffer_size_ = size;
    return S_OK;
  }
  MediaSample NewSample() const { return {.buffer = os::Bytes(buffer_size_)}; }

 private:
  static constexpr size_t kLargestBuffer = 256 << 20;

  size_t buffer_size_ = 0;
};

// What a dummy input filter asks for its media type and its samples.
class ISourceCallback {
 public:
  virtual ~ISourceCallback() = default;

  // Called on the pin's streaming thread. S_FALSE ends the stream and a failure aborts the graph.
  virtual HRESULT FillBuffer(MediaSample& sample) = 0;

  // The rest is called while the pin is being connected.
  virtual HRESULT CheckMediaType(const MediaType& type) const = 0;
  virtual HRESULT DecideBufferSize(SampleAllocator& allocator) = 0;
  virtual HRESULT SetMediaType(const MediaType& type) = 0;
  virtual HRESULT GetMediaType(int position, MediaType& type) = 0;
};

}  // namespace media
