#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/media/stream/media_stream.h"
#include "platform/os/packed_dib.h"

namespace engine {

// Reads the picture or the sound of one media file; each open closes what was open before. Results
// are negative on failure, which includes asking for what is not open, and MS_S_ENDOFSTREAM (a
// success code) at the end. One thread uses a reader at a time.
class CMediaStreamReader {
 public:
  virtual ~CMediaStreamReader() = default;

  HRESULT OpenVideo(const std::string& path);

  // Without a wanted format the sound comes as 16-bit PCM of its own rate.
  virtual HRESULT OpenAudio(const std::string& path, const WAVEFORMATEX* wanted);
  HRESULT Close();

  HRESULT GetBitmapInfoHeader(BITMAPINFOHEADER& header) const;
  HRESULT GetFrameRate(double& rate) const;
  HRESULT GetFrameCount(int32_t& count) const;

  // Of a video stream, in whole frames.
  HRESULT GetDuration(media::Time& duration) const;
  HRESULT GetWaveFormat(WAVEFORMATEX& format) const;

  // The surface belongs to the reader. Its address stays while the file is open, and it shows the
  // frame last read.
  HRESULT NextVideoSample(const media::Surface*& surface);
  HRESULT GetSurface(const media::Surface*& surface) const;

  // The next frame as bottom-up rows; `bits` holds at least the header's image size.
  HRESULT GetFrameBits(std::span<uint8_t> bits);
  virtual HRESULT ReadAudio(std::span<uint8_t> buffer, size_t& count);

  // The next read gives the frame shown at `time`, or begins with the sample at `time`.
  HRESULT SeekRaw(media::Time time);
  HRESULT Seek(media::Time time);

  // Ends any reading ahead; the position stays.
  HRESULT Stop();

  // Of the frame or the block last read.
  HRESULT GetSampleTimes(media::Time& start, media::Time& end) const;
  virtual HRESULT GetAudioSampleTimes(media::Time& start, media::Time& end,
                                      media::Time* current = nullptr) const;

  // Where the next read begins.
  HRESULT GetTime(media::Time& time) const;

  // Kind 2 is MPEG-2 and kind 1 MPEG-1, as the source probe tells.
  static bool IsKind2Source(const std::string& path, bool& audio_refused);
  static bool IsKind1Source(const std::string& path);

 private:
  std::unique_ptr<media::VideoStream> video_;
  std::unique_ptr<media::AudioStream> audio_;
  media::Time position_ = 0;
};

}  // namespace engine
