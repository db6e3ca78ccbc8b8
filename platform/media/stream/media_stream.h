#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/media/media_time.h"
#include "platform/media/surface.h"
#include "platform/os/hresult.h"
#include "platform/os/wave_format.h"

// Reading one stream of one local file. Time 0 is the first picture shown, or the first sample of a
// file without video, for picture and sound alike. One thread uses a stream at a time. Reads give
// S_OK, MS_S_ENDOFSTREAM or a failure.
namespace media {

struct SampleTimes {
  Time start = 0;
  Time end = 0;
};

class VideoStream {
 public:
  static HRESULT Open(const std::string& path, std::unique_ptr<VideoStream>& stream);
  virtual ~VideoStream() = default;

  virtual Time frame_period() const = 0;
  virtual Time duration() const = 0;

  // The next read gives the frame that is shown at `time`. A run of reads goes on being decoded
  // ahead through a seek of a few frames forward, so skipping is cheap.
  virtual void Seek(Time time) = 0;
  virtual HRESULT Read() = 0;

  // The frame last read; its address stays for as long as the stream lives.
  virtual const Surface& surface() const = 0;
  virtual SampleTimes sample_times() const = 0;

  // Ends any reading ahead; the position stays.
  virtual void Stop() = 0;
};

class AudioStream {
 public:
  // Without a wanted format, the sound comes as 16-bit PCM of its own rate.
  static HRESULT Open(const std::string& path, const WAVEFORMATEX* wanted,
                      std::unique_ptr<AudioStream>& stream);
  virtual ~AudioStream() = default;

  virtual WAVEFORMATEX format() const = 0;
  virtual Time duration() const = 0;

  // The next read begins with the sample at `time`.
  virtual void Seek(Time time) = 0;
  virtual HRESULT Read(std::span<uint8_t> buffer, size_t& count) = 0;

  // Of the block last read.
  virtual SampleTimes sample_times() const = 0;
};

}  // namespace media
