/*
 * Turns an MPEG audio stream into a Layer II or PCM file by passing it through a decoder, a
 * converter and then an encoder or a file writer. AudioConv_Write fills the decoder's window,
 * ConvertSupplied decodes until it runs dry, PassOn converts and trims each block, and Output
 * delivers and counts it. The converter and encoder are made on the first decoded frame, because
 * the input rate and channels come from it. A failure of the chain stays in context.failure and
 * stops all later conversion, whereas a CRC mismatch is only returned.
 */
#include "audio_codec/audio_convert.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "audio_codec/try_make.h"

namespace audio_codec {
namespace {

constexpr int kDefaultRate = 44100;
constexpr int kDefaultKbpsPerChannel = 192;
// Layer II codes one channel at up to 192 kbit/s, two at up to 384.
constexpr int kMostMonoKbps = 192;
constexpr int kSampleBits = 16;
constexpr ByteOrder kHostOrder =
    std::endian::native == std::endian::big ? ByteOrder::BigEndian : ByteOrder::LittleEndian;

Result ConfigureChain(AudioConvertContext& context) try {
  const MpaDecoder& decoder = *context.decoder;
  context.output_format.channels = decoder.channels;
  if (!context.pcm_kind) {
    const int kbps = context.kbps != 0 ? context.kbps : kDefaultKbpsPerChannel * decoder.channels;
    // For a mono source, kbps 0 gives 192 and stays mono, while 224 exceeds the limit and makes
    // the output two channels.
    if (kbps > kMostMonoKbps) context.output_format.channels = kMaxChannels;
    Result error;
    context.encoder =
        MPA_EncoderCreate(error, context.output_path, context.output_format.rate, kbps,
                          context.output_format.channels, &context.encoder_options);
    if (!context.encoder) return error;
  }
  // Published PCM is at most one decoder half, which in mono holds twice as many frames as in
  // stereo. A block sized for that serves every PassOn call without growing.
  const size_t max_frames = kPcmHalfSamples / decoder.channels;
  context.converter = FLT_Init({decoder.rate, kSampleBits, decoder.channels, kHostOrder},
                               context.output_format, {}, max_frames);
  if (!context.converter) return Result::CannotCreateStage;
  context.block.resize(FLT_GetOutputSize(*context.converter, max_frames) / sizeof(int16_t));
  return Result::Ok;
} catch (const std::bad_alloc&) {
  return Result::CannotCreateStage;
}

Result WritePcm(AudioConvertContext& context, std::span<const int16_t> samples) {
  // Output adds the block to frames_produced only afterwards, so this is the size before it. A
  // block that would pass the format's limit is refused whole.
  const uint64_t written = context.frames_produced * context.output_format.FrameBytes();
  const bool fits = written + samples.size_bytes() <= PcmFile_MaxDataBytes(*context.pcm_kind);
  const std::span bytes(reinterpret_cast<const uint8_t*>(samples.data()), samples.size_bytes());
  return fits && context.pcm_file.Write(bytes) ? Result::Ok : Result::WriteFailed;
}

Result Output(AudioConvertContext& context, std::span<const int16_t> block, bool end) {
  const Result result =
      context.encoder ? MPA_Encode(*context.encoder, block, end) : WritePcm(context, block);
  if (result == Result::Ok)
    context.frames_produced += block.size() / context.output_format.channels;
  return result;
}

// Zero samples are silence in either byte order.
Result PutSilenceInFront(AudioConvertContext& context) {
  // Clearing the shift makes the silence go out once and leaves PassOn nothing to trim.
  const int64_t frames = std::exchange(context.start_shift, 0);
  const std::vector<int16_t> silence(frames * context.output_format.channels);
  return Output(context, silence, false);
}

Result PassOn(AudioConvertContext& context, std::span<const int16_t> samples, bool end) {
  const size_t channels = context.output_format.channels;
  const std::optional<size_t> frames =
      FLT_Process(*context.converter, std::as_bytes(samples), context.frames_fed,
                  std::as_writable_bytes(std::span(context.block)));
  if (!frames) return Result::CannotCreateStage;
  context.frames_fed += samples.size() / context.decoder->channels;

  std::span<const int16_t> block = std::span(context.block).first(*frames * channels);
  if (context.start_shift > 0) {
    if (const Result result = PutSilenceInFront(context); result != Result::Ok) return result;
  }
  // With start_shift -1000 and blocks of 600 frames, the first drops all 600 and leaves -400; the
  // second drops 400, reaches 0 and passes 200 on.
  const auto left_out = std::min<uint64_t>(-std::min<int64_t>(context.start_shift, 0), *frames);
  context.start_shift += static_cast<int64_t>(left_out);
  block = context.last_block = block.subspan(left_out * channels);
  // An empty block is passed on too, because `end` must still reach the encoder to flush its
  // partial frame.
  return Output(context, block, end);
}

Result PassOnPublished(AudioConvertContext& context) {
  const std::span<const int16_t> samples = context.decoder->published;
  if (samples.empty()) return Result::Ok;
  // EndStream feeds this frame again, and by then a later decode call may have emptied
  // `published`.
  std::ranges::copy(samples.last(context.decoder->channels), context.last_frame.begin());
  return PassOn(context, samples, false);
}

Result EndStream(AudioConvertContext& context) {
  context.ended = true;
  // Without a converter no frame was decoded, which is an error only if bytes came in.
  if (!context.converter) return context.had_data ? Result::BadStream : Result::Ok;
  // The resampler holds the last frame back until it has one to interpolate towards.
  return PassOn(context, std::span(context.last_frame).first(context.decoder->channels), true);
}

// Converts what the decoder's window holds.
Result ConvertSupplied(AudioConvertContext& context) {
  Result& failure = context.failure;
  while (failure == Result::Ok && !context.ended) {
    const DecodeResult decoded = MPA_DecodeFrame(*context.decoder);
    if (decoded == DecodeResult::NeedInput) break;
    // Not stored in `failure`, so the next call can resume decoding.
    if (decoded == DecodeResult::CrcMismatch) return Result::BadStream;
    if (decoded == DecodeResult::Decoded && !context.converter) failure = ConfigureChain(context);
    // The first frame can already fill a half, so the chain must exist before this. At the end of
    // data the remaining PCM goes out before EndStream.
    if (failure == Result::Ok) failure = PassOnPublished(context);
    if (failure == Result::Ok && decoded == DecodeResult::EndOfData) failure = EndStream(context);
  }
  return failure;
}

}  // namespace

Result AudioConv_Open(std::unique_ptr<AudioConvertContext>& context, const std::string& output_path,
                      int rate, ConversionKind kind, int kbps, const MpaEncoderOptions* options) {
  context.reset();
  auto opened = TryMake<AudioConvertContext>();
  if (!opened) return Result::NoMemory;
  opened->output_path = output_path;
  opened->output_format = {rate != 0 ? rate : kDefaultRate, kSampleBits, kMaxChannels, kHostOrder};
  opened->kbps = kbps;
  if (options) opened->encoder_options = *options;

  if (kind == ConversionKind::Aiff || kind == ConversionKind::Wav) {
    const bool wav = kind == ConversionKind::Wav;
    opened->pcm_kind = wav ? PcmFileKind::Wav : PcmFileKind::Aiff;
    // The converter delivers samples in the file's byte order, so WritePcm can write them as they
    // are.
    opened->output_format.byte_order = wav ? ByteOrder::LittleEndian : ByteOrder::BigEndian;
    if (PcmFile_Create(output_path, opened->pcm_file, *opened->pcm_kind) != PcmFileResult::Ok) {
      return Result::WriteFailed;
    }
  }
  opened->decoder = MPA_DecoderCreate();
  if (!opened->decoder) return Result::CannotCreateStage;
  context = std::move(opened);
  return Result::Ok;
}

void AudioConv_ShiftStart(AudioConvertContext& context, int64_t frames) {
  context.start_shift = frames;
}

Result AudioConv_Write(AudioConvertContext& context, std::span<const uint8_t> data,
                       std::span<const int16_t>* block, size_t* byte_count) {
  MpaBitReader& reader = context.decoder->reader;
  const uint64_t frames_before = context.frames_produced;
  if (data.empty()) MPA_EndInput(reader);
  context.had_data |= !data.empty();
  context.last_block = {};

  Result result;
  // Once the input has ended `data` no longer shrinks, so without the last test a late write would
  // loop forever.
  do {
    if (!reader.input_ended) data = data.subspan(MPA_SupplyInput(reader, data));
    result = ConvertSupplied(context);
  } while (result == Result::Ok && !data.empty() && !reader.input_ended);

  if (block) *block = context.last_block;
  if (byte_count) {
    *byte_count = (context.frames_produced - frames_before) * context.output_format.FrameBytes();
  }
  return result;
}

Result AudioConv_Close(std::unique_ptr<AudioConvertContext> context) {
  // This result is kept because the loop below discards those of its own calls, which repeat until
  // the stream has ended or the output fails.
  const Result flushed = AudioConv_Write(*context, {});
  // A bad frame among the last ones must not keep the sound around it from being written.
  while (!context->ended && context->failure == Result::Ok) AudioConv_Write(*context, {});

  Result closed = Result::Ok;
  if (context->encoder) closed = MPA_EncoderClose(std::move(context->encoder));
  if (context->pcm_kind &&
      PcmFile_Finish(context->pcm_file, *context->pcm_kind, context->output_format,
                     context->frames_produced) != PcmFileResult::Ok) {
    closed = Result::WriteFailed;
  }
  // A failure to finish the file outweighs one from the flush.
  return closed != Result::Ok ? closed : flushed;
}

}  // namespace audio_codec
