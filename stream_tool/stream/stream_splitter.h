#pragma once

#include "stream_tool/stream/cdxa_sectors.h"
#include "stream_tool/stream/stream_start.h"
#include "stream_tool/stream/video_writer.h"

namespace stream_tool {

// Splits a program stream: video stream 0 goes to a file (see VideoWriter), audio stream 0 to the
// caller, and everything else is dropped, as is a packet that the end of the input cuts off.
class CStreamSplitter {
 public:
  // What the dropped packets held of sound.
  struct DroppedSound {
    bool mpeg = false;      // other MPEG audio streams
    bool not_mpeg = false;  // AC-3, DTS or LPCM in private stream 1, as on a DVD
  };

  // Reads the stream that begins in `input` at `start`, as the probe found it.
  CStreamSplitter(os::File& input, os::File& video, bool fill_gaps, const StreamStart& start = {});

  // Reads on until there is audio, which stays valid until the next step. In a long stretch
  // without audio it returns with none now and then, so that the caller can report and cancel.
  [[nodiscard]] ErrorCode Step(Progress& progress, ByteView& audio);

  // Writes the video that is still buffered; due after the last step, also an early one.
  [[nodiscard]] ErrorCode Finish() { return video_.Finish(); }

  const DroppedSound& dropped_sound() const { return dropped_sound_; }

  // What the time stamps tell, as far as the input has been read, of where the sound and the
  // picture begin.
  struct Starts {
    bool sound_came = false;
    std::optional<int64_t> sound;         // the stamp of the first audio packet that had one
    int64_t sound_at = 0;                 // the bytes of sound in front of that packet
    int64_t sound_packet = 0;             // and in it
    std::optional<int64_t> latest_sound;  // of the latest one that had a stamp
    const FirstPicture* picture = nullptr;
  };
  Starts starts() const {
    Starts starts = sound_starts_;
    starts.picture = &video_.first_picture();
    return starts;
  }

 private:
  ErrorCode ReadChunk();
  ErrorCode Parse();
  ErrorCode OnPacket(ByteView packet);
  void OnDroppedItem(uint8_t code, ByteView packet);

  CChunkReader reader_;
  std::optional<CdxaSectors> sectors_;
  CByteBuffer sectors_read_;
  int64_t before_stream_;  // bytes still to come before the stream begins
  VideoWriter video_;
  CByteBuffer unparsed_;
  CByteBuffer audio_;
  StreamKind kind_ = StreamKind::Unknown;
  DroppedSound dropped_sound_;
  Starts sound_starts_;
  int64_t sound_bytes_ = 0;
};

}  // namespace stream_tool
