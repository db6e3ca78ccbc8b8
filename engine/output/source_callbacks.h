#pragma once

#include <atomic>

#include "engine/output/sample_source.h"
#include "platform/media/graph/source_callback.h"

// The two objects through which an output graph pulls frames and sound out of a sample source.
namespace engine {

class CSourceCallback : public media::ISourceCallback {
 public:
  HRESULT GetMediaType(int position, media::MediaType& type) final;

  // Ends the stream at 1189 s, where the DV pictures come to 4 GB.
  void SetLimit() { limited_ = true; }

  // May be asked from any thread.
  bool ended() const { return ended_; }

 protected:
  virtual media::MediaType ProposeType() = 0;

  // What FillBuffer answers when the source has answered `result`.
  HRESULT Conclude(FillResult result, media::MediaSample& sample);

 private:
  bool limited_ = false;
  std::atomic<bool> ended_ = false;
};

class CVideoSourceCallback final : public CSourceCallback {
 public:
  // A frame time of 0 leaves the rate to the writer.
  CVideoSourceCallback(const BITMAPINFOHEADER& header, SampleSource& source, media::Time frame_time)
      : source_(source), header_(header), frame_time_(frame_time) {}

  HRESULT FillBuffer(media::MediaSample& sample) override;
  HRESULT CheckMediaType(const media::MediaType& type) const override;
  HRESULT DecideBufferSize(media::SampleAllocator& allocator) override;
  HRESULT SetMediaType(const media::MediaType& type) override;

 private:
  media::MediaType ProposeType() override;
  size_t ImageSize() const;

  SampleSource& source_;
  const BITMAPINFOHEADER header_;
  const media::Time frame_time_;
};

class CAudioSourceCallback final : public CSourceCallback {
 public:
  CAudioSourceCallback(const WAVEFORMATEX& format, SampleSource& source)
      : source_(source), format_(format) {}

  HRESULT FillBuffer(media::MediaSample& sample) override;
  HRESULT CheckMediaType(const media::MediaType&) const override { return S_OK; }
  HRESULT DecideBufferSize(media::SampleAllocator& allocator) override;
  HRESULT SetMediaType(const media::MediaType& type) override;

 private:
  media::MediaType ProposeType() override;

  SampleSource& source_;
  const WAVEFORMATEX format_;
  bool proposed_ = false;
};

}  // namespace engine
