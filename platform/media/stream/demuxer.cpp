/*
 * Reads a media file through its own byte callbacks and hands out packets, stream facts and opened
 * decoders. Open takes the file and its size, then Restart builds the container afresh from byte
 * 0, which also undoes seeks and KeepOnly. The container pulls its bytes through ReadBytes and
 * SeekBytes. A failed read stays in read_error_ until the next Restart, and Read and error()
 * report it ahead of whatever the library makes of it.
 */
#include "platform/media/stream/demuxer.h"

#include <algorithm>

namespace media {
namespace {

constexpr int kIoBufferSize = 32 * 1024;
constexpr int kMostErrorsInARow = 1000;
// Bounds the area, not the sides: 16384 by 4096 is just within it.
constexpr int64_t kLargestPicture = 8192 * 8192;

int RefuseToOpen(AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**) {
  return AVERROR(EPERM);
}

bool IsUsable(const AVStream& stream) {
  const AVCodecParameters& codec = *stream.codecpar;
  if (!avcodec_find_decoder(codec.codec_id)) return false;
  if (codec.codec_type == AVMEDIA_TYPE_AUDIO) {
    return codec.sample_rate > 0 && codec.ch_layout.nb_channels > 0;
  }
  return !(stream.disposition & AV_DISPOSITION_ATTACHED_PIC) && codec.width > 0 && codec.height > 0;
}

// DV decoders can work at a fraction of the size, which is no use for editing.
void SetDVDecoderFull(AVCodecContext& decoder) {
  if (decoder.codec_id == AV_CODEC_ID_DVVIDEO) decoder.lowres = 0;
}

}  // namespace

HRESULT Demuxer::Open(const std::string& path) {
  SilenceLibraries();
  if (const os::ErrorCode error = file_.Open(path, os::File::Mode::Read)) {
    return HresultFromError(error);
  }
  file_size_ = file_.Size();
  return Restart();
}

HRESULT Demuxer::Restart() {
  // The old context goes first, as it still points at the io_ that OpenContainer replaces.
  format_.reset();
  read_error_ = file_.Seek(0);
  // A container may open and then fail to describe its streams. Dropping it lets a null format_
  // stand for every failure.
  if (Failed(OpenContainer())) format_.reset();
  return error();
}

HRESULT Demuxer::error() const {
  if (read_error_) return HresultFromError(read_error_);
  return format_ ? S_OK : E_FAIL;
}

HRESULT Demuxer::OpenContainer() {
  // The callbacks keep this pointer, so the object must not move while io_ lives.
  io_ = NewIo(kIoBufferSize, this, ReadBytes, nullptr, SeekBytes);
  AVFormatContext* format = avformat_alloc_context();
  if (!format) return E_OUTOFMEMORY;
  format->pb = io_.get();
  // Playlists and scripts reach for other files in either of these two ways.
  format->io_open = RefuseToOpen;
  av_opt_set(format, "protocol_whitelist", "none", 0);
  // On failure this call frees the context itself, so format_ takes it over only afterwards.
  if (avformat_open_input(&format, "", nullptr, nullptr) < 0) return E_FAIL;
  format_.reset(format);
  if (avformat_find_stream_info(format, nullptr) < 0) return E_FAIL;
  video_stream_ = FindStream(AVMEDIA_TYPE_VIDEO);
  audio_stream_ = FindStream(AVMEDIA_TYPE_AUDIO);
  return S_OK;
}

int Demuxer::FindStream(AVMediaType type) const {
  for (const AVStream* stream : std::span(format_->streams, format_->nb_streams)) {
    if (stream->codecpar->codec_type == type && IsUsable(*stream)) return stream->index;
  }
  return kNoStream;
}

AVRational Demuxer::GuessFrameRate() const {
  return av_guess_frame_rate(format_.get(), &stream(video_stream_), nullptr);
}

bool Demuxer::IsFormat(std::initializer_list<std::string_view> names) const {
  // Compares the demuxer's whole name: "mov,mp4,m4a,3gp,3g2,mj2" does not match "mp4".
  return format_ && std::ranges::count(names, format_->iformat->name) > 0;
}

AVDurationEstimationMethod Demuxer::duration_estimation() const {
  return format_ ? format_->duration_estimation_method : AVFMT_DURATION_FROM_BITRATE;
}

HRESULT Demuxer::Read(AVPacket& packet, int stream_index) {
  if (!format_) return E_FAIL;
  // Errors add up within one call; packets of other streams do not reset the count. Reaching the
  // limit counts as the end of the stream.
  for (int errors = 0; errors < kMostErrorsInARow;) {
    av_packet_unref(&packet);
    const int status = av_read_frame(format_.get(), &packet);
    // Comes before the status, since the library may report a failed read as an end or as damage.
    if (read_error_) return error();
    if (status == AVERROR_EOF) break;
    if (status < 0) {
      ++errors;
    } else if (packet.size > 0 &&
               (stream_index == kNoStream || stream_index == packet.stream_index)) {
      return S_OK;
    }
  }
  return MS_S_ENDOFSTREAM;
}

// Here kNoStream matches nothing, while for Read it means any stream. With DV the picture packets
// still arrive, so callers go on naming their stream to Read.
void Demuxer::KeepOnly(int stream_index) {
  // The sound of some DV files lies inside the picture data.
  const bool is_dv =
      video_stream_ != kNoStream && stream(video_stream_).codecpar->codec_id == AV_CODEC_ID_DVVIDEO;
  for (AVStream* stream : std::span(format_->streams, format_->nb_streams)) {
    const bool needed = stream->index == stream_index || (is_dv && stream->index == video_stream_);
    stream->discard = needed ? AVDISCARD_DEFAULT : AVDISCARD_ALL;
  }
}

bool Demuxer::SeekToByte(int64_t position) {
  return format_ && av_seek_frame(format_.get(), -1, position, AVSEEK_FLAG_BYTE) >= 0;
}

bool Demuxer::SeekToStamp(int stream_index, int64_t stamp) {
  // The stamp counts in the stream's own time base: at 1/90000, 180000 is two seconds.
  return format_ && av_seek_frame(format_.get(), stream_index, stamp, AVSEEK_FLAG_BACKWARD) >= 0;
}

Owned<AVCodecContext> Demuxer::OpenDecoder(int stream_index, int threads) const {
  if (!format_ || stream_index == kNoStream) return nullptr;
  const AVCodecParameters* parameters = stream(stream_index).codecpar;
  // An unknown codec gives null here, and avcodec_open2 then fails, so the result is null too.
  const AVCodec* codec = avcodec_find_decoder(parameters->codec_id);
  Owned<AVCodecContext> decoder(avcodec_alloc_context3(codec));
  if (!decoder || avcodec_parameters_to_context(decoder.get(), parameters) < 0) return nullptr;
  // These settings must be in place before avcodec_open2, which starts the threads.
  decoder->thread_count = threads;
  decoder->max_pixels = kLargestPicture;
  // Sound is trimmed by its time, so that it is the same with and without a seek.
  decoder->flags2 |= AV_CODEC_FLAG2_SKIP_MANUAL;
  SetDVDecoderFull(*decoder);
  return avcodec_open2(decoder.get(), codec, nullptr) < 0 ? nullptr : std::move(decoder);
}

int Demuxer::ReadBytes(void* self, uint8_t* buffer, int size) {
  Demuxer& demuxer = *static_cast<Demuxer*>(self);
  size_t count = 0;
  os::ErrorCode error = demuxer.file_.Read({buffer, static_cast<size_t>(size)}, count);
  // No bytes before the size measured at opening means that the file was cut short. If 1000 bytes
  // became 600, a read at 600 is an error, not an end.
  const bool shrunk = count == 0 && demuxer.file_.Position() < demuxer.file_size_;
  if (!error && shrunk) error = os::kErrorReadFault;
  if (error) {
    demuxer.read_error_ = error;
    return AVERROR(EIO);
  }
  return count == 0 ? AVERROR_EOF : static_cast<int>(count);
}

int64_t Demuxer::SeekBytes(void* self, int64_t offset, int whence) {
  Demuxer& demuxer = *static_cast<Demuxer*>(self);
  if (whence == AVSEEK_SIZE) return demuxer.file_size_;
  // Unlike a failed read, a failed seek is not kept in read_error_.
  if (whence != SEEK_SET || demuxer.file_.Seek(offset)) return AVERROR(EINVAL);
  return offset;
}

}  // namespace media
