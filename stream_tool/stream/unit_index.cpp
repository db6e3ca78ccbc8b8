/*
 * Cuts an elementary stream into time-stamped units, one per picture or audio frame. ReadStep
 * appends a block, lets Parse open units in it, and keeps the bytes that Parse did not consume for
 * the next step. A unit is listed only when the next one begins or the file ends, for its end is
 * unknown until then.
 */
#include "stream_tool/stream/unit_index.h"

#include <algorithm>

#include "audio_codec/frame_header.h"
#include "stream_tool/stream/mpeg_syntax.h"

namespace stream_tool {
namespace {

// The sequence header's picture rate code is in the low half of its eighth byte, and the GOP's
// flags are in its eighth.
constexpr size_t kSequenceHeaderRateBytes = 8;
constexpr size_t kGopHeaderBytes = 8;

// Where no sequence header has come yet.
constexpr PictureRate kNtscRate = {30000, 1001};

}  // namespace

ErrorCode UnitIndex::ReadStep(bool& ended) {
  if (const ErrorCode error = ReadScan(unparsed_)) return error;
  const ByteView bytes = unparsed_.bytes();
  unparsed_.Consume(Parse(bytes, bytes_scanned() - std::ssize(bytes)));
  ended = bytes_scanned() == size();
  if (ended) {
    EndUnit(size());
    OnEnd();
  }
  return os::kNoError;
}

void UnitIndex::BeginUnit(const UnitEntry& unit) {
  // The previous unit ends where this one starts, so bytes between them count to the previous one.
  EndUnit(unit.start);
  open_unit_ = unit;
}

void UnitIndex::EndUnit(int64_t offset) {
  if (!open_unit_) return;
  open_unit_->end = offset;
  units_.push_back(*open_unit_);
  open_unit_.reset();
}

ErrorCode CMpegVideoSource::ReadToFirstShown(std::optional<int64_t>& pts) {
  for (bool ended = false; !ended && !first_shown_.decided();) {
    if (const ErrorCode error = ReadStep(ended)) return error;
  }
  pts = first_shown_.pts();
  return os::kNoError;
}

size_t CMpegVideoSource::Parse(ByteView bytes, int64_t offset) {
  size_t at = 0;
  while ((at = FindStartCode(bytes, at)) + kPictureHeaderBytes <= bytes.size()) {
    const uint8_t code = bytes[at + 3];
    if (code == kSequenceHeader) {
      // The first rate holds for the whole stream, since times are computed from picture counts
      // since its start.
      if (!rate_) {
        if (at + kSequenceHeaderRateBytes > bytes.size()) break;
        rate_ = PictureRateOf(bytes[at + kSequenceHeaderRateBytes - 1]);
      }
      first_shown_.OnSequenceHeader(bytes.subspan(at));
    }
    if (code == kGopStart) {
      if (at + kGopHeaderBytes > bytes.size()) break;
      first_shown_.OnGop(bytes.subspan(at));
      // Temporal references restart with each GOP, so they are added to the pictures counted
      // before it.
      pictures_before_gop_ = pictures_;
    }
    if (code == kPictureStart) {
      const VideoUnitEntry picture = NextPicture(bytes.subspan(at), offset + at);
      first_shown_.OnUnit(picture.pts);
      first_shown_.OnPicture(bytes.subspan(at));
      BeginUnit(picture);
    }
    at += code == kPictureStart ? kPictureHeaderBytes : kStartCodeBytes;
  }
  // A header that is cut off stays unconsumed and is parsed again, whole, in the next step.
  return at;
}

VideoUnitEntry CMpegVideoSource::NextPicture(ByteView header, int64_t offset) {
  const PictureRate rate = rate_.value_or(kNtscRate);
  const auto time_of = [this, rate](int64_t picture) {
    return first_time_stamp() + picture * kTicksPerSecond * rate.seconds / rate.pictures;
  };
  VideoUnitEntry unit;
  unit.start = offset;
  unit.pts = time_of(pictures_before_gop_ + TemporalReference(header));
  // Decoding runs one picture ahead of display. At 30000/1001, a first I-picture with temporal
  // reference 2 gets pts +6006 and dts -3003; the B-picture behind it, with reference 0, gets pts
  // 0 and no dts.
  if (TypeOf(header) != PictureType::Bidirectional) unit.dts = time_of(pictures_ - 1);
  ++pictures_;
  return unit;
}

size_t CMpegAudioSource::Parse(ByteView bytes, int64_t offset) {
  constexpr int kHeaderBytes = audio_codec::kHeaderBits / 8;
  while (next_header_ + kHeaderBytes <= offset + std::ssize(bytes)) {
    const auto header = audio_codec::ParseFrameHeader(
        BigEndian(bytes.subspan(next_header_ - offset, kHeaderBytes)));
    const int length = header ? FrameBytes(*header) : 0;
    if (length > 0) {
      AudioUnitEntry unit;
      unit.start = next_header_;
      // Multiplying before dividing keeps rounding from adding up: 100 frames of 1152 samples at
      // 44100 Hz give 235102 ticks, not 100 times 2351.
      unit.pts =
          first_time_stamp() + frames_++ * FrameSamples(*header) * kTicksPerSecond / header->rate;
      BeginUnit(unit);
    }
    // Without a usable header the search moves on by one byte. The offset may pass the bytes at
    // hand; later steps then catch up with it.
    next_header_ += std::max(length, 1);
  }
  return std::min<size_t>(next_header_ - offset, bytes.size());
}

}  // namespace stream_tool
