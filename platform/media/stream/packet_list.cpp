/*
 * Gathers what the container says about each packet, by one of two routes. ScanPackets reads to
 * the end of the file and fills a picture and a sound list; ListFromAviIndex makes the picture
 * list from index entries alone, and gives nothing when they look incomplete. On both routes
 * count() is the ordinal of the packet being added, so keys and anchors must be stored before
 * `decoded` grows.
 */
#include "platform/media/stream/packet_list.h"

#include <algorithm>

extern "C" {
#include <libavutil/intreadwrite.h>
}

namespace media {
namespace {

std::optional<double> Seconds(int64_t stamp, const AVStream& stream) {
  if (stamp == AV_NOPTS_VALUE) return std::nullopt;
  return static_cast<double>(stamp) * av_q2d(stream.time_base);
}

void AddPacket(const AVPacket& packet, const AVStream& stream, PacketList& list) {
  // Only a position beyond the last anchor's makes a new one, which keeps anchors fit for binary
  // search. Positions 100, 100, 300 give anchors for ordinals 0 and 2; an unknown position of -1
  // gives none.
  if (packet.pos > (list.anchors.empty() ? -1 : list.anchors.back().position)) {
    const int64_t stamp = packet.dts != AV_NOPTS_VALUE ? packet.dts : packet.pts;
    list.anchors.push_back({packet.pos, stamp, packet.size, list.count()});
  }
  list.shown.push_back(Seconds(packet.pts, stream));
  list.decoded.push_back(Seconds(packet.dts, stream));
}

int PaddingSamples(const AVPacket& packet) {
  constexpr size_t kPaddingOffset = 4;
  size_t size = 0;
  const uint8_t* skip = av_packet_get_side_data(&packet, AV_PKT_DATA_SKIP_SAMPLES, &size);
  // Takes the second little-endian number, the samples to drop from the packet's end. Side data
  // shorter than 8 bytes counts as no padding.
  return size >= kPaddingOffset + 4 ? static_cast<int>(AV_RL32(skip + kPaddingOffset)) : 0;
}

double SamplesIn(const AVPacket& packet, AVCodecParameters& codec) {
  constexpr int kDvdPcmHeaderSize = 3;
  const int bits = codec.bits_per_coded_sample * codec.ch_layout.nb_channels;
  // The libraries round this one down, which adds up.
  if (codec.codec_id == AV_CODEC_ID_PCM_DVD && bits > 0)
    return 8.0 * (packet.size - kDvdPcmHeaderSize) / bits;
  return av_get_audio_frame_duration2(&codec, packet.size);
}

// Must follow AddPacket for the same packet, so that count() and `lengths` agree when the entry
// before the last is read.
void AddSoundLength(const AVPacket& packet, const AVStream& stream, PacketList& list) {
  AVCodecParameters* codec = stream.codecpar;
  // For these the libraries only estimate from the bit rate.
  const bool estimated =
      codec->codec_id == AV_CODEC_ID_WMAV1 || codec->codec_id == AV_CODEC_ID_WMAV2;
  const double rate = std::max(codec->sample_rate, 1);
  const double length = SamplesIn(packet, *codec) / rate;
  list.lengths.push_back(estimated ? 0 : length);

  if (length == 0) {
    list.end = Seconds(packet.duration, stream).value_or(0);
    return;
  }
  // Padding can take up more than one packet.
  const double padding = PaddingSamples(packet) / rate;
  // `list.end` still belongs to the packet before, so its length minus that end is the padding
  // found so far. If a 0.02 s packet ends at 0.015 and the next is all padding, the end becomes
  // 0.02 - 0.02 - 0.005 = -0.005, which lies before the last packet's start.
  const double earlier_padding =
      padding > 0 && list.count() > 1 ? std::max(list.lengths.end()[-2] - list.end, 0.0) : 0;
  list.end = length - padding - earlier_padding;
}

}  // namespace

HRESULT ScanPackets(Demuxer& demuxer, PacketList& video, PacketList& audio) {
  const Owned<AVPacket> packet = NewPacket();
  HRESULT result;
  while ((result = demuxer.Read(*packet, kNoStream)) == S_OK) {
    const AVStream& stream = demuxer.stream(packet->stream_index);
    if (stream.index == demuxer.video_stream()) {
      if (packet->flags & AV_PKT_FLAG_KEY) video.keys.push_back(video.count());
      AddPacket(*packet, stream, video);
    } else if (stream.index == demuxer.audio_stream()) {
      AddPacket(*packet, stream, audio);
      AddSoundLength(*packet, stream, audio);
    }
  }
  return Failed(result) ? result : S_OK;
}

std::optional<PacketList> ListFromAviIndex(const Demuxer& demuxer) {
  constexpr int kChunkHeaderSize = 8;
  if (!demuxer.IsFormat({"avi"}) || demuxer.video_stream() == kNoStream) return std::nullopt;
  AVStream& stream = demuxer.stream(demuxer.video_stream());
  PacketList list;
  for (int i = 0; i < avformat_index_get_entries_count(&stream); ++i) {
    const AVIndexEntry& entry = *avformat_index_get_entry(&stream, i);
    // An empty chunk yields no packet and must not use up an ordinal.
    if (entry.size == 0) continue;
    if (entry.pos > demuxer.file_size() - kChunkHeaderSize - entry.size) return std::nullopt;
    // Anchors are matched against packet positions, which lie behind the chunk header.
    const int64_t position = entry.pos + kChunkHeaderSize;
    if (!list.anchors.empty() && position <= list.anchors.back().position) return std::nullopt;
    if (entry.flags & AVINDEX_KEYFRAME) list.keys.push_back(list.count());
    list.anchors.push_back({position, entry.timestamp, 0, list.count()});
    list.shown.emplace_back();
    list.decoded.push_back(Seconds(entry.timestamp, stream));
  }
  // Without a stored index the entries cover only what opening the file has read.
  const int64_t declared = stream.nb_frames > 0 ? stream.nb_frames : stream.duration;
  // Compares the last stamp, not the number of packets, because empty chunks were passed over.
  // With 100 declared, the last stamp must be at least 99.
  if (list.anchors.empty() || declared <= 0 || list.anchors.back().stamp < declared - 1) {
    return std::nullopt;
  }
  return list;
}

}  // namespace media
