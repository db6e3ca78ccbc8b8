/*
 * Builds small MPEG-1 video and Layer II sound streams in memory, feeds them to the two source
 * classes and the muxer, and checks the results by byte and by stamp. UnitsOf runs one source
 * alone over a stream and returns its index of pictures or frames. Muxed drives a whole run from
 * input files to a finished output, checks what must hold for every input and hands the bytes to
 * the test. Stamps count a 90 kHz clock on which display number 0 of the first GOP stands at 30000
 * and a picture at 29.97 Hz lasts 3003 ticks.
 */
#include "stream_tool/stream/video_cd_muxer.h"

#include <gmock/gmock.h>

#include "tests/stream_tool/stream/packets.h"
#include "tests/support/sandbox.h"

namespace stream_tool {
namespace {

using enum PictureType;
using testing::ElementsAre;
using testing::FieldsAre;

// 44100 Hz at 224 kbit/s; every other frame is padded.
Bytes AudioFrames(int count) {
  // A frame of 1152 samples takes 1152 * 224000 / 8 / 44100 = 731.4 bytes. So frames of 4 + 727 =
  // 731 and 732 bytes take turns, 1463 a pair, and bit 0x02 of the third byte marks the longer
  // one.
  std::vector<Bytes> frames;
  for (int i = 0; i < count; ++i) {
    frames.push_back({0xFF, 0xFD, static_cast<uint8_t>(i % 2 ? 0xB2 : 0xB0), 0});
    frames.push_back(Bytes(727 + i % 2, 0xFF));
  }
  return Joined(frames);
}

// Pictures come in decode order, I0 P3 B1 B2. Each GOP starts with 20 bytes of sequence and GOP
// headers, so it takes 20 + 4 * picture_size bytes.
Bytes Gops(int count, size_t picture_size) {
  return Joined(std::vector(
      count, Joined({SequenceHeader(352, 240), GopHeader(), Picture(0, Intra, picture_size),
                     Picture(3, Predicted, picture_size), Picture(1, Bidirectional, picture_size),
                     Picture(2, Bidirectional, picture_size)})));
}

// The first GOP of a stream cut inside its GOPs, whose B-pictures lead: I2 B0 B1 P5 B3 B4. Where it
// is not closed, B0 and B1 lack the picture that they are predicted from.
Bytes CutGop(bool closed, size_t picture_size) {
  Bytes gop = GopHeader();
  // This bit is closed_gop, which follows 4 bytes of start code and 25 bits of time code.
  if (!closed) gop[7] &= ~0x40;
  return Joined({SequenceHeader(352, 240), gop, Picture(2, Intra, picture_size),
                 Picture(0, Bidirectional, picture_size), Picture(1, Bidirectional, picture_size),
                 Picture(5, Predicted, picture_size), Picture(3, Bidirectional, picture_size),
                 Picture(4, Bidirectional, picture_size)});
}

template <class Source>
std::deque<UnitEntry> UnitsOf(const Bytes& stream) {
  os::File file = FileWith("stream", stream);
  Source source(file);
  // Stops at the end or at the first nonzero result, so a source that fails yields only the units
  // found so far.
  for (bool ended = false; !ended && !source.ReadStep(ended);) {
  }
  return source.units();
}

// Whatever the input, even junk, each elementary stream must come back byte for byte out of its
// packets, and there must be two system headers, one for each stream.
Bytes Muxed(const Bytes& video, const Bytes& audio,
            VideoCdVariant variant = VideoCdVariant::Type1) {
  os::File video_file = FileWith("in.mpv", video), audio_file = FileWith("in.mpa", audio);
  os::File output = FileWith("out.mpg", {});
  CVideoCdMuxer muxer(variant, video_file, audio_file, output);
  Progress progress;
  // The bound turns a muxer that never ends into a failed check of `progress`, not a hung test.
  for (int step = 0; step < 2000 && !progress.ended; ++step) EXPECT_EQ(muxer.Step(progress), 0);
  EXPECT_THAT(progress, FieldsAre(100, true));
  EXPECT_EQ(muxer.Finish(), 0);

  Bytes stream = test::ReadBytes(test::TempPath("out.mpg"));
  EXPECT_TRUE(PayloadOf(stream, kVideoStream) == video);
  EXPECT_TRUE(PayloadOf(stream, kAudioStream) == audio);
  EXPECT_EQ(OffsetsOf(stream, kSystemHeader).size(), 2);
  return stream;
}

// The range must lie within the bytes, since the iterators are not checked.
Bytes Slice(const Bytes& bytes, size_t at, size_t size) {
  return {bytes.begin() + at, bytes.begin() + at + size};
}

TEST(UnitIndex, StampsPicturesByDisplayAndDecodeOrder) {
  // The second picture's header straddles two blocks.
  constexpr int64_t kSize = 16361;
  const auto units = UnitsOf<CMpegVideoSource>(Gops(2, kSize));
  ASSERT_EQ(units.size(), 8);
  // The second picture starts at 20 + 16361 = 16381, three bytes before 16384. Picture 0 is
  // decoded one period before it is shown, at 30000 - 3003 = 26997, and P3 is shown at 30000 + 3 *
  // 3003 = 39009.
  EXPECT_EQ(units[0], (UnitEntry{20, 20 + kSize, 30000, 26997}));
  EXPECT_EQ(units[1], (UnitEntry{20 + kSize, 20 + 2 * kSize, 39009, 30000}));
  // A B-picture is decoded when it is shown and so has no DTS. This unit runs on over the 20
  // header bytes of the next GOP, up to the start of the next unit.
  EXPECT_EQ(units[3], (UnitEntry{20 + 3 * kSize, 40 + 4 * kSize, 36006, {}}));
  EXPECT_EQ(units[4], (UnitEntry{40 + 4 * kSize, 40 + 5 * kSize, 42012, 39009}));
  EXPECT_EQ(units[7].end, 40 + 8 * kSize);
  EXPECT_THAT(UnitsOf<CMpegVideoSource>(SequenceHeader(16, 16)), testing::IsEmpty());
}

TEST(UnitIndex, StampsPicturesAtTheSequencesPictureRate) {
  // The periods are 3003, 3600, 3753.75 and 1800 ticks; the PTS lie three and four periods after
  // 30000, the first DTS one before. At 23.976 the offsets lose their fractions: 30000 + 11261 =
  // 41261 and 30000 - 3753 = 26247.
  const struct {
    uint8_t rate_code;
    int64_t first_dts, second_pts, fifth_pts;  // of I0 P3 B1 B2 I0
  } cases[] = {
      {4, 26997, 39009, 42012},  // 29.97
      {3, 26400, 40800, 44400},  // 25
      {1, 26247, 41261, 45015},  // 23.976, whose period is no whole number of ticks
      {6, 28200, 35400, 37200},  // 50
      {0, 26997, 39009, 42012},  // forbidden, and so taken for NTSC
  };
  for (const auto& [rate_code, first_dts, second_pts, fifth_pts] : cases) {
    Bytes video = Gops(2, 100);
    // Byte 7 holds the aspect ratio in its high four bits and the picture rate in its low four.
    // Each GOP repeats the header, so both copies are patched.
    for (const size_t at : OffsetsOf(video, kSequenceHeader)) video[at + 7] = 0x10 | rate_code;
    const auto units = UnitsOf<CMpegVideoSource>(video);
    ASSERT_EQ(units.size(), 8);
    EXPECT_EQ(units[0].dts, first_dts) << int(rate_code);
    EXPECT_EQ(units[1].pts, second_pts) << int(rate_code);
    EXPECT_EQ(units[4].pts, fifth_pts) << int(rate_code);
  }
}

TEST(UnitIndex, FindsAudioFramesPastHeadersWithoutALength) {
  // All four headers have a sync word but give no length: bit rate index 0 (free format), index 15
  // (forbidden), the reserved sampling rate and the reserved layer.
  Bytes junk = {0xFF, 0xFD, 0x00, 0, 0xFF, 0xFD, 0xF0, 0, 0xFF, 0xFD, 0xBC, 0, 0xFF, 0xF9, 0xB0, 0};
  // The first real header then starts two bytes before 16384.
  junk.resize(16382);
  const auto units = UnitsOf<CMpegAudioSource>(Joined({junk, AudioFrames(50), {0}}));
  ASSERT_EQ(units.size(), 50);
  EXPECT_EQ(units[1], (UnitEntry{16382 + 731, 16382 + 1463, 32351, {}}));
  // The 49 frames before this one last exactly 115200 ticks, while 49 rounded periods of 2351
  // would add up to 115199. The lone zero byte at the end counts with the last frame.
  EXPECT_EQ(units[49], (UnitEntry{16382 + 25 * 1463 - 732, 16382 + 25 * 1463 + 1, 145200, {}}));
}

TEST(VideoCdMuxer, WritesExactPacksInBothVariants) {
  for (const auto& [variant, audio_pack] :
       {std::pair{VideoCdVariant::Type1, 2304u}, {VideoCdVariant::Type2, 2324u}}) {
    const Bytes stream = Muxed(Gops(10, 3000), AudioFrames(50), variant);
    // A 12-byte pack header with SCR 0, a 15-byte system header and padding: 27 + 6 + 0x8F3 =
    // 2324. The rate field holds 3528 units of 50 bytes, 176400 bytes a second. The video buffer
    // is 46 * 1024 = 47104 bytes.
    EXPECT_THAT(
        Slice(stream, 0, 35),
        ElementsAre(0, 0, 1, 0xBA, 0x21, 0, 1, 0, 1, 0x80, 0x1B, 0x91,                        //
                    0, 0, 1, 0xBB, 0, 9, 0x80, 0x1B, 0x91, 0x03, 0xE1, 0xFF, 0xE0, 0xE0, 46,  //
                    0, 0, 1, 0xBE, 0x08, 0xF3, 0x0F, 0xFF));
    // The audio buffer is 32 * 128 = 4096 bytes. Padding ends at 27 + 6 + 0x8DF = 2304 in both
    // variants; a Type2 pack is 2324 long, so 20 more bytes follow.
    EXPECT_THAT(Slice(stream, 2324 + 21, 12),
                ElementsAre(0x07, 0xE0, 0xFF, 0xC0, 0xC0, 32, 0, 0, 1, 0xBE, 0x08, 0xDF));
    // The last pack is a pack header, padding and the end code: 12 + 6 + 0x8FE + 4 = 2324.
    EXPECT_THAT(Slice(stream, stream.size() - 2312, 7),
                ElementsAre(0, 0, 1, 0xBE, 0x08, 0xFE, 0x0F));
    EXPECT_THAT(Slice(stream, stream.size() - 5, 5), ElementsAre(0xFF, 0, 0, 1, 0xB9));

    size_t at = 0;
    for (int64_t scr = 0; at < stream.size();) {
      ASSERT_THAT(Slice(stream, at, 4), ElementsAre(0, 0, 1, 0xBA)) << at;
      ASSERT_EQ(TimeAt(stream, at + 4), scr);
      // The stream id stands at byte 15, after the pack header and 00 00 01. The second pack has a
      // system header there, so it is known by its offset.
      const size_t size = at == 2324 || stream[at + 15] == kAudioStream ? audio_pack : 2324;
      // At 176400 bytes a second the packs take 1185.7 and 1175.5 ticks; the fraction is dropped
      // for each pack, not carried over.
      scr += size == 2324 ? 1185 : 1175;
      at += size;
    }
    EXPECT_EQ(at, stream.size());

    const std::vector<FoundPacket> packets = PacketsOf(stream);
    const auto summary = [&](int i) {
      const FoundPacket& p = packets[i];
      return std::tuple(p.id, p.payload_offset - p.offset, p.pts.value_or(0), p.dts.value_or(0));
    };
    // The payload follows 6 bytes of start code and length, 2 of buffer size and 5 for each stamp:
    // 13 with a PTS, 18 with a DTS too.
    EXPECT_THAT(summary(0), FieldsAre(kAudioStream, 13, 30000, 0));
    EXPECT_THAT(summary(1), FieldsAre(kVideoStream, 18, 30000, 26997));
    // The stamps belong to a picture that starts in the packet: the second picture starts at 3020,
    // past the first packet's 2294 bytes.
    EXPECT_THAT(summary(2), FieldsAre(kVideoStream, 18, 39009, 30000));
    EXPECT_THAT(summary(3), FieldsAre(kVideoStream, 17, 33003, 0));
    EXPECT_THAT(summary(5), FieldsAre(kVideoStream, 18, 0, 0));
  }
}

// The sound begins with the first picture that a decoder shows, and the pictures keep their stamps.
TEST(VideoCdMuxer, BeginsTheSoundWithTheFirstPictureShown) {
  const Bytes audio = AudioFrames(50);
  const auto frames = UnitsOf<CMpegAudioSource>(audio);
  const struct {
    Bytes video;
    int64_t first_shown;
  } cases[] = {
      {Gops(10, 3000), 30000},
      {Joined({CutGop(false, 3000), Gops(9, 3000)}), 36006},
      {Joined({CutGop(true, 3000), Gops(9, 3000)}), 30000},
  };
  for (const auto& [video, first_shown] : cases) {
    SCOPED_TRACE(first_shown);
    const Bytes stream = Muxed(video, audio);
    const std::vector<FoundPacket> packets = PacketsOf(stream);
    const auto first_video = std::ranges::find(packets, kVideoStream, &FoundPacket::id);
    ASSERT_NE(first_video, packets.end());
    const UnitEntry first_picture = UnitsOf<CMpegVideoSource>(video).front();
    EXPECT_EQ(first_video->pts, first_picture.pts);
    EXPECT_EQ(first_video->dts, first_picture.dts);

    std::vector<int64_t> sound_stamps;
    for (const FoundPacket& packet : packets) {
      if (packet.id == kAudioStream && packet.pts) sound_stamps.push_back(*packet.pts);
    }
    std::vector<int64_t> frame_stamps;
    // UnitsOf stamps the first frame 30000, so this moves the sound to the first picture shown. In
    // the open GOP that is I2, at 30000 + 2 * 3003 = 36006.
    for (const UnitEntry& frame : frames) frame_stamps.push_back(frame.pts - 30000 + first_shown);
    ASSERT_GE(sound_stamps.size(), 5);
    EXPECT_EQ(sound_stamps[0], first_shown);
    // A packet has at most one PTS but room for several frames, so some frames' stamps do not
    // appear.
    EXPECT_THAT(sound_stamps, testing::IsSubsetOf(frame_stamps));
  }
}

TEST(VideoCdMuxer, KeepsTheDecodersBuffersBetweenEmptyAndFull) {
  const Bytes audio = AudioFrames(76);
  // The sound of a stream cut in a GOP that is not closed begins two pictures later.
  for (const auto& [video, sound_delay] :
       {std::pair{Gops(15, 4000), 0}, {Joined({CutGop(false, 4000), Gops(14, 4000)}), 6006}}) {
    const Bytes stream = Muxed(video, audio);
    auto frames = UnitsOf<CMpegAudioSource>(audio);
    for (UnitEntry& frame : frames) frame.pts += sound_delay;
    for (const auto& [id, units, room] :
         {std::tuple{kVideoStream, UnitsOf<CMpegVideoSource>(video), 47104},
          {kAudioStream, frames, 4096}}) {
      int64_t sent = 0;
      for (const FoundPacket& packet : PacketsOf(stream)) {
        if (packet.id != id) continue;
        // The SCR starts 4 bytes into the 12-byte pack header, 8 bytes before the packet.
        const int64_t scr = TimeAt(stream, packet.offset - 8);
        int64_t decoded = 0;
        // Models a decoder that takes each unit whole at its decode time: `decoded` is the end of
        // the last unit due before this pack arrives.
        for (const UnitEntry& unit : units) decoded = unit.DecodeTime() < scr ? unit.end : decoded;
        EXPECT_GE(sent, decoded) << sound_delay;
        sent += std::ssize(packet.payload);
        EXPECT_LE(sent - decoded, room + 1) << sound_delay;
      }
    }
  }
}

TEST(VideoCdMuxer, FillsTheLastPacketWithStuffingOrPadding) {
  for (const size_t missing : {0, 1, 7, 8, 2000}) {
    // One packet carries 2324 - 12 - 18 = 2294 bytes. A gap of up to 7 bytes goes into the packet
    // header; a larger one takes a padding packet, the fourth beside those of the first two packs
    // and the last.
    const Bytes stream = Muxed(Picture(0, Intra, 2294 - missing), {});
    const FoundPacket packet = PacketsOf(stream).at(0);
    EXPECT_EQ(packet.payload_offset - packet.offset, 18 + (missing < 8 ? missing : 0));
    EXPECT_EQ(OffsetsOf(stream, kPaddingStream).size(), missing < 8 ? 3 : 4);
    EXPECT_EQ(stream.size(), 3 * 2324 + 2304);
  }
}

TEST(VideoCdMuxer, AlwaysEnds) {
  // In turn: pictures larger than the video buffer, bytes without start codes or sync words, sound
  // alone, and nothing at all.
  Muxed(Gops(1, 100000), AudioFrames(10));
  Muxed(Bytes(100000, 7), Bytes(20000, 7));
  Muxed({}, AudioFrames(10));
  EXPECT_EQ(Muxed({}, {}).size(), 2 * 2324 + 2304);
}

}  // namespace
}  // namespace stream_tool
