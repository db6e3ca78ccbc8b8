#include "platform/media/graph/muxer.h"

#include <algorithm>

namespace media {

HRESULT Muxer::Prepare(const MovieRecipe& recipe, const AVCodecContext& video,
                       const AVCodecContext& audio) {
  constexpr int kBufferSize = 256 * 1024;
  AVFormatContext* container = nullptr;
  if (avformat_alloc_output_context2(&container, nullptr, recipe.container(), nullptr) < 0)
    return E_FAIL;
  container_.reset(container);
  io_ = NewIo(kBufferSize, this, nullptr, WriteBytes, SeekBytes);
  container->pb = io_.get();
  container->flags |= AVFMT_FLAG_CUSTOM_IO;
  recipe.SetUpContainer(*container);
  return AddStream(video) && AddStream(audio) ? S_OK : E_FAIL;
}

bool Muxer::AddStream(const AVCodecContext& encoder) {
  AVStream* stream = avformat_new_stream(container_.get(), nullptr);
  if (!stream || avcodec_parameters_from_context(stream->codecpar, &encoder) < 0) return false;
  stream->codecpar->codec_tag = 0;
  stream->time_base = encoder_units_[stream->index] = encoder.time_base;
  stream->sample_aspect_ratio = encoder.sample_aspect_ratio;
  // The size of the decoder's buffer travels here.
  for (const AVPacketSideData& side :
       std::span(encoder.coded_side_data, encoder.nb_coded_side_data)) {
    uint8_t* const copy = av_stream_new_side_data(stream, side.type, side.size);
    if (!copy) return false;
    std::copy_n(side.data, side.size, copy);
  }
  return true;
}

os::ErrorCode Muxer::CreateFile(const std::string& path) {
  if (!claim_.Take(path)) return error_ = os::kErrorSharingViolation;
  error_ = file_.Open(path, os::File::Mode::Create);
  // A missing file is made by the claim, so it is this writer's even where it cannot be opened.
  if (error_ && claim_.created()) left_ = os::GetFileStatus(path);
  return error_;
}

std::optional<os::FileStatus> Muxer::FileLeft() const {
  return file_.is_open() ? file_.Status() : left_;
}

HRESULT Muxer::WriteHeader() {
  return ResultOf(error_ ? 0 : avformat_write_header(container_.get(), nullptr));
}

HRESULT Muxer::Write(Stream stream, AVPacket& packet) {
  packet.stream_index = stream;
  av_packet_rescale_ts(&packet, encoder_units_[stream], container_->streams[stream]->time_base);
  return ResultOf(av_interleaved_write_frame(container_.get(), &packet));
}

HRESULT Muxer::Finish() {
  const int status = av_write_trailer(container_.get());
  avio_flush(io_.get());
  left_ = file_.Status();
  const os::ErrorCode closing = file_.Close();
  claim_.Release();
  if (!error_) error_ = closing;
  return ResultOf(status);
}

HRESULT Muxer::ResultOf(int status) const {
  if (error_) return HresultFromError(error_);
  return status < 0 ? E_FAIL : S_OK;
}

int Muxer::WriteBytes(void* self, uint8_t* bytes, int size) {
  Muxer& muxer = *static_cast<Muxer*>(self);
  if (!muxer.error_) muxer.error_ = muxer.file_.Write({bytes, static_cast<size_t>(size)});
  return muxer.error_ ? AVERROR(EIO) : size;
}

int64_t Muxer::SeekBytes(void* self, int64_t offset, int whence) {
  Muxer& muxer = *static_cast<Muxer*>(self);
  if (whence != SEEK_SET) return AVERROR(EINVAL);
  if (!muxer.error_) muxer.error_ = muxer.file_.Seek(offset);
  return muxer.error_ ? AVERROR(EIO) : offset;
}

}  // namespace media
