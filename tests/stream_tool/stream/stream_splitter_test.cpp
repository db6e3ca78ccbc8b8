#include "stream_tool/stream/stream_splitter.h"
#include "stream_tool/stream/first_picture.h"

#include <gmock/gmock.h>

#include <cstdio>
#include <filesystem>
#include <span>
#include <sstream>

#include "stream_tool/stream/stream_probe.h"
#include "tests/stream_tool/stream/packets.h"
#include "tests/support/command.h"
#include "tests/support/program_streams/program_streams.h"
#include "tests/support/sandbox.h"

namespace stream_tool {
namespace {

using enum StreamKind;
using test::Recording;
using testing::ElementsAre;

struct Material {
  Bytes video, audio;
};

Material Split(const Bytes& stream, bool fill_gaps = true, const StreamStart& start = {}) {
  os::File input = FileWith("in.mpg", stream), video = FileWith("out.mpv", {});
  CStreamSplitter splitter(input, video, fill_gaps, start);
  Material material;
  Progress progress;
  for (ByteView audio; !progress.ended && !splitter.Step(progress, audio);) {
    std::ranges::copy(audio, std::back_inserter(material.audio));
  }
  EXPECT_EQ(progress.percent, 100);
  EXPECT_EQ(splitter.Finish(), 0);
  material.video = test::ReadBytes(test::TempPath("out.mpv"));
  return material;
}

Bytes CopiedByFfmpeg(const std::string& path, const std::string& options) {
  const std::string out =
      test::OutputOf("ffmpeg -v error -i " + test::Quoted(path) + options + " -");
  return {out.begin(), out.end()};
}

size_t PicturesIn(const Bytes& video) { return OffsetsOf(video, kPictureStart).size(); }

// A GOP of three pictures in one packet.
Bytes GopPacket(StreamKind kind, int64_t pts, const Bytes& gop_header = GopHeader()) {
  return Packet(kind, kVideoStream,
                Joined({SequenceHeader(352, 240), gop_header, Picture(0), Picture(1), Picture(2)}),
                pts);
}

// The stamps of a recording from its second GOP on are `gap` pictures late.
Bytes WithGap(Bytes stream, int gap) {
  const size_t second_gop = OffsetsOf(stream, kSequenceHeader).at(1);
  for (const FoundPacket& packet : PacketsOf(stream)) {
    if (packet.pts && packet.payload_offset >= second_gop) {
      SetTimeAt(stream, packet.pts_offset, *packet.pts + gap * kPicturePeriod);
    }
  }
  return stream;
}

// How a film's pictures are shown at 29.97 pictures a second: each for three fields or two in
// turn, in a sequence that is then no longer progressive; or in a progressive sequence, each for
// two frames or one.
enum class Pulldown { Fields, Frames };

// Marks the pictures of an MPEG-2 video so.
void FlagPulldown(Bytes& video, Pulldown pulldown) {
  struct Shown {
    int top_field_first, repeat_first_field;
  };
  constexpr Shown kFields[] = {{1, 1}, {0, 0}, {0, 1}, {1, 0}}, kFrames[] = {{0, 1}, {0, 0}};
  const auto pattern = pulldown == Pulldown::Fields ? std::span<const Shown>(kFields)
                                                    : std::span<const Shown>(kFrames);
  int64_t pictures = 0, before_gop = 0, shown = 0;
  for (size_t at = 0; at + 9 <= video.size(); ++at) {
    if (video[at] != 0 || video[at + 1] != 0 || video[at + 2] != 1) continue;
    uint8_t* header = &video[at];
    if (header[3] == kSequenceHeader) header[7] = (header[7] & 0xF0) | 4;
    if (header[3] == kGopStart) before_gop = pictures;
    if (header[3] == kPictureStart) shown = before_gop + TemporalReference({header, 6}), ++pictures;
    if (pulldown == Pulldown::Fields && header[3] == kExtensionStart && header[4] >> 4 == 1) {
      header[5] &= ~0x08;  // progressive_sequence
    }
    if (header[3] == kExtensionStart && header[4] >> 4 == 8) {
      const auto [top_field_first, repeat_first_field] = pattern[shown % pattern.size()];
      header[7] = (header[7] & ~0x82) | top_field_first << 7 | repeat_first_field << 1;
      header[8] |= 0x80;  // progressive_frame
    }
  }
}

// 240 pictures of film in a DVD's program stream, stamped by ffmpeg 4504 and 3003 ticks apart, or
// 6006 and 3003.
std::string FilmStream(int b_pictures, Pulldown pulldown) {
  const std::string encode = "ffmpeg -v error -y -f lavfi -i testsrc2=s=352x480:r=" +
                             std::string(pulldown == Pulldown::Fields ? "24000" : "30000") +
                             "/1001 -frames:v 240 -c:v mpeg2video -g 12 -bf " +
                             std::to_string(b_pictures) + " -b:v 1000k -threads 1 -f mpeg2video ";
  const std::string mux = "ffmpeg -v error -y -fflags +genpts -i \"$in\" -c:v copy -f vob ";
  const std::string recipe = encode + "pulldown " + std::to_string(int(pulldown)) + mux;
  return test::CachedFixture("film.mpg", recipe, [&](const std::string& path) {
    const std::string coded = path + ".m2v";
    test::OutputOf(encode + test::Quoted(coded));
    Bytes video = test::ReadBytes(coded);
    FlagPulldown(video, pulldown);
    test::WriteBytes(coded, video);
    test::OutputOf("in=" + test::Quoted(coded) + "; " + mux + test::Quoted(path));
  });
}

// The last split's video must decode to so many pictures, with no macroblock left out.
void ExpectDecodes(size_t pictures) {
  const test::CommandResult result = test::RunCommand(
      "ffmpeg -v info -nostats -err_detect explode -f mpegvideo -i " + test::TempPath("out.mpv") +
      " -fps_mode passthrough -s 16x16 -pix_fmt gray -f rawvideo -");
  EXPECT_EQ(result.out.size(), pictures * 256);
  EXPECT_THAT(result.err, Not(testing::ContainsRegex("concealing|damaged|mismatch|skipped MB")));
}

// In the last split's video each picture begins with the other field than its predecessor ended
// with, and all are whole frames, as film is.
void ExpectFilmFields() {
  std::istringstream frames(test::OutputOf(
      "ffprobe -v error -f mpegvideo -show_entries frame=interlaced_frame,top_field_first,"
      "repeat_pict -of csv=p=0 " +
      test::TempPath("out.mpv")));
  std::optional<bool> next_top_first;
  int checked = 0;
  for (std::string line; std::getline(frames, line);) {
    int interlaced = 0, top_first = 0, repeat = 0;
    if (std::sscanf(line.c_str(), "%d,%d,%d", &interlaced, &top_first, &repeat) != 3) continue;
    EXPECT_EQ(interlaced, 0) << checked;
    if (next_top_first) {
      EXPECT_EQ(top_first, *next_top_first) << checked;
    }
    next_top_first = top_first != repeat;
    ++checked;
  }
  EXPECT_GT(checked, 200);
}

StreamKind KindOf(const std::string& path, StreamStart* start = nullptr) {
  os::File file;
  EXPECT_EQ(file.Open(path, os::File::Mode::Read), 0);
  StreamKind kind = Mpeg1;
  CStreamProbe probe(file);
  EXPECT_EQ(probe.Probe(kind), 0);
  if (start) *start = probe.start();
  return kind;
}

// The stream with the length of its first system header damaged.
Bytes WithDamagedSystemHeader(Bytes stream, int length = 0xFFFF) {
  const size_t header = OffsetsOf(stream, kSystemHeader).at(0);
  stream[header + 4] = static_cast<uint8_t>(length >> 8);
  stream[header + 5] = static_cast<uint8_t>(length);
  return stream;
}

TEST(StreamProbe, TellsTheKindByTheFirstPacketThatThePacksLeadTo) {
  const auto kind_of = [](const Bytes& stream) {
    return KindOf(test::WriteBytes(test::TempPath("in.mpg"), stream));
  };
  const Bytes mpeg1_pack = PackHeader(Mpeg1), mpeg2_pack = PackHeader(Mpeg2);
  const Bytes video = Packet(Mpeg2, kVideoStream, {}), audio = Packet(Mpeg1, kAudioStream, {});
  const std::pair<Bytes, StreamKind> cases[] = {
      {{}, Unknown},
      {Joined({Bytes(40000, 0), mpeg1_pack, Packet(Mpeg1, 0xE1, {1}), mpeg1_pack, audio}), Mpeg1},
      {Joined({PackHeader(Mpeg2, 3), {0, 0, 1, 0xB9}, mpeg2_pack, video}), Mpeg2},
      // A stream cut anywhere: what stands before its first pack header is passed over.
      {Joined({Bytes{9}, mpeg2_pack, video}), Mpeg2},
      {Joined({audio, Bytes{1, 0, 0, 1, 0xBA, 0}, mpeg1_pack, video}), Mpeg2},
      // No pack header leads to these packets, or the packs break off before them.
      {Joined({SequenceHeader(16, 16), Picture(0), video}), Unknown},
      {Joined({mpeg2_pack, Bytes{0, 9}, video}), Unknown},
      {Joined({mpeg1_pack, SequenceHeader(16, 16), audio}), Unknown},
      {Joined({mpeg1_pack, Packet(Mpeg1, kPaddingStream, {}), Bytes(24, 0xFF), video}), Unknown},
      // The packet has to lead on to the next pack, or to the end of the file.
      {Joined({mpeg2_pack, video, Bytes{0x47, 0x40, 0x11, 0x10}, mpeg2_pack}), Unknown},
      {Joined({mpeg2_pack, video, Bytes(3, 0), mpeg2_pack, video, Bytes(2, 0)}), Mpeg2},
  };
  for (const auto& [stream, kind] : cases) EXPECT_EQ(kind_of(stream), kind) << stream.size();
  // Padding carries the packet across the pieces in which the file is read.
  for (size_t offset = 16376; offset <= 16385; ++offset) {
    const Bytes padding = Packet(Mpeg1, kPaddingStream, Bytes(offset - 2 * 14 - 7, 0xFF));
    EXPECT_EQ(kind_of(Joined({mpeg2_pack, padding, mpeg2_pack, video})), Mpeg2) << offset;
  }

  for (const Recording recording :
       {Recording::FfmpegVcd, Recording::FfmpegDvd, Recording::MplexVcd, Recording::MplexDvd}) {
    const bool vcd = recording == Recording::FfmpegVcd || recording == Recording::MplexVcd;
    EXPECT_EQ(KindOf(test::ProgramStream(recording)), vcd ? Mpeg1 : Mpeg2);
  }
}

// Where a damaged length breaks the packs, they go on at the next pack header.
TEST(StreamProbe, SearchesOnPastADamagedLength) {
  const Bytes mpeg1_pack = PackHeader(Mpeg1);
  Bytes damaged = Packet(Mpeg1, kPaddingStream, Bytes(10, 0xFF));
  damaged[4] = damaged[5] = 0xFF;
  std::vector<Bytes> pieces = {mpeg1_pack, damaged};
  for (int pack = 0; pack < 40; ++pack) {
    pieces.push_back(mpeg1_pack);
    pieces.push_back(Packet(Mpeg1, kPaddingStream, Bytes(2000, 0xFF)));
  }
  pieces.push_back(mpeg1_pack);
  pieces.push_back(Packet(Mpeg1, kAudioStream, {}));
  StreamStart start;
  EXPECT_EQ(KindOf(test::WriteBytes(test::TempPath("in.mpg"), Joined(pieces)), &start), Mpeg1);
  EXPECT_EQ(start.first_pack, 0);

  const Bytes vcd = test::ReadBytes(test::DiscStream("ntsc-vcd", 20));
  EXPECT_EQ(KindOf(test::WriteBytes(test::TempPath("in.mpg"), WithDamagedSystemHeader(vcd))),
            Mpeg1);
}

TEST(StreamProbe, RefusesOtherFilesThatHoldThePacketsStartCodes) {
  using test::OtherMovie;
  for (const OtherMovie movie : {OtherMovie::DvAvi, OtherMovie::H264Avi, OtherMovie::Mp4,
                                 OtherMovie::TransportStream, OtherMovie::Ogg}) {
    const std::string path = test::MovieFile(movie);
    if (movie != OtherMovie::Ogg) {
      EXPECT_NE(test::ReadText(path).find(std::string("\0\0\1\xE0", 4)), std::string::npos)
          << int(movie);
    }
    EXPECT_EQ(KindOf(path), Unknown) << int(movie);
  }
  // Its packs are whole program streams' packs, but for the transport packets' headers in them.
  for (const char* target : {"ntsc-vcd", "ntsc-dvd"}) {
    EXPECT_EQ(KindOf(test::CarriedInTransportStream(test::DiscStream(target, 20))), Unknown)
        << target;
  }
}

TEST(StreamProbe, PassesOverTheSectorFrameOnlyInAVideoCdTrack) {
  const std::string track = test::VideoCdTrack(test::DiscStream("ntsc-vcd", 4));
  EXPECT_EQ(KindOf(track), Mpeg1);
  // In a file of another form the frame breaks the packs.
  Bytes other = test::ReadBytes(track);
  std::ranges::copy(std::string("AVI "), other.begin() + 8);
  EXPECT_EQ(KindOf(test::WriteBytes(test::TempPath("other.dat"), other)), Unknown);
}

// The offsets of a program stream's system headers and packets, walked by their lengths.
std::vector<size_t> ItemsOf(const Bytes& stream) {
  std::vector<size_t> items;
  for (size_t at = 0; at + 6 <= stream.size();) {
    if (stream[at] != 0 || stream[at + 1] != 0 || stream[at + 2] != 1 || stream[at + 3] < 0xBA) {
      ++at;
    } else if (stream[at + 3] == kPackStart) {
      at += stream[at + 4] >> 6 == 1 ? 14 + (stream[at + 13] & 7) : 12;
    } else {
      items.push_back(at);
      at += 6 + (stream[at + 4] << 8 | stream[at + 5]);
    }
  }
  return items;
}

// Every packet that a cut leaves whole becomes material, the video from its first sequence header
// on: those behind the first pack header, and those in front of it that lead up to it.
TEST(StreamProbe, TakesAStreamCutAtAnyByte) {
  const std::pair<std::string, StreamKind> streams[] = {
      {test::DiscStream("ntsc-dvd", 4), Mpeg2},
      {test::MuxedStream("vob", 4), Mpeg2},
      {test::MuxedStream("mpeg", 4), Mpeg1},
  };
  for (const auto& [path, kind] : streams) {
    const Bytes stream = test::ReadBytes(path);
    const std::vector<size_t> packs = OffsetsOf(stream, kPackStart), items = ItemsOf(stream);
    ASSERT_GT(stream.size(), 500000);
    for (const size_t cut : {size_t{1}, size_t{17}, size_t{100}, size_t{2049}, stream.size() / 2}) {
      SCOPED_TRACE(path + " cut " + std::to_string(cut));
      const Bytes rest(stream.begin() + cut, stream.end());
      StreamStart start;
      EXPECT_EQ(KindOf(test::WriteBytes(test::TempPath("cut.mpg"), rest), &start), kind);
      const size_t first_pack = *std::ranges::lower_bound(packs, cut);
      const size_t first_whole = std::min(*std::ranges::lower_bound(items, cut), first_pack);
      EXPECT_EQ(start.first_pack, first_pack - cut);
      EXPECT_EQ(start.begin(), first_whole - cut);
      Material whole;
      for (const FoundPacket& packet : PacketsOf(stream)) {
        Bytes& material = packet.id == kVideoStream ? whole.video : whole.audio;
        if (packet.offset >= first_whole) {
          std::ranges::copy(packet.payload, std::back_inserter(material));
        }
      }
      whole.video.erase(whole.video.begin(),
                        whole.video.begin() + OffsetsOf(whole.video, kSequenceHeader).at(0));
      if (kind == Mpeg1) {
        for (const size_t header : OffsetsOf(whole.video, kSequenceHeader)) {
          whole.video[header + 7] = 0xC0 | (whole.video[header + 7] & 0x0F);
        }
      }
      const Material material = Split(rest, true, start);
      EXPECT_TRUE(material.video == whole.video);
      EXPECT_TRUE(material.audio == whole.audio);
    }
  }
}

// The whole packets in front of the first pack header are taken where each one's length leads to
// the next, and the last one's to the header; what stands in front of them is not.
TEST(StreamProbe, TakesThePacketsThatLeadUpToTheFirstPack) {
  const Bytes pack = PackHeader(Mpeg2), video = Packet(Mpeg2, kVideoStream, {1, 2, 3});
  // Longer than a piece of the file that the probe reads at once.
  const Bytes audio = Packet(Mpeg2, kAudioStream, Bytes(30000, 7));
  Bytes too_long = video;
  too_long[5] += 2;
  const std::pair<Bytes, size_t> cases[] = {
      {Joined({video, audio, pack, video}), video.size() + audio.size()},
      {Joined({Bytes{0, 0, 1, 0xE0, 0, 9, 9}, audio, pack, video}), audio.size()},
      {Joined({Bytes(5, 9), video, pack, video}), video.size()},
      {Joined({pack, video}), 0},
      // A byte between them, or a length that runs into the pack header, breaks the lead.
      {Joined({video, Bytes{0}, pack, video}), 0},
      {Joined({video, Bytes{0}, audio, pack, video}), audio.size()},
      {Joined({too_long, pack, video}), 0},
      {Joined({video, too_long, pack, video}), 0},
  };
  for (const auto& [stream, lead_in] : cases) {
    StreamStart start;
    EXPECT_EQ(KindOf(test::WriteBytes(test::TempPath("in.mpg"), stream), &start), Mpeg2);
    EXPECT_EQ(start.lead_in, lead_in) << stream.size();
    EXPECT_EQ(start.first_pack, stream.size() - pack.size() - video.size());
  }
}

TEST(StreamSplitter, TakesOutWhatFfmpegCopiesApartFromTheAspect) {
  for (const Recording recording :
       {Recording::FfmpegVcd, Recording::FfmpegDvd, Recording::MplexVcd, Recording::MplexDvd}) {
    const std::string path = test::ProgramStream(recording);
    Bytes video = CopiedByFfmpeg(path, " -map 0:v -c copy -f rawvideo");
    if (recording == Recording::FfmpegVcd || recording == Recording::MplexVcd) {
      for (const size_t header : OffsetsOf(video, kSequenceHeader)) video[header + 7] = 0xC4;
    }
    const Material material = Split(test::ReadBytes(path));
    EXPECT_EQ(PicturesIn(material.video), 120);
    EXPECT_TRUE(material.video == video) << int(recording);
    EXPECT_TRUE(material.audio == CopiedByFfmpeg(path, " -map 0:a -c copy -f mp2"))
        << int(recording);
  }
}

TEST(StreamSplitter, FillsAGapInARealStreamWithPicturesThatDecode) {
  for (const Recording recording :
       {Recording::FfmpegVcd, Recording::FfmpegDvd, Recording::MplexVcd, Recording::MplexDvd}) {
    for (const int gap : {1, 4}) {
      const Bytes stream = WithGap(test::ReadBytes(test::ProgramStream(recording)), gap);
      EXPECT_EQ(PicturesIn(Split(stream, false).video), 120);
      EXPECT_EQ(PicturesIn(Split(stream).video), 120 + gap);
      ExpectDecodes(120 + gap);
    }
  }
}

TEST(StreamSplitter, MeasuresFilmByTheFieldsItsPicturesAreShownFor) {
  const std::pair<int, Pulldown> cases[] = {
      {0, Pulldown::Fields}, {2, Pulldown::Fields}, {2, Pulldown::Frames}};
  for (const auto& [b_pictures, pulldown] : cases) {
    SCOPED_TRACE(testing::Message() << b_pictures << " B-pictures, pulldown " << int(pulldown));
    const Bytes film = test::ReadBytes(FilmStream(b_pictures, pulldown));
    EXPECT_EQ(PicturesIn(Split(film).video), 240);
    for (const int gap : {1, 3}) {
      EXPECT_EQ(PicturesIn(Split(WithGap(film, gap)).video), 240 + gap);
      ExpectDecodes(240 + gap);
      if (pulldown == Pulldown::Fields) ExpectFilmFields();
    }
  }
}

TEST(StreamSplitter, InsertsWholePicturesAtAnySize) {
  const std::pair<std::string, std::string> cases[] = {
      {"mpeg1video", "160x120"},
      {"mpeg1video", "352x240"},
      {"mpeg1video", "16x16"},
      {"mpeg1video", "560x16"},
      {"mpeg2video -flags +ildct", "160x120"},
      {"mpeg2video -flags +ildct", "16x48"},
      {"mpeg2video -flags +ildct", "1920x1400"},
      {"mpeg2video", "160x120"},
  };
  for (const auto& [codec, size] : cases) {
    SCOPED_TRACE(codec + " " + size);
    const StreamKind kind = codec == "mpeg1video" ? Mpeg1 : Mpeg2;
    const std::string text =
        test::OutputOf("ffmpeg -v error -f lavfi -i color=gray:r=30000/1001:s=" + size +
                       " -frames:v 2 -c:v " + codec + " -f rawvideo -");
    const Bytes gop(text.begin(), text.end());
    std::vector<Bytes> packets(3);
    for (int i = 0; i < 3; ++i) packets[i] = Packet(kind, kVideoStream, gop, i * 3 * 3003);
    Split(Joined(packets));
    ExpectDecodes(8);
  }
}

TEST(FirstPicture, IsTheFirstShownThatHasItsReference) {
  using enum PictureType;
  struct Coded {
    int temporal_reference;
    PictureType type;
    std::optional<int64_t> pts;
  };
  const struct {
    bool closed;
    std::vector<Coded> pictures;
    std::optional<int64_t> pts;
  } cases[] = {
      // The B-pictures of an open GOP lack the picture before the I-picture.
      {false, {{2, Intra, 90000}, {0, Bidirectional, {}}, {1, Bidirectional, {}}}, 90000},
      {true, {{2, Intra, 90000}, {0, Bidirectional, {}}, {1, Bidirectional, {}}}, 90000 - 6006},
      {false, {{0, Intra, {}}, {3, Predicted, 9009}, {1, Bidirectional, {}}}, 0},
      {true, {{1, Intra, {}}, {0, Bidirectional, 3003}, {3, Predicted, {}}}, 3003},
      // What comes before the first I- or P-picture has nothing to be predicted from.
      {true, {{0, Bidirectional, 0}, {2, Intra, {}}, {1, Bidirectional, {}}}, 3003},
      {true, {{0, Intra, {}}, {1, Predicted, {}}}, std::nullopt},
      // Field pictures: a frame's second field has its first's temporal reference, and is no
      // second picture.
      {true,
       {{2, Intra, 90000},
        {2, Predicted, {}},
        {0, Bidirectional, {}},
        {0, Bidirectional, {}},
        {1, Bidirectional, {}},
        {1, Bidirectional, {}},
        {5, Predicted, {}}},
       90000 - 6006},
      {true,
       {{2, Intra, {}},
        {2, Intra, 91501},
        {0, Bidirectional, {}},
        {0, Bidirectional, {}},
        {5, Predicted, {}}},
       90000 - 6006},
      {false, {{2, Intra, 90000}, {2, Predicted, {}}, {0, Bidirectional, {}}}, 90000},
  };
  for (const auto& [closed, pictures, pts] : cases) {
    SCOPED_TRACE(testing::Message() << closed << " " << pictures.size());
    FirstPicture first;
    first.OnSequenceHeader(SequenceHeader(352, 240));
    first.OnUnit({});
    Bytes gop = GopHeader();
    if (!closed) gop[7] &= ~0x40;
    first.OnGop(gop);
    for (const auto& [temporal_reference, type, stamp] : pictures) {
      first.OnUnit(stamp);
      first.OnPicture(Picture(temporal_reference, type));
    }
    first.OnEnd();
    EXPECT_TRUE(first.decided());
    EXPECT_EQ(first.pts(), pts);
    EXPECT_EQ(first.half_picture(), 1501);
  }
}

// Where no picture of the first GOP carries a stamp, the first stamped picture of a later one tells
// its time, counted back in display order: a GOP's pictures follow all of the one before.
TEST(FirstPicture, CountsBackFromALaterGopWhereTheFirstHasNoStamp) {
  using enum PictureType;
  // A picture by its temporal reference, type and stamp; "S" a sequence header, "G" and "g" a
  // closed and an open GOP, "E" the sequence's end.
  struct Item {
    std::string header;
    int temporal_reference = 0;
    PictureType type = Predicted;
    std::optional<int64_t> pts;
  };
  const Item S{"S", 0, Predicted, {}}, G{"G", 0, Predicted, {}}, g{"g", 0, Predicted, {}},
      E{"E", 0, Predicted, {}};
  const auto P = [](int temporal_reference, PictureType type, std::optional<int64_t> pts = {}) {
    return Item{"P", temporal_reference, type, pts};
  };
  const struct {
    std::vector<Item> items;
    std::optional<int64_t> pts;
  } cases[] = {
      {{S, G, P(0, Intra), P(1, Predicted), P(2, Predicted), S, G, P(0, Intra, 90000)},
       90000 - 3 * kPicturePeriod},
      // An open GOP shows its I-picture first; its B-pictures in front are the GOP's own.
      {{S, g, P(2, Intra), P(0, Bidirectional), P(1, Bidirectional), P(5, Predicted),
        P(3, Bidirectional), P(4, Bidirectional), S, g, P(2, Intra, 90000)},
       90000 - 6 * kPicturePeriod},
      {{S, G, P(2, Intra), P(0, Bidirectional), P(1, Bidirectional), G, P(2, Intra),
        P(0, Bidirectional, 90000)},
       90000 - 3 * kPicturePeriod},
      {{S, G, P(0, Intra), P(1, Predicted), P(2, Predicted), G, P(0, Intra), P(1, Predicted), S, G,
        P(0, Intra), P(1, Predicted, 90000)},
       90000 - 6 * kPicturePeriod},
      // Field pictures: a stamp on the second field is a field later than its frame's.
      {{S, G, P(0, Intra), P(0, Predicted), P(1, Predicted), P(1, Predicted), G, P(0, Intra),
        P(0, Predicted, 90000 + 1501)},
       90000 - 2 * kPicturePeriod},
      // A sequence header without a GOP header does not begin the temporal references again.
      {{S, G, P(0, Intra), P(1, Predicted), P(2, Predicted), S, P(3, Predicted, 90000)},
       90000 - 3 * kPicturePeriod},
      {{S, G, P(0, Intra), P(1, Predicted), E, S, G, P(0, Intra, 90000)}, std::nullopt},
  };
  for (const auto& [items, pts] : cases) {
    SCOPED_TRACE(testing::Message() << items.size() << " " << pts.value_or(-1));
    FirstPicture first;
    for (const auto& [header, temporal_reference, type, stamp] : items) {
      EXPECT_FALSE(first.decided());
      if (header == "S") first.OnSequenceHeader(SequenceHeader(352, 240));
      if (header == "E") first.OnEnd();
      if (header == "G" || header == "g") {
        Bytes gop = GopHeader();
        if (header == "g") gop[7] &= ~0x40;
        first.OnUnit({});
        first.OnGop(gop);
      }
      if (header == "P") {
        first.OnUnit(stamp);
        first.OnPicture(Picture(temporal_reference, type));
      }
      if (first.decided()) break;
    }
    first.OnEnd();
    EXPECT_TRUE(first.decided());
    EXPECT_EQ(first.pts(), pts);
  }
}

// A stream cut so that its first sequence header lies behind a picture that is left out: the stamp
// of that packet is the left-out picture's, and gives the first picture kept no time.
TEST(StreamSplitter, GivesNoPictureTheStampOfOneLeftOut) {
  using enum PictureType;
  const Bytes tail(40, 0x77);
  constexpr int64_t kShown = 900900;  // the first shown picture kept, a B-picture
  for (const StreamKind kind : {Mpeg1, Mpeg2}) {
    const auto gop = [&](std::vector<Bytes> front, int64_t pts) {
      front.insert(front.end(), {SequenceHeader(352, 240), GopHeader(), Picture(2, Intra)});
      return Packet(kind, kVideoStream, Joined(front), pts);
    };
    const auto rest_of_gop = [&](int64_t gop_shown) {
      return Joined(
          {Packet(kind, kVideoStream,
                  Joined({Picture(0, Bidirectional), Picture(1, Bidirectional)}), gop_shown),
           Packet(kind, kVideoStream,
                  Joined({Picture(5, Predicted), Picture(3, Bidirectional),
                          Picture(4, Bidirectional)}),
                  gop_shown + 5 * kPicturePeriod)});
    };
    // The picture shown last of the GOP before.
    const Bytes stream = Joined(
        {gop({tail, Picture(5, Bidirectional)}, kShown - kPicturePeriod), rest_of_gop(kShown),
         gop({}, kShown + 8 * kPicturePeriod), rest_of_gop(kShown + 6 * kPicturePeriod),
         gop({}, kShown + 14 * kPicturePeriod), rest_of_gop(kShown + 12 * kPicturePeriod)});
    os::File input = FileWith("in.mpg", stream), video = FileWith("out.mpv", {});
    CStreamSplitter splitter(input, video, true);
    Progress progress;
    for (ByteView audio; !progress.ended && !splitter.Step(progress, audio);) {
    }
    ASSERT_EQ(splitter.Finish(), 0);
    const FirstPicture& first = *splitter.starts().picture;
    EXPECT_TRUE(first.decided());
    EXPECT_EQ(first.pts(), kShown) << int(kind);
    EXPECT_EQ(PicturesIn(test::ReadBytes(test::TempPath("out.mpv"))), 18) << int(kind);
  }
}

TEST(StreamSplitter, WritesTheRepeatPictureBitForBit) {
  // Nine escapes and the code for 32 lead to macroblock 329.
  EXPECT_THAT(
      BuildRepeatPicture(Mpeg1, {352, 240}, 15).Bytes(),
      ElementsAre(0, 0, 1, 0, 0x03, 0xD7, 0xFF, 0xFA, 0, 0, 0, 1, 1, 0x0B, 0xEA, 0x80, 0x40, 0x08,
                  0x01, 0x00, 0x20, 0x04, 0x00, 0x80, 0x10, 0x02, 0x00, 0x40, 0x19, 0xF5, 0x40));
}

TEST(StreamSplitter, PaysGapsBackOnePictureToAGop) {
  const struct {
    std::vector<int64_t> gaps;  // in front of the second GOP, the third, ...
    size_t inserted;
  } cases[] = {
      {{0, 700, -700, 0}, 0}, {{3003}, 1},         {{1502, 1501}, 1},  {{30030, 0, 0}, 3},
      {{6006, 0, 0, 0}, 2},   {{-3003, 3003}, 0},  {{-3003, 4505}, 1}, {{90001, 0}, 0},
      {{-90001, 3003}, 1},    {{6006, 100000}, 1},
  };
  for (const auto& [gaps, inserted] : cases) {
    int64_t pts = 200000;
    std::vector<Bytes> packets = {GopPacket(Mpeg2, pts)};
    for (const int64_t gap : gaps) packets.push_back(GopPacket(Mpeg2, pts += 3 * 3003 + gap));
    EXPECT_EQ(PicturesIn(Split(Joined(packets)).video), 3 * packets.size() + inserted)
        << testing::PrintToString(gaps);
  }
}

// A GOP too long to hold back for its measure gets no picture in front; what it lacks goes in front
// of the next one.
TEST(StreamSplitter, HoldsBackLittleOfAnOpenGopAndInsertsOnlyWhatIsMissing) {
  constexpr size_t kLongerThanAHold = 9 << 20;
  const Bytes slices = {0, 0, 1, 1, 0x77, 0x77};
  for (const int gap : {0, 1}) {
    const Bytes long_gop =
        Joined({GopHeader(), Picture(2, PictureType::Intra, kLongerThanAHold), slices,
                Picture(0, PictureType::Bidirectional), Picture(1, PictureType::Bidirectional)});
    std::vector<Bytes> packets = {
        Packet(Mpeg2, kVideoStream,
               Joined({SequenceHeader(352, 240), GopHeader(), Picture(0), Picture(1)}), 0)};
    constexpr size_t kPayloadBytes = 60000;
    for (size_t at = 0; at < long_gop.size(); at += kPayloadBytes) {
      const Bytes payload(long_gop.begin() + at,
                          long_gop.begin() + std::min(at + kPayloadBytes, long_gop.size()));
      const auto pts = at == 0 ? std::optional<int64_t>((4 + gap) * 3003) : std::nullopt;
      packets.push_back(Packet(Mpeg2, kVideoStream, payload, pts));
    }
    packets.push_back(GopPacket(Mpeg2, (5 + gap) * 3003));

    const Bytes video = Split(Joined(packets)).video;
    std::vector<size_t> starts = OffsetsOf(video, kGopStart), lengths;
    starts.push_back(video.size());
    for (size_t i = 1; i < starts.size(); ++i) {
      lengths.push_back(PicturesIn({video.begin() + starts[i - 1], video.begin() + starts[i]}));
    }
    EXPECT_THAT(lengths, ElementsAre(2, 3 + gap, 3)) << gap;
  }
}

TEST(StreamSplitter, CountsPicturesAndRewritesHeadersAcrossPackets) {
  // The GOP in the middle arrives a byte to a packet, so it is counted but never examined.
  const Bytes last_of_minute = GopHeader(0, 59, 29);
  std::vector<Bytes> packets = {GopPacket(Mpeg1, 0), GopPacket(Mpeg1, 4 * 3003, last_of_minute)};
  for (const uint8_t byte :
       Joined({SequenceHeader(352, 240), GopHeader(), Picture(0), Picture(1)})) {
    packets.push_back(Packet(Mpeg1, kVideoStream, {byte}));
  }
  packets.push_back(GopPacket(Mpeg1, 9 * 3003));
  packets.push_back(GopPacket(Mpeg1, 900000));

  const Bytes video = Split(Joined(packets)).video;
  EXPECT_EQ(PicturesIn(video), 14 + 1);
  std::vector<Bytes> gop_headers;
  for (const size_t at : OffsetsOf(video, kGopStart))
    gop_headers.emplace_back(&video[at], &video[at + 8]);
  EXPECT_THAT(gop_headers, ElementsAre(GopHeader(), GopHeader(1, 0, 0), GopHeader(0, 0, 1),
                                       GopHeader(0, 0, 1), GopHeader()));
  for (const size_t at : OffsetsOf(video, kSequenceHeader)) EXPECT_EQ(video[at + 7], 0xC4);
}

TEST(StreamSplitter, MeasuresGopsThatBeginInsideAPacket) {
  const Bytes headers = Joined({SequenceHeader(352, 240), GopHeader()}), tail(9, 0x77);
  const auto packet = [](const std::vector<Bytes>& pieces, int64_t shown) {
    return Packet(Mpeg1, kVideoStream, Joined(pieces), shown * 3003);
  };
  const struct {
    Bytes second, third;
    std::vector<size_t> gop_lengths;
  } cases[] = {
      // The stamp is that of the GOP's first picture.
      {packet({Picture(1)}, 1), packet({tail, headers, Picture(0), Picture(1)}, 3), {3, 2, 1}},
      // The stamp is that of the picture before the GOP, so the gap shows later.
      {packet({Picture(1), headers, Picture(0)}, 1), packet({tail, Picture(1)}, 4), {2, 3, 1}},
      // The headers lie in the packet before, and the stamp may be either picture's.
      {packet({Picture(1), headers}, 1), packet({Picture(0), Picture(1)}, 4), {2, 3, 1}},
  };
  for (const auto& [second, third, gop_lengths] : cases) {
    const Bytes video = Split(Joined({packet({headers, Picture(0)}, 0), second, third,
                                      packet({headers, Picture(0)}, 5)}))
                            .video;
    std::vector<size_t> starts = OffsetsOf(video, kSequenceHeader), lengths;
    starts.push_back(video.size());
    for (size_t i = 1; i < starts.size(); ++i) {
      lengths.push_back(PicturesIn({video.begin() + starts[i - 1], video.begin() + starts[i]}));
    }
    EXPECT_EQ(lengths, gop_lengths);
  }
}

TEST(StreamSplitter, TakesASlowerPictureRateForNoGap) {
  Bytes gop = Joined({SequenceHeader(352, 288), GopHeader()});
  gop[7] = 0x13;  // 25 pictures a second
  for (int i = 0; i < 12; ++i) gop = Joined({gop, Picture(i)});
  const Bytes stream =
      Joined({Packet(Mpeg1, kVideoStream, gop, 0), Packet(Mpeg1, kVideoStream, gop, 12 * 3600)});
  EXPECT_EQ(PicturesIn(Split(stream).video), 24);
}

TEST(StreamSplitter, InsertsNothingBehindTheEndOfASequence) {
  const Bytes video =
      Split(Joined({GopPacket(Mpeg1, 0), Packet(Mpeg1, kVideoStream, {0, 0, 1, 0xB7}),
                    GopPacket(Mpeg1, 4 * 3003), GopPacket(Mpeg1, 7 * 3003)}))
          .video;
  EXPECT_EQ(PicturesIn(video), 10);
  EXPECT_EQ(OffsetsOf(video, kSequenceEnd).at(0) + 4, OffsetsOf(video, kSequenceHeader).at(1));
}

TEST(StreamSplitter, WalksPacketsByLengthAndDropsBrokenOnes) {
  Bytes cut_off = Packet(Mpeg1, kVideoStream, {9, 9});
  cut_off.pop_back();
  const Material material = Split(Joined({
      Packet(Mpeg1, kVideoStream, {1, 0, 0, 1}),
      Packet(Mpeg1, kVideoStream, SequenceHeader(720, 480)),
      Packet(Mpeg1, 0xBD, Packet(Mpeg1, kVideoStream, {9})),
      Packet(Mpeg1, 0xC1, {9}),
      {0, 0, 1, 0xE0, 0, 4, 0x80, 0, 2, 9},
      {0, 0, 1, 0xC0, 0, 2, 0xFF, 0xFF},
      {0, 0, 1, 0xC0, 0, 3, 0x31, 9, 9},
      Bytes(40000, 0),
      Packet(Mpeg1, kAudioStream, Bytes(60000, 5), 0),
      cut_off,
  }));
  EXPECT_EQ(material.video, SequenceHeader(720, 480));
  EXPECT_TRUE(material.audio == Bytes(60000, 5));
  EXPECT_THAT(Split({}).video, testing::IsEmpty());
}

// A length of something dropped that does not end where a start code begins is damaged: what
// follows its start code is scanned as if it were not there.
TEST(StreamSplitter, PassesOverNoPacketForADamagedLength) {
  const Bytes pack = PackHeader(Mpeg1);
  const Bytes first =
      Joined({SequenceHeader(720, 480), GopHeader(), Picture(0, PictureType::Intra)});
  const Bytes second = Joined({GopHeader(0, 0, 1), Picture(0, PictureType::Intra)});
  const Bytes first_packet = Packet(Mpeg1, kVideoStream, first),
              second_packet = Packet(Mpeg1, kVideoStream, second);
  const auto with_length = [](Bytes item, int length) {
    item[4] = static_cast<uint8_t>(length >> 8), item[5] = static_cast<uint8_t>(length);
    return item;
  };
  const Bytes system_header = Packet(Mpeg1, kSystemHeader, Bytes(9, 0x80)),
              padding = Packet(Mpeg1, kPaddingStream, Bytes(30, 0xFF));
  const std::vector<Bytes> cases[] = {
      {pack, with_length(system_header, 0xFFFF), first_packet, pack, second_packet},
      {pack, with_length(padding, 10), first_packet, pack, second_packet},
      {pack, with_length(padding, 40), first_packet, pack, second_packet},
      {pack, first_packet, pack, with_length(padding, 0xFFFF), second_packet},
      {pack, first_packet, padding, Bytes(3, 0), pack, second_packet},
      // A length that ends at a start code holds.
      {pack, first_packet, Packet(Mpeg1, kPaddingStream, Packet(Mpeg1, kVideoStream, {9})), pack,
       second_packet},
  };
  for (const std::vector<Bytes>& stream : cases) {
    EXPECT_TRUE(Split(Joined(stream), false).video == Joined({first, second}))
        << Joined(stream).size();
  }

  // Nor does one that happens to end in a video's zero stuffing, in front of a picture.
  const Bytes stuffed = Joined({first, Bytes(64, 0), Picture(1)});
  const Bytes stuffed_packet = Packet(Mpeg1, kVideoStream, stuffed);
  const size_t stuffing_end = padding.size() + stuffed_packet.size() - Picture(1).size();
  const Bytes damaged =
      with_length(padding, static_cast<int>(stuffing_end - 10 - kPacketPrefixBytes));
  EXPECT_TRUE(Split(Joined({pack, damaged, stuffed_packet, pack, second_packet}), false).video ==
              Joined({stuffed, second}));

  // Nor one of a system header or padding that would run over a pack header, though it ends in
  // zero stuffing that runs up to one.
  const Bytes first_stuffed = Joined({first, Bytes(200, 0)});
  const Bytes stuffed_first_packet = Packet(Mpeg1, kVideoStream, first_stuffed),
              zeros_packet = Packet(Mpeg1, kVideoStream, Bytes(200, 0));
  for (const Bytes& item : {system_header, padding}) {
    const size_t into_zeros =
        item.size() + stuffed_first_packet.size() + pack.size() + zeros_packet.size() / 2;
    const Bytes damaged_item = with_length(item, static_cast<int>(into_zeros - kPacketPrefixBytes));
    const Bytes stream =
        Joined({pack, damaged_item, stuffed_first_packet, pack, zeros_packet, pack, second_packet});
    EXPECT_TRUE(Split(stream, false).video == Joined({first_stuffed, Bytes(200, 0), second}))
        << int(item[3]);
  }

  // A VideoCD loses no picture to its system header's, nor one whose video is mostly stuffing.
  const Bytes vcd = test::ReadBytes(test::DiscStream("ntsc-vcd", 20));
  EXPECT_EQ(PicturesIn(Split(WithDamagedSystemHeader(vcd)).video), 600);
  const Bytes plain = test::ReadBytes(test::PlainDiscStream("ntsc-vcd", 20));
  for (const int length : {13224, 30000, 48259, 0xFFFF}) {
    EXPECT_EQ(PicturesIn(Split(WithDamagedSystemHeader(plain, length)).video), 600) << length;
  }
}

TEST(StreamSplitter, PausesInSilenceAndFailsWhenTheInputShrinks) {
  os::File input = FileWith("in.mpg", Bytes(5 << 20)), video = FileWith("out.mpv", {});
  CStreamSplitter splitter(input, video, true);
  Progress progress;
  ByteView audio;
  EXPECT_EQ(splitter.Step(progress, audio), 0);
  EXPECT_FALSE(progress.ended);
  std::filesystem::resize_file(test::TempPath("in.mpg"), 3 << 20);
  EXPECT_EQ(splitter.Step(progress, audio), kReadOrWriteFault);
}

}  // namespace
}  // namespace stream_tool
