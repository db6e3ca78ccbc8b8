#include "audio_codec/decoder.h"

#include "audio_codec/crc.h"
#include "audio_codec/frame_reader.h"
#include "audio_codec/try_make.h"

namespace audio_codec {
namespace {

constexpr int kLongestFrameBits = 8 * 1729;  // Layer II at 384 kbit/s and 32000 Hz
static_assert(2 * kLongestFrameBits + kHeaderBits <= 8 * MpaBitReader::kLookAhead);

std::optional<MpaFrameHeader> HeaderAhead(const MpaBitReader& reader, int bits) {
  return ParseFrameHeader(MPA_PeekBits(reader, kHeaderBits, bits));
}

void PublishHalf(MpaDecoder& decoder) {
  decoder.published = std::span(decoder.halves[decoder.current_half]).first(decoder.write_index);
  decoder.current_half ^= 1;
  decoder.write_index = 0;
}

void MPA_OutputPcm(const PerChannel<ChannelPcm>& pcm, int frames, MpaDecoder& decoder) {
  const int channels = decoder.channels;
  for (int done = 0; done < frames;) {
    const int count = std::min(frames - done, (kPcmHalfSamples - decoder.write_index) / channels);
    int16_t* out = &decoder.halves[decoder.current_half][decoder.write_index];
    if (channels == 1) {
      std::copy_n(&pcm[0][done], count, out);
    } else {
      for (int i = 0; i < count; ++i) {
        out[2 * i] = pcm[0][done + i];
        out[2 * i + 1] = pcm[1][done + i];
      }
    }
    done += count;
    decoder.write_index += count * channels;
    if (decoder.write_index == kPcmHalfSamples) PublishHalf(decoder);
  }
}

// Stepping over a whole frame keeps sync patterns in its body from being decoded as noise. But a
// stray pattern in junk must not swallow the good frame behind it, so the length is only trusted
// where the frame has a neighbour.
void SkipForeignFrame(MpaDecoder& decoder, const MpaFrameHeader& header) {
  MpaBitReader& reader = decoder.reader;
  const int64_t start = MPA_BitPosition(reader);
  const int bits = 8 * FrameBytes(header);
  if (bits > 0 && (start == 0 || start == decoder.skipped_frame_end || HeaderAhead(reader, bits))) {
    decoder.skipped_frame_end = start + bits;
    MPA_SkipTo(reader, start + bits);
  } else {
    MPA_SkipTo(reader, start + 8);
  }
}

bool SameFormat(const MpaFrameHeader& a, const MpaFrameHeader& b) {
  return a.layer == b.layer && a.rate == b.rate && a.channels == b.channels;
}

// Whether the frame that begins `ahead` bits on is followed by one of its kind.
bool HasSuccessor(const MpaBitReader& reader, const MpaFrameHeader& header, int ahead) {
  const int bits = 8 * FrameBytes(header);
  const auto next = HeaderAhead(reader, ahead + bits);
  return bits > 0 && next && SameFormat(header, *next);
}

// A recording may begin inside a frame, and a sync pattern in that remnant would fix the format of
// the whole sound. It shows by standing alone, at odds with a run of frames that begins close by.
bool IsFalseStart(const MpaBitReader& reader, const MpaFrameHeader& header) {
  if (HasSuccessor(reader, header, 0)) return false;
  for (int ahead = 8; ahead < kLongestFrameBits; ahead += 8) {
    const auto other = HeaderAhead(reader, ahead);
    if (other && HasSuccessor(reader, *other, ahead)) {
      const int bits = 8 * FrameBytes(header);
      if (ahead == bits) return false;
      return ahead < bits || !SameFormat(header, *other) ||
             header.bitrate_index != other->bitrate_index;
    }
  }
  return false;
}

// A broadcast may change between mono and stereo at any frame.
void MixChannels(int from, int to, PerChannel<SubbandSamples>& samples) {
  auto& [left, right] = samples;
  if (from < to) right = left;
  if (from <= to) return;
  for (int subband = 0; subband < kSubbands; ++subband) {
    for (int slot = 0; slot < kSlotsPerFrame; ++slot) {
      left[subband][slot] = (left[subband][slot] + right[subband][slot]) / 2;
    }
  }
}

DecodeResult DecodeBody(MpaDecoder& decoder, MpaFrameHeader header) {
  if (decoder.channels == 0) {
    decoder.channels = header.channels;
    decoder.rate = header.rate;
  }
  MPA_SelectAllocTable(header);

  MpaBitReader& reader = decoder.reader;
  const int64_t start = MPA_BitPosition(reader);
  MPA_SkipTo(reader, start + kHeaderBits);
  const uint32_t check_word = header.error_protection ? MPA_GetBits(reader, kCrcBits) : 0;

  SideInfo side_info;
  MPA_ReadAllocation(reader, header, side_info);
  MPA_ReadScaleFactors(reader, header, side_info);
  // A recording that simply stops inside a frame is not damaged.
  if (header.error_protection && !MPA_PastEnd(reader) &&
      check_word != (header.layer == 1 ? MPA_CrcLayer1 : MPA_CrcLayer2)(header, side_info)) {
    return DecodeResult::CrcMismatch;
  }

  PerChannel<SubbandSamples> samples{};
  MPA_ReadSamples(reader, header, side_info, samples);
  MPA_SkipTo(reader, start + 8 * FrameBytes(header));
  MixChannels(header.channels, decoder.channels, samples);

  PerChannel<ChannelPcm> pcm;
  const auto synthesize = header.layer == 1 ? MPA_SynthesizeGranule : MPA_SynthesizeFrame;
  for (int channel = 0; channel < decoder.channels; ++channel) {
    synthesize(decoder.synthesis[channel], samples[channel], pcm[channel]);
  }
  MPA_OutputPcm(pcm, FrameSamples(header), decoder);
  return DecodeResult::Decoded;
}

}  // namespace

std::unique_ptr<MpaDecoder> MPA_DecoderCreate() {
  auto decoder = TryMake<MpaDecoder>();
  if (decoder) MPA_InitInputBuffer(decoder->reader);
  return decoder;
}

DecodeResult MPA_DecodeFrame(MpaDecoder& decoder) {
  MpaBitReader& reader = decoder.reader;
  decoder.published = {};
  SyncResult sync;
  while ((sync = MPA_SeekSync(reader)) == SyncResult::Found) {
    const auto header = HeaderAhead(reader, 0);
    if (!header || (decoder.channels == 0 && IsFalseStart(reader, *header))) {
      MPA_SkipTo(reader, MPA_BitPosition(reader) + 8);
    } else if (header->id == 0 || header->layer > 2) {
      SkipForeignFrame(decoder, *header);
    } else {
      return DecodeBody(decoder, *header);
    }
  }
  if (sync == SyncResult::NeedInput) return DecodeResult::NeedInput;
  PublishHalf(decoder);
  return DecodeResult::EndOfData;
}

}  // namespace audio_codec
