/*
 * Checks the media reader against clips whose pictures carry their own frame numbers and whose
 * sound clicks every ten frames, so a wrong picture or a shifted sound shows up as a wrong number
 * or time. Two helpers do most of the work: one reads the pictures forward, backward and shuffled,
 * the other seeks around the sound and measures how far off the next click is. The tests feed them
 * clips of various containers, codecs, rates and lengths, some of them cut, joined or with frames
 * dropped. The rest open readers themselves to look at damaged files, refused paths, colours,
 * rotation and the probes.
 */
#include "engine/media/media_stream_reader.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <random>

#include "engine/media/first_picture.h"
#include "platform/media/thread_start.h"
#include "tests/support/clips/clips.h"
#include "tests/support/command.h"
#include "tests/support/files.h"
#include "tests/support/sandbox.h"

namespace engine {
namespace {

using media::kFramePeriod;
using media::kSecond;
using media::Time;
using test::ClipKind;
using test::Counting;
using test::NumberedClip;

constexpr int kFrames = 60;
constexpr WAVEFORMATEX kStereo48 = os::PcmFormat(48000);

// Gives -2 for the end of the stream as well as for a failure, so a comparison with a frame number
// fails in both cases.
int NextNumber(CMediaStreamReader& reader) {
  const media::Surface* surface = nullptr;
  return reader.NextVideoSample(surface) == S_OK ? test::FrameNumberOf(*surface) : -2;
}

// Reads to the end or to a failure, and gives that result.
HRESULT ReadNumbers(CMediaStreamReader& reader, std::vector<int>& numbers) {
  const media::Surface* surface = nullptr;
  HRESULT result;
  while ((result = reader.NextVideoSample(surface)) == S_OK)
    numbers.push_back(test::FrameNumberOf(*surface));
  return result;
}

// Here samples counts stereo pairs of 4 bytes, while ReadAudio reports bytes: 5000 pairs fill
// 10000 values with left and right in turn. The result code is dropped, so an end or a failure
// shows only as a shorter vector.
std::vector<int16_t> ReadSound(CMediaStreamReader& reader, size_t samples) {
  std::vector<int16_t> sound(2 * samples);
  size_t count = 0;
  reader.ReadAudio({reinterpret_cast<uint8_t*>(sound.data()), 4 * samples}, count);
  sound.resize(count / 2);
  return sound;
}

// Entry i of expected is the number that must show during the i-th period, so a held picture
// appears there as a repeated number. A failed ASSERT leaves only this helper, and the calling
// test goes on.
void ExpectFramesInAnyOrder(const std::string& path, const std::vector<int>& expected,
                            Time period = kFramePeriod) {
  CMediaStreamReader reader;
  ASSERT_EQ(reader.OpenVideo(path), S_OK);
  int32_t count = 0;
  reader.GetFrameCount(count);
  EXPECT_EQ(count, std::ssize(expected));
  std::vector<int> forward;
  EXPECT_EQ(ReadNumbers(reader, forward), MS_S_ENDOFSTREAM);
  ASSERT_EQ(forward, expected);

  std::vector<int> order = Counting(count);
  std::ranges::reverse(order);
  // The first pass goes from the last frame to the first, the second in a shuffled order whose
  // fixed seed repeats it from run to run.
  for (int pass = 0; pass < 2; ++pass) {
    for (const int frame : order) {
      // Aims at the middle of a frame, yet the sample times must be those of the whole frame: with
      // a period of 400'000, frame 3 is sought at 1'400'000 and must span 1'200'000 to 1'600'000.
      reader.Seek(frame * period + period / 2);
      ASSERT_EQ(NextNumber(reader), expected[frame]) << "pass " << pass;
      Time start = 0, end = 0;
      reader.GetSampleTimes(start, end);
      ASSERT_EQ(std::pair(start, end), std::pair(frame * period, (frame + 1) * period));
    }
    std::shuffle(order.begin(), order.end(), std::mt19937(1));
  }
}

// Seeks to frames in a scattered order and measures the time to the next click. Clicks are
// expected at first_click and every ten frames after it, and tolerance is in seconds.
void ExpectClicksAfterAnySeek(const std::string& path, double tolerance,
                              int first_click = test::kFirstClickFrame, int frames = kFrames) {
  CMediaStreamReader reader;
  ASSERT_EQ(reader.OpenAudio(path, &kStereo48), S_OK);
  for (int step = 0; step < frames; ++step) {
    // As 37 is prime, the steps visit each frame once unless frames is a multiple of 37.
    const int frame = step * 37 % frames;
    // Finds the next click at or after frame: with first_click 5 and frame 37 the distance is (5 -
    // 7 + 10) % 10 = 8, so the click is on frame 45, 8 * 1001 / 30000 = 0.267 s on.
    const int click = frame + (first_click - frame % 10 + 10) % 10;
    // A seek right onto a click could cut into its start, and a click past the last frame does not
    // exist, so neither is measured.
    if (click == frame || click >= frames) continue;
    reader.Seek(frame * kFramePeriod);
    // 20000 pairs last 0.417 s, more than the 0.3 s of the nine frames that can lie before the
    // next click.
    const std::vector<double> clicks = test::ClickTimes(ReadSound(reader, 20000), 48000);
    ASSERT_FALSE(clicks.empty()) << frame;
    ASSERT_NEAR(clicks[0], (click - frame) * 1001 / 30000.0, tolerance) << frame;
    Time start = 0, end = 0;
    reader.GetAudioSampleTimes(start, end);
    ASSERT_NEAR(start, frame * kFramePeriod, kSecond / 48000.0);
  }
}

class EveryKind : public testing::TestWithParam<ClipKind> {};
INSTANTIATE_TEST_SUITE_P(Reader, EveryKind, testing::ValuesIn(test::kVideoClipKinds),
                         testing::PrintToStringParamName());

TEST_P(EveryKind, GivesTheRightFrameInAnyOrder) {
  ExpectFramesInAnyOrder(NumberedClip({GetParam()}), Counting(kFrames));
}

// A damaged file may fail to open or give few pictures, but it must not crash the reader or let
// messages out on stderr.
TEST_P(EveryKind, SurvivesDamage) {
  const test::Bytes whole = test::ReadBytes(NumberedClip({GetParam()}));
  std::mt19937 random(2);
  testing::internal::CaptureStderr();
  for (int round = 0; round < 4; ++round) {
    test::Bytes bytes = whole;
    // Round 0 only halves the file, as its count of overwritten bytes is 0. Rounds 1 and 3 keep
    // the length and overwrite bytes, and round 2 does both, keeping 1/22 of the file.
    if (round % 2 == 0) bytes.resize(bytes.size() / (2 + 10 * round));
    for (size_t i = 0; i < bytes.size() * round / 500; ++i)
      bytes[random() % bytes.size()] = random();
    const std::string path = test::WriteBytes(test::TempPath("bad" + std::to_string(round)), bytes);
    CMediaStreamReader reader;
    std::vector<int> numbers;
    if (reader.OpenVideo(path) == S_OK) ReadNumbers(reader, numbers);
    // The half that is left has intact data, so if it gives pictures they must be the right ones,
    // and fewer than in the whole clip.
    if (round == 0 && numbers.size() > 4) {
      EXPECT_LT(numbers.size(), kFrames);
      EXPECT_EQ(numbers[3], 3);
    }
    // Runs even when the open failed, since seeking and reading must then be harmless too.
    reader.Seek(20 * kFramePeriod);
    NextNumber(reader);
    if (reader.OpenAudio(path, &kStereo48) == S_OK) ReadSound(reader, 200'000);
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(Reader, ClicksStayOnTheirFramesAfterAnySeek) {
  for (const ClipKind kind : {ClipKind::DvAvi, ClipKind::LongGopAvi, ClipKind::VideoCd,
                              ClipKind::Dvd, ClipKind::Mp4, ClipKind::Wav, ClipKind::Mp3}) {
    SCOPED_TRACE(test::NameOf(kind));
    ExpectClicksAfterAnySeek(NumberedClip({kind}), 0.0005);
  }
  // The offset makes the time stamps start about 5000 s in, but the reader's times must still
  // count from the start of the clip.
  ExpectClicksAfterAnySeek(
      NumberedClip({.kind = ClipKind::Dvd, .options = "-c:a ac3 -output_ts_offset 5000"}), 0.0005);
  ExpectClicksAfterAnySeek(NumberedClip({ClipKind::Asf}), 0.005);
}

// AVI and WAV have no field for the encoder's lead-in, so the reader takes it off MPEG sound.
TEST(Reader, ClicksInRiffFilesWithMpegSoundStayOnTheirFrames) {
  for (const std::string options :
       {"-c:a mp2 -b:a 192k", "-c:a mp2 -ar 32000 -b:a 192k", "-c:a libmp3lame -b:a 128k",
        "-c:a libmp3lame -ar 48000 -b:a 160k", "-c:a libmp3lame -ac 1 -b:a 64k"}) {
    SCOPED_TRACE(options);
    ExpectClicksAfterAnySeek(NumberedClip({.options = options}), 0.002);
  }
  ExpectClicksAfterAnySeek(NumberedClip({.options = "-bf 0 -c:a mp2 -b:a 192k"}), 0.002);
  ExpectClicksAfterAnySeek(NumberedClip({.kind = ClipKind::Wav, .options = "-c:a mp2 -b:a 192k"}),
                           0.002);
  // This writer makes room for the 25 ms by starting the picture a frame late, and the lead-in is
  // not taken off twice.
  ExpectClicksAfterAnySeek(NumberedClip({.options = "-bf 0 -c:a libmp3lame -b:a 128k"}), 0.01);
}

TEST(Reader, SoundAfterASeekIsTheSameAsInOneRun) {
  const std::string tone = "-f lavfi -i sine=997:r=44100:d=2 ";
  for (const std::string& path :
       {test::MadeByFfmpeg("tone.wav", tone), test::MadeByFfmpeg("tone.mp3", tone + "-q:a 5"),
        test::MadeByFfmpeg("tone.mpg", tone)}) {
    CMediaStreamReader reader;
    ASSERT_EQ(reader.OpenAudio(path, &kStereo48), S_OK);
    const std::vector<int16_t> whole = ReadSound(reader, 200'000);
    // Two seconds at 48000 are 96000 pairs, and asking for 200'000 reads to the end. In the mpg
    // the sound comes in whole MPEG frames of 1152 samples, which are about 1254 at 48000, hence
    // the allowance.
    EXPECT_NEAR(whole.size() / 2.0, 96000, path.ends_with("mpg") ? 1300 : 0) << path;
    // Mono comes out of both sides at its own level.
    EXPECT_NEAR(std::ranges::max(whole), 4096, 300) << path;
    // The division rounds down: sample 60'001 becomes time 12'500'208, which is 60'000.998
    // samples. The reader therefore has to round to the nearest sample; taking the whole part
    // would start one too early. Near its zero crossings this tone changes by over 500 from one
    // sample to the next, so a difference of 2 leaves no room for such a slip.
    for (const int sample : {60'001, 7, 31'234}) {
      reader.Seek(sample * kSecond / 48000);
      const std::vector<int16_t> part = ReadSound(reader, 5000);
      ASSERT_EQ(part.size(), 10000);
      for (int i = 0; i < 10000; ++i)
        ASSERT_NEAR(part[i], whole[2 * sample + i], 2) << path << sample;
    }
  }
}

TEST(Reader, StartsAStreamCutOutOfALongerOneAtItsFirstWholePicture) {
  const test::Bytes whole =
      test::ReadBytes(NumberedClip({.kind = ClipKind::VideoCd, .frames = 90}));
  // Drops the first 40 packs of 2324 bytes, so the file starts on a pack boundary but in the
  // middle of the video stream.
  const std::string path =
      test::WriteBytes(test::TempPath("cut.mpg"), std::span(whole).subspan(40 * 2324));
  CMediaStreamReader reader;
  ASSERT_EQ(reader.OpenVideo(path), S_OK);
  const int first = NextNumber(reader);
  ASSERT_GT(first, 0);
  ExpectFramesInAnyOrder(path, Counting(90 - first, first));
  // Clicks lie on numbers ending in 5, and frame 0 of the cut file shows number first. If first
  // were 12, the next click would be on 15, which is frame (105 - 12) % 10 = 3.
  ExpectClicksAfterAnySeek(path, 0.002, (105 - first) % 10, 90 - first);
}

TEST(Reader, ReadsOnWhereTheClockStartsAnew) {
  // The second clip is numbered from 60, so the joined file must read as one run of 120. As 60 is
  // a multiple of ten, the clicks keep their rhythm across the joint.
  const std::string path =
      test::WriteText(test::TempPath("joined.mpg"),
                      test::ReadText(NumberedClip({ClipKind::VideoCd})) +
                          test::ReadText(NumberedClip({ClipKind::VideoCd, kFrames, kFrames})));
  ExpectFramesInAnyOrder(path, Counting(2 * kFrames));
  ExpectClicksAfterAnySeek(path, 0.002, test::kFirstClickFrame, 2 * kFrames);
}

TEST(Reader, HoldsThePictureThroughDroppedFrames) {
  std::vector<int> expected = Counting(kFrames);
  std::fill_n(&expected[20], 5, 19);
  // Passthrough keeps ffmpeg from filling the gap with copies, so frames 20 to 24 are truly absent
  // and the reader itself has to show 19 in their place, with the count still at 60.
  const std::string drop = " -vf 'select=not(between(n\\,20\\,24))' -fps_mode passthrough";
  ExpectFramesInAnyOrder(NumberedClip({.options = "-bf 0" + drop}), expected);
  ExpectFramesInAnyOrder(NumberedClip({.kind = ClipKind::Asf, .options = drop}), expected);
  ExpectFramesInAnyOrder(NumberedClip({.kind = ClipKind::VideoCd, .options = "-bf 0" + drop}),
                         expected);
}

TEST(Reader, ReadsOtherSizesRatesAndLengths) {
  // Rows of 175 pixels in bgr24 take 525 bytes, not a multiple of four, so a mistake in row
  // padding would garble the picture. The period is 10'000'000 / 25 = 400'000.
  ExpectFramesInAnyOrder(
      NumberedClip(
          {.frames = 20, .rate = "25", .options = "-s 175x99 -c:v rawvideo -pix_fmt bgr24"}),
      Counting(20), 400'000);
  // 10'000'000 / 15 is rounded to 666'667, and frame times must be exact multiples of that rounded
  // period.
  ExpectFramesInAnyOrder(
      NumberedClip({.frames = 20, .rate = "15", .options = "-s 174x98 -c:v mjpeg -bf 0"}),
      Counting(20), 666'667);
  ExpectFramesInAnyOrder(NumberedClip({.kind = ClipKind::Mp4, .options = "-c:v libx264"}),
                         Counting(kFrames));
  for (const ClipKind kind : {ClipKind::LongGopAvi, ClipKind::VideoCd, ClipKind::Asf}) {
    ExpectFramesInAnyOrder(NumberedClip({kind, 1, 7}), {7});
  }
}

// A long run of frames is decoded ahead on a thread of its own, when the system has one to give.
TEST(Reader, ReadsOnWithoutAThreadToSpare) {
  CMediaStreamReader reader;
  ASSERT_EQ(reader.OpenVideo(NumberedClip({})), S_OK);
  // Set after the open, so it is the reading that has to do without a thread. The setting belongs
  // to no reader, so it is put back before the checks and does not reach later tests.
  media::FailThreadStartsAfter(0);
  std::vector<int> numbers;
  const HRESULT result = ReadNumbers(reader, numbers);
  media::FailThreadStartsAfter(-1);
  EXPECT_EQ(result, MS_S_ENDOFSTREAM);
  EXPECT_EQ(numbers, Counting(kFrames));
}

TEST(Reader, FindsTheLastFramesWhereTheFileEndsOnAnOpenGroup) {
  // The huge threshold keeps the encoder from starting a new group at a change of scene. Pictures
  // at the head of an open group also need the group before it, which makes the last ones easy to
  // lose.
  ExpectFramesInAnyOrder(
      NumberedClip({.kind = ClipKind::Mpv, .frames = 25, .options = "-sc_threshold 1000000000"}),
      Counting(25));
}

TEST(Reader, AnAviThatWaitsForItsSoundDoesNotDoubleItsFirstFrame) {
  ExpectFramesInAnyOrder(NumberedClip({.options = "-bf 0 -c:a libmp3lame"}), Counting(kFrames));
}

TEST(Reader, ConcealsADamagedFrame) {
  test::Bytes bytes = test::ReadBytes(NumberedClip({ClipKind::DvAvi}));
  // A DV frame at this rate takes 120'000 bytes, so the damage starts near frame 30 and is over
  // well before 35. Each DV frame is coded on its own, so from 35 on the numbers must be right
  // again, and no frame may be missing from the count.
  std::fill_n(&bytes[bytes.size() / 2], 130'000, 0x55);
  CMediaStreamReader reader;
  ASSERT_EQ(reader.OpenVideo(test::WriteBytes(test::TempPath("hurt.avi"), bytes)), S_OK);
  std::vector<int> numbers;
  EXPECT_EQ(ReadNumbers(reader, numbers), MS_S_ENDOFSTREAM);
  ASSERT_EQ(numbers.size(), kFrames);
  EXPECT_EQ(std::vector(numbers.begin() + 35, numbers.end()), Counting(25, 35));
}

TEST(Reader, AFileThatFailsUnderTheReaderIsAnErrorAndNotAnEnd) {
  const std::string path =
      test::WriteBytes(test::TempPath("a.avi"), test::ReadBytes(NumberedClip({ClipKind::DvAvi})));
  CMediaStreamReader video, audio;
  ASSERT_EQ(video.OpenVideo(path), S_OK);
  ASSERT_EQ(audio.OpenAudio(path, nullptr), S_OK);
  // Both readers are open by now, so they still expect the full length when they reach the cut.
  std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);
  std::vector<int> numbers;
  EXPECT_LT(ReadNumbers(video, numbers), 0);
  // Larger than the two seconds of sound, about 384'000 bytes at 48 kHz in stereo, so a single
  // read has to run into the cut.
  test::Bytes block(1'000'000);
  size_t count = 0;
  EXPECT_LT(audio.ReadAudio(block, count), 0);

  // The index of the longer file is not used again, and the AVI's own is gone.
  ASSERT_EQ(video.OpenVideo(path), S_OK);
  int32_t frames = 0;
  video.GetFrameCount(frames);
  EXPECT_NEAR(frames, kFrames / 2.0, 1);
  video.Seek(25 * kFramePeriod);
  EXPECT_EQ(NextNumber(video), 25);
}

TEST(Reader, APathNamesOneLocalFile) {
  const std::string real = test::WriteBytes(test::TempPath("real.mpg"),
                                            test::ReadBytes(NumberedClip({ClipKind::VideoCd})));
  // Makes the relative path further down land in the temporary folder. The test leaves for the
  // root at its end, so as not to stay in that folder.
  std::filesystem::current_path(test::TempPath());
  CMediaStreamReader reader;
  // The last four of these lead to a film that would play, so they fail only if the reader refuses
  // prefixes and playlists as such.
  for (const std::string& path :
       {test::TempPath("missing.avi"), test::TempPath(),
        test::WriteText(test::TempPath("empty.avi"), ""), "file:" + real, "concat:" + real,
        test::WriteText(test::TempPath("script.avi"), "ffconcat version 1.0\nfile real.mpg\n"),
        test::WriteText(
            test::TempPath("list.avi"),
            "#EXTM3U\n#EXT-X-TARGETDURATION:2\n#EXTINF:2,\n" + real + "\n#EXT-X-ENDLIST\n")}) {
    EXPECT_LT(reader.OpenVideo(path), 0) << path;
    EXPECT_LT(reader.OpenAudio(path, nullptr), 0) << path;
    EXPECT_EQ(NextNumber(reader), -2);
  }
  // An ordinary relative path whose first folder is called "http:". Neither that, nor its length,
  // nor the %d, which could pass for a numbered sequence, may keep it from opening.
  const std::string deep =
      "http:/" + std::string(200, 'a') + "/" + std::string(200, 'b') + "/動画%d.mpg";
  test::WriteBytes(deep, test::ReadBytes(real));
  EXPECT_EQ(reader.OpenVideo(deep), S_OK);
  std::filesystem::current_path("/");
}

TEST(Reader, CoverArtIsNotVideo) {
  const std::string path = test::MadeByFfmpeg(
      "cover.mp3",
      "-i " + test::Quoted(NumberedClip({ClipKind::Wav})) +
          " -f lavfi -i color=s=64x64:d=0.04 -map 0 -map 1 -c:v mjpeg -disposition:v attached_pic");
  // The one picture is marked as attached, so the file counts as having sound only, and the
  // picture must not disturb the timing of the clicks.
  EXPECT_LT(CMediaStreamReader().OpenVideo(path), 0);
  ExpectClicksAfterAnySeek(path, 0.0005);
}

TEST(Reader, GivesBottomUpBitsInTrueColours) {
  for (const auto& [kind, options] :
       {std::pair{ClipKind::DvAvi, ""},
        {ClipKind::Dvd, ""},
        {ClipKind::LongGopAvi, "-c:v mjpeg -bf 0 -pix_fmt yuvj422p"}}) {
    CMediaStreamReader reader;
    ASSERT_EQ(
        reader.OpenVideo(NumberedClip(
            {.kind = kind, .frames = 4, .first_number = 9, .color = 0xC86432, .options = options})),
        S_OK);
    BITMAPINFOHEADER header;
    reader.GetBitmapInfoHeader(header);
    os::PackedDib picture(header.biWidth, header.biHeight);
    ASSERT_EQ(reader.GetFrameBits(picture.bits()), S_OK);
    EXPECT_EQ(test::FrameNumberOf(picture), 9);
    // Bits are stored blue, green, red, so the colour 0xC86432 starts with 0x32. The yuvj422p clip
    // uses the full range of values and the others the limited one, and mixing the two up would
    // shift the colours.
    EXPECT_NEAR(picture.bits()[0], 0x32, 2);
    EXPECT_NEAR(picture.bits()[1], 0x64, 2);
    EXPECT_NEAR(picture.bits()[2], 0xC8, 2);
  }
}

// A phone held on its side tags its pictures with the turn that shows them upright.
TEST(Reader, ReadsAPhoneVideoUprightAsPlayersShowIt) {
  const std::string flat = NumberedClip({.kind = ClipKind::Mp4, .frames = 10});
  for (const char* rotate : {"-90", "90", "180"}) {
    SCOPED_TRACE(rotate);
    // Copies the streams without coding them again, so the stored pictures still lie on their side
    // and the turning is left to the reader.
    const std::string phone = test::MadeByFfmpeg(
        std::string("phone") + rotate + ".mp4",
        "-i " + test::Quoted(flat) + " -c copy -metadata:s:v:0 rotate=" + rotate);
    CMediaStreamReader reader;
    ASSERT_EQ(reader.OpenVideo(phone), S_OK);
    BITMAPINFOHEADER header;
    reader.GetBitmapInfoHeader(header);
    const bool sideways = std::string_view(rotate) != "180";
    EXPECT_EQ(header.biWidth, sideways ? 240 : 320);
    EXPECT_EQ(header.biHeight, sideways ? 320 : 240);
    int32_t frames = 0;
    reader.GetFrameCount(frames);
    EXPECT_EQ(frames, 10);

    reader.Seek(4 * kFramePeriod);
    // The length of a row is taken from the header, as the turned picture is 240 wide and not 320.
    os::PackedDib picture(header.biWidth, header.biHeight, header.biSizeImage / header.biHeight);
    ASSERT_EQ(reader.GetFrameBits(picture.bits()), S_OK);
    EXPECT_LT(test::MeanDifference(picture, test::JudgeFrame(phone, 4)), 2);
    EXPECT_LT(test::MeanDifference(ReadFirstPicture(phone), test::JudgeFrame(phone, 0)), 2);
  }
}

TEST(Reader, TheProbeTellsMpegKindsAndMissingSound) {
  // Starts as true so that the check after the first probe proves that the probe clears it.
  bool refused = true;
  EXPECT_TRUE(CMediaStreamReader::IsKind2Source(NumberedClip({ClipKind::Dvd}), refused));
  EXPECT_FALSE(refused);
  EXPECT_TRUE(CMediaStreamReader::IsKind2Source(NumberedClip({ClipKind::Mpv}), refused));
  EXPECT_TRUE(refused);
  EXPECT_EQ(CMediaStreamReader().OpenAudio(NumberedClip({ClipKind::Mpv}), nullptr), -1);
  EXPECT_TRUE(CMediaStreamReader::IsKind1Source(NumberedClip({ClipKind::VideoCd})));
  EXPECT_FALSE(CMediaStreamReader::IsKind2Source(NumberedClip({ClipKind::VideoCd}), refused));
  EXPECT_FALSE(CMediaStreamReader::IsKind1Source(NumberedClip({ClipKind::DvAvi})));
}

}  // namespace
}  // namespace engine
