/*
 * Opens a file, decodes its video stream from the start until one picture comes out, and converts
 * that picture, turned upright, into a new surface. Any step that fails gives null.
 */
#include "platform/media/stream/first_frame.h"

#include "platform/media/stream/demuxer.h"
#include "platform/media/stream/rgb_converter.h"
#include "platform/media/stream/rotation.h"

namespace media {
namespace {

// A file that was cut out of a longer one begins with packets that give no picture.
constexpr int kMostPackets = 1000;

Owned<AVFrame> DecodeFirst(Demuxer& demuxer, AVCodecContext& decoder) {
  const Owned<AVPacket> packet = NewPacket();
  Owned<AVFrame> frame = NewFrame();
  for (int i = 0; i < kMostPackets && demuxer.Read(*packet, demuxer.video_stream()) == S_OK; ++i) {
    // The result is not looked at: after a packet that the decoder refuses, the loop simply tries
    // the next.
    avcodec_send_packet(&decoder, packet.get());
    av_packet_unref(packet.get());
    if (avcodec_receive_frame(&decoder, frame.get()) == 0) return frame;
  }
  // A null packet drains the decoder. One that holds pictures back for reordering may give its
  // first only now, as in a file of a single picture.
  avcodec_send_packet(&decoder, nullptr);
  if (avcodec_receive_frame(&decoder, frame.get()) != 0) return nullptr;
  return frame;
}

}  // namespace

std::unique_ptr<Surface> DecodeFirstFrame(const std::string& path) {
  Demuxer demuxer;
  if (Failed(demuxer.Open(path)) || demuxer.video_stream() == kNoStream) return nullptr;
  const Owned<AVCodecContext> decoder = demuxer.OpenDecoder(demuxer.video_stream());
  const Owned<AVFrame> frame = decoder ? DecodeFirst(demuxer, *decoder) : nullptr;
  if (!frame) return nullptr;
  const int quarter_turns = QuarterTurnsOf(demuxer.stream(demuxer.video_stream()));
  const os::Size size = TurnedSize({frame->width, frame->height}, quarter_turns);
  std::unique_ptr<Surface> surface = Surface::Create(size.width, size.height);
  if (!surface || !RgbConverter(quarter_turns).Convert(*frame, *surface)) return nullptr;
  return surface;
}

}  // namespace media
