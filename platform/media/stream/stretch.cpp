/*
 * Resizes a picture by splitting its rows into three planes, scaling those and joining them again.
 * Each thread keeps one scaler with its buffers between calls and sets them up anew when a size
 * changes. Prepare must succeed for the sizes at hand before Run uses them.
 */
#include "platform/media/stream/stretch.h"

#include "platform/media/stream/ffmpeg.h"
#include "platform/media/vector_code.h"

namespace media {
namespace {

// The scaler is several times faster on separate planes than on interleaved colours, and does not
// take the way through YUV there.
class PlaneScaler {
 public:
  bool Prepare(os::Size from, os::Size to);
  void Run(const Surface& source, Surface& destination);

 private:
  os::Size from_, to_;
  Owned<SwsContext> scaler_;
  Owned<AVFrame> input_, output_;
};

Owned<AVFrame> NewPlanes(os::Size size) {
  Owned<AVFrame> frame = NewFrame();
  // The format only serves as a layout of three full-size planes of bytes. Blue, green and red lie
  // where Y, U and V would, and since both sides of the scaler use the same format, no colours are
  // converted.
  frame->format = AV_PIX_FMT_YUV444P;
  frame->width = size.width;
  frame->height = size.height;
  // A null frame makes Prepare report failure.
  return av_frame_get_buffer(frame.get(), 0) < 0 ? nullptr : std::move(frame);
}

// The restrict marks promise that the rows do not overlap, which lets the loop handle many dots at
// once. A caller must keep that promise.
VECTOR_CODE void Split(const uint8_t* __restrict dots, int width, uint8_t* __restrict blue,
                       uint8_t* __restrict green, uint8_t* __restrict red) {
  for (int x = 0; x < width; ++x) {
    blue[x] = dots[3 * x];
    green[x] = dots[3 * x + 1];
    red[x] = dots[3 * x + 2];
  }
}

VECTOR_CODE void Join(uint8_t* __restrict dots, int width, const uint8_t* blue,
                      const uint8_t* green, const uint8_t* red) {
  for (int x = 0; x < width; ++x) {
    dots[3 * x] = blue[x];
    dots[3 * x + 1] = green[x];
    dots[3 * x + 2] = red[x];
  }
}

bool PlaneScaler::Prepare(os::Size from, os::Size to) {
  // A scaler that could not be made stays null, so the next call tries again even at the same
  // sizes.
  if (!scaler_ || from != from_ || to != to_) {
    SilenceLibraries();
    from_ = from;
    to_ = to;
    scaler_.reset(sws_getContext(from.width, from.height, AV_PIX_FMT_YUV444P, to.width, to.height,
                                 AV_PIX_FMT_YUV444P, kAccurateScaling, nullptr, nullptr, nullptr));
    input_ = NewPlanes(from);
    output_ = NewPlanes(to);
  }
  return scaler_ && input_ && output_;
}

// The surfaces must have the sizes last given to Prepare, since the loops run by those and not by
// the surfaces.
void PlaneScaler::Run(const Surface& source, Surface& destination) {
  for (int y = 0; y < from_.height; ++y) {
    Split(source.Row(y), from_.width, PlaneRow(*input_, 0, y), PlaneRow(*input_, 1, y),
          PlaneRow(*input_, 2, y));
  }
  // The whole picture is passed as one slice, from row 0 to its full height.
  sws_scale(scaler_.get(), input_->data, input_->linesize, 0, from_.height, output_->data,
            output_->linesize);
  for (int y = 0; y < to_.height; ++y) {
    Join(destination.Row(y), to_.width, PlaneRow(*output_, 0, y), PlaneRow(*output_, 1, y),
         PlaneRow(*output_, 2, y));
  }
}

}  // namespace

HRESULT Stretch(const Surface& source, Surface& destination) {
  // Frame after frame comes in the same size, and setting up costs as much as scaling.
  thread_local PlaneScaler scaler;
  if (!scaler.Prepare(source.size(), destination.size())) return E_FAIL;
  scaler.Run(source, destination);
  return S_OK;
}

}  // namespace media
