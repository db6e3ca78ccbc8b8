#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/media/media_stream_reader.h"

namespace engine {

// Gives exact time ranges of a file's sound: always as many bytes as asked for, with silence where
// the file has none. Open, Seek, then Read consecutive ranges; one thread at a time.
class CPcmAudioReader {
 public:
  // After a failure the reader stays usable and reads silence in the wanted format.
  HRESULT Open(const std::string& path, const WAVEFORMATEX* wanted,
               std::unique_ptr<CMediaStreamReader> reader = std::make_unique<CMediaStreamReader>());
  HRESULT Close();
  HRESULT Seek(media::Time time);
  HRESULT Stop();

  // Fills the whole buffer with the sound from `time` on. MS_S_ENDOFSTREAM when the file had
  // nothing left for it; negative, with silence, from the moment that the file cannot be read.
  HRESULT Read(media::Time time, std::span<uint8_t> buffer, size_t& count, media::Time& duration);

 private:
  bool NextBlock();
  size_t AlignedBytes(media::Time span) const;
  media::Time TimeOf(size_t bytes) const;
  size_t CopyFromBlock(media::Time time, std::span<uint8_t> buffer) const;
  size_t HoldLastSample(media::Time time, std::span<uint8_t> buffer) const;

  std::unique_ptr<CMediaStreamReader> reader_;
  bool exhausted_ = true;
  HRESULT failure_ = S_OK;
  WAVEFORMATEX format_;
  std::vector<uint8_t> block_;
  size_t block_bytes_ = 0;
  media::Time block_start_ = 0;
  media::Time block_end_ = 0;
};

}  // namespace engine
