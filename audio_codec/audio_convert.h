#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "audio_codec/decoder.h"
#include "audio_codec/encoder.h"
#include "audio_codec/pcm_file.h"
#include "audio_codec/result.h"

// The way into the codec: converts an MPEG-1 Layer I or II stream, given in pieces of any size,
// into a Layer II, AIFF or WAV file at a chosen sampling rate. Open, write, close; after an error
// stop writing and close. Conversions share nothing, and each belongs to one thread.
namespace audio_codec {

// Any other number counts as Layer2.
enum class ConversionKind { Layer2 = 0, Aiff = 1, Wav = 2 };

// Callers only hold it.
struct AudioConvertContext {
  std::string output_path;
  PcmFormat output_format;
  int kbps;
  MpaEncoderOptions encoder_options;
  std::optional<PcmFileKind> pcm_kind;  // nothing for Layer II output

  std::unique_ptr<MpaDecoder> decoder;
  OutputFile pcm_file;

  // These wait for the first frame, which tells the channels and the input rate.
  std::unique_ptr<MpaEncoder> encoder;
  std::unique_ptr<FltConverter> converter;
  std::vector<int16_t> block;
  std::span<const int16_t> last_block;  // what the latest write left in it

  PerChannel<int16_t> last_frame;
  uint64_t frames_fed;
  uint64_t frames_produced;
  int64_t start_shift;  // output frames of silence still to put in front, or to leave out
  bool had_data;
  bool ended;
  Result failure;  // once the output side has failed, nothing more is converted
};

// Rate 0 means 44100 Hz, and bit rate 0 means 192 kbit/s for mono and 384 for stereo. Mono sound
// at a bit rate that Layer II allows only two channels becomes two channels of the same signal.
// Without options the frames carry no CRC. A PCM file is created now, a Layer II file at the first
// frame.
Result AudioConv_Open(std::unique_ptr<AudioConvertContext>& context, const std::string& output_path,
                      int rate, ConversionKind kind, int kbps,
                      const MpaEncoderOptions* options = nullptr);

// Puts so many frames of silence, at the output rate, in front of the sound, or leaves out so many
// of its first frames where `frames` is negative. Due before the first write.
void AudioConv_ShiftStart(AudioConvertContext& context, int64_t frames);

// Empty `data` ends the stream. `byte_count` receives the amount of PCM that this call produced,
// and `block` the last block of it, in the byte order of the output and valid until the next call.
Result AudioConv_Write(AudioConvertContext& context, std::span<const uint8_t> data,
                       std::span<const int16_t>* block = nullptr, size_t* byte_count = nullptr);

// Ends the stream if the caller has not, and finishes the file. Ok means that the file is whole.
Result AudioConv_Close(std::unique_ptr<AudioConvertContext> context);

}  // namespace audio_codec
