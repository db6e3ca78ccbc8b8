#include "stream_tool/stream/video_cd_muxer.h"

#include <cstdlib>

#include "stream_tool/stream/held_sound.h"

namespace stream_tool {
namespace {

constexpr size_t kBlockBytes = 16384;

}  // namespace

CVideoCdMuxer::CVideoCdMuxer(VideoCdVariant variant, os::File& video, os::File& audio,
                             os::File& output)
    : variant_(variant),
      video_file_(video),
      video_(kVideoLayout, std::make_unique<CMpegVideoSource>(video)),
      audio_(kAudioLayout, std::make_unique<CMpegAudioSource>(audio)),
      writer_(output, kBlockBytes) {}

ErrorCode CVideoCdMuxer::Step(Progress& progress) {
  ErrorCode error = os::kNoError;
  if (scr_ == 0) {
    error = PlaceSound();
    if (!error) error = WriteHeaderPacks();
  }
  if (!error && !StreamsEnded()) error = WriteNextPack();
  if (!error && StreamsEnded()) error = Write(EndPack(scr_));
  progress = {Percent(video_.bytes_sent() + audio_.bytes_sent(), video_.size() + audio_.size()),
              StreamsEnded()};
  return error;
}

// The material's sound begins with the first picture that a decoder shows. The sound's stamps move
// to that picture, not the video's to the sound, so that the first picture keeps the time it needs
// to arrive before it is decoded. An index of its own reads the video's first GOP for it. A first
// picture shown farther from the video's start than the split moves the sound has a damaged
// header, and the sound stays where it is.
ErrorCode CVideoCdMuxer::PlaceSound() {
  std::optional<int64_t> first_shown;
  if (const ErrorCode error = CMpegVideoSource(video_file_).ReadToFirstShown(first_shown)) {
    return error;
  }
  if (first_shown && std::abs(*first_shown - UnitIndex::kFirstTimeStamp) <= kLongestHeldSound) {
    audio_.StartAt(*first_shown);
  }
  return os::kNoError;
}

ErrorCode CVideoCdMuxer::WriteHeaderPacks() {
  const ErrorCode error = Write(HeaderPack(scr_, kVideoLayout));
  return error ? error : Write(HeaderPack(scr_, kAudioLayout));
}

ErrorCode CVideoCdMuxer::WriteNextPack() {
  for (MuxInput* input : {&video_, &audio_}) {
    if (const ErrorCode error = input->TopUp()) return error;
  }

  CBitPacker pack;
  if (audio_.WantsPacket() || video_.WantsPacket()) {
    MuxInput& input = audio_.WantsPacket() ? audio_ : video_;
    if (const ErrorCode error = input.NextPack(scr_, pack)) return error;
  } else {
    pack = PaddingPack(scr_);
  }
  const ErrorCode error = Write(std::move(pack));
  video_.Drain(scr_);
  audio_.Drain(scr_);
  return error;
}

ErrorCode CVideoCdMuxer::Write(CBitPacker pack) {
  if (variant_ == VideoCdVariant::Type2) {
    pack.Fill(kVideoLayout.pack_bytes - pack.Bytes().size(), 0);
  }
  scr_ += std::ssize(pack.Bytes()) * kTicksPerSecond / kVideoCdByteRate;
  return writer_.Write(pack.Bytes());
}

}  // namespace stream_tool
