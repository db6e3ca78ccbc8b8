/*
 * Exercises how a story clip settles its length, in and out points, thumbnail and title picture,
 * both when opened from a file and when read back from a stored record. Some tests go through a
 * whole project that is saved, has its source replaced on disk and is opened again, while others
 * feed a hand-made record straight to a lone clip. Fixture clips carry a number in each frame, so
 * a thumbnail tells which frame and which file it came from. The tables list stored values beside
 * the values that the clip must hold after reading.
 */
#include "engine/story/media_clip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <limits>

#include "engine/picture/keyed_overlay.h"
#include "tests/engine/story/hand_made_project.h"
#include "tests/support/clips/clips.h"
#include "tests/support/files.h"
#include "tests/support/sandbox.h"

namespace engine {
namespace {

using media::kSecond;
using test::ClipKind;
using test::FrameNumberOf;
using test::TempPath;

constexpr media::Time kFrame = media::kFramePeriod;

// Writes a private copy of the shared numbered clip, so that a test may replace it or change its
// time without spoiling the fixture. Calling it again with the same name overwrites the earlier
// copy, which is how the tests below replace a source behind a project's back.
std::string CopyOfClip(const std::string& name, const test::ClipRecipe& recipe = {}) {
  return test::WriteBytes(TempPath(name), test::ReadBytes(test::NumberedClip(recipe)));
}

// A short WMV whose header gives its video stream a number that none of its packets carry, and
// tells a play duration of the longest time that the field holds, in 100 ns.
std::string AsfWithNoPacketOfItsVideo() {
  // Object identifiers as the file holds them.
  const test::Bytes kFileProperties = {0xA1, 0xDC, 0xAB, 0x8C, 0x47, 0xA9, 0xCF, 0x11,
                                       0x8E, 0xE4, 0x00, 0xC0, 0x0C, 0x20, 0x53, 0x65};
  const test::Bytes kStreamProperties = {0x91, 0x07, 0xDC, 0xB7, 0xB7, 0xA9, 0xCF, 0x11,
                                         0x8E, 0xE6, 0x00, 0xC0, 0x0C, 0x20, 0x53, 0x65};
  const test::Bytes kVideoMedia = {0xC0, 0xEF, 0x19, 0xBC, 0x4D, 0x5B, 0xCF, 0x11,
                                   0xA8, 0xFD, 0x00, 0x80, 0x5F, 0x5C, 0x44, 0x2B};
  constexpr size_t kObjectSize = 16, kObjectCount = 24;  // In every object, and in the header.
  constexpr size_t kHeaderObjects = 30;                  // After the header's two reserved bytes.
  constexpr size_t kPlayDuration = 64;                   // In the file properties.
  constexpr size_t kMediaType = 24, kStreamFlags = 72;   // In the stream properties.
  constexpr uint8_t kStreamNumber = 0x7F, kUnusedStreamNumber = 3;
  const std::string made = test::MadeByFfmpeg("short.wmv",
                                              "-f lavfi -i testsrc=s=352x240:r=30000/1001:d=0.3 "
                                              "-f lavfi -i sine=d=0.3 -c:v wmv2 -c:a wmav2");
  // The patches go into a second file at the path handed in; the encoded original is only read.
  return test::CachedFixture("no video packet.wmv", made, [&](const std::string& path) {
    test::Bytes bytes = test::ReadBytes(made);
    const auto is = [&](size_t at, const test::Bytes& id) {
      return std::equal(id.begin(), id.end(), bytes.begin() + at);
    };
    // Reads a little-endian number by starting at its highest byte. The bytes 02 01 with size 2
    // give 1, then 1 << 8 | 2 = 258.
    const auto field = [&](size_t at, int size) {
      uint64_t value = 0;
      for (int i = size - 1; i >= 0; --i) value = value << 8 | bytes.at(at + i);
      return value;
    };
    const uint64_t objects = field(kObjectCount, 4);
    size_t at = kHeaderObjects;
    // Each object tells its own whole size, so adding it leads to the next object. The step runs
    // after the body, which is sound because the patches touch offsets 64 to 72 of an object and
    // leave its size at offset 16 alone.
    for (uint64_t object = 0; object < objects; at += field(at + kObjectSize, 8), ++object) {
      if (is(at, kFileProperties)) {
        const uint64_t longest = std::numeric_limits<int64_t>::max();
        // Multiplication binds before the shift and the shift before the mask, so byte i gets bits
        // 8i to 8i+7. The first seven bytes become 0xFF and the last 0x7F, which keeps the value
        // positive as a signed number.
        for (int i = 0; i < 8; ++i) bytes.at(at + kPlayDuration + i) = longest >> 8 * i & 0xFF;
      }
      if (is(at, kStreamProperties) && is(at + kMediaType, kVideoMedia)) {
        // The stream number fills the low seven bits of this byte, and the top bit is kept: 0x81
        // would become 0x83. The packets keep their old number, so none of them belongs to the
        // video stream any more.
        bytes.at(at + kStreamFlags) =
            (bytes.at(at + kStreamFlags) & ~kStreamNumber) | kUnusedStreamNumber;
      }
    }
    test::WriteBytes(path, bytes);
  });
}

TEST(MediaClip, OpensWholeAndShowsItsInPoint) {
  CStoryProject story;
  int index = -1;
  // Position 9 lies past the end of an empty story, so the clip lands at 0. The index starts at -1
  // to show that the call really sets it.
  ASSERT_EQ(story.InsertClip(CopyOfClip("夏.の海.avi"), 9, index, Track::Video), InsertResult::Ok);
  ASSERT_EQ(index, 0);
  CMediaClip& clip = *story.GetClip(0);
  // Only the last extension is cut from the name, and the earlier dot stays.
  EXPECT_EQ(clip.GetName(), "夏.の海");
  EXPECT_EQ(clip.GetLength(), 60 * kFrame);
  EXPECT_EQ(clip.GetOutPoint(), 60 * kFrame - 1);
  EXPECT_EQ(FrameNumberOf(*clip.GetThumbnail()), 0);
  // Inserting has already made the thumbnail for the in point, so nothing is left to update.
  EXPECT_FALSE(story.UpdateThumbnails());

  // Moving the in point makes the thumbnail stale until the next update. Frame 59 is the last of
  // the 60, where a seek that rounds up would find no picture.
  for (const int frame : {17, 59}) {
    story.SetItemTrim(0, frame * kFrame, CStoryProject::kKeep, Track::Video);
    EXPECT_TRUE(story.UpdateThumbnails());
    EXPECT_EQ(FrameNumberOf(*clip.GetThumbnail()), frame);
  }
  // The in point lies at the very end and the out point before it, so no frame is left between
  // them, and the clip falls back to its whole span.
  clip.SetInOut(60 * kFrame, 60 * kFrame - 1);
  EXPECT_EQ(clip.GetSpan(), 60 * kFrame);
}

TEST(MediaClip, NeedsThePictureOrTheSoundThatItIsOpenedFor) {
  CMediaClip clip;
  // The two flags ask for the picture and for the sound. A sound file opened for its picture and a
  // bare video stream opened for its sound are both refused with -1.
  EXPECT_EQ(clip.Open(test::NumberedClip({ClipKind::Wav}), true, false), -1);
  EXPECT_EQ(clip.Open(test::NumberedClip({ClipKind::Mpv}), false, true), -1);
}

TEST(MediaClip, AnAsfFileAlwaysShowsItsFirstFrame) {
  CMediaClip clip;
  ASSERT_EQ(clip.Open(CopyOfClip("clip.ASF", {ClipKind::Asf}), true, false), 0);
  clip.SetInOut(20 * kFrame, 40 * kFrame);
  // The update reports success although the in point is at frame 20 and the picture stays at frame
  // 0.
  EXPECT_TRUE(clip.UpdateThumbnail());
  EXPECT_EQ(FrameNumberOf(*clip.GetThumbnail()), 0);
}

TEST(MediaClip, LaysItsTitlePictureOverTheThumbnail) {
  os::PackedDib picture(5, 2);
  std::ranges::fill(picture.bits(), kKeyLevel);
  // Row 1 is five pixels of three bytes, so these 15 bytes make it opaque, while row 0 stays at
  // the key level and lets the clip show through.
  std::fill_n(picture.Row(1), 15, 200);
  CMediaClip clip;
  ASSERT_EQ(clip.Open(test::NumberedClip({.first_number = 100}), true, false), 0);
  const auto plain = clip.GetThumbnail();

  clip.SetTitlePicture(test::WriteBytes(TempPath("題.bmp"), picture.ToBmp()));
  // Setting a picture also gives it a duration of three seconds, and clearing it below brings that
  // back to zero.
  EXPECT_EQ(clip.GetTitlePictureDuration(), 3 * kSecond);
  clip.SetInOut(5 * kFrame, 40 * kFrame);
  EXPECT_EQ(clip.GetThumbnail()->Row(239)[0], 200);
  // The thumbnail is made anew from the frame at the in point, 100 + 5 = 105, and the title
  // picture has to be laid over that new frame as well.
  clip.UpdateThumbnail();
  EXPECT_EQ(FrameNumberOf(*clip.GetThumbnail()), 105);
  EXPECT_EQ(clip.GetThumbnail()->Row(239)[0], 200);
  const os::PackedDib scaled = clip.LoadTitlePicture(7, 4);
  // Seven pixels of three bytes make 21, so the rows are not padded to a multiple of four. Two
  // source rows become four: rows 0 and 1 repeat the keyed row, and rows 2 and 3 the opaque one.
  EXPECT_EQ(scaled.row_size(), 21);
  EXPECT_EQ(scaled.Row(1)[20], kKeyLevel);
  EXPECT_EQ(scaled.Row(2)[20], 200);

  clip.SetTitlePicture(test::WriteText(TempPath("broken.bmp"), "BM and then no picture at all"));
  // A picture that cannot be read must also take the old overlay off the thumbnail, so the byte is
  // again what it was before any title picture was set.
  EXPECT_EQ(clip.GetThumbnail()->Row(239)[0], plain->Row(239)[0]);
  EXPECT_TRUE(clip.LoadTitlePicture(7, 4).empty());
  clip.SetTitlePicture("");
  EXPECT_EQ(clip.GetTitlePictureDuration(), 0);
}

TEST(MediaClip, TakesOverTheLengthOfAFileThatWasReplacedSinceTheSave) {
  for (const auto& [track, kind] :
       {std::pair{Track::Video, ClipKind::LongGopAvi}, {Track::Audio2, ClipKind::Wav}}) {
    const std::string path = CopyOfClip("source", {kind});
    CStoryProject story;
    int index = 0;
    ASSERT_EQ(story.InsertClip(path, 0, index, track), InsertResult::Ok);
    story.SetItemTrim(0, 10 * kFrame, 50 * kFrame, track);
    story.UpdateThumbnails();
    ASSERT_EQ(story.Save(TempPath("story.vdo")), ProjectResult::Ok);
    const auto saved = std::filesystem::last_write_time(path);
    CopyOfClip("source", {kind, 30, 100});
    // The time is set by hand, since two writes in one quick test could otherwise carry the same
    // stamp and the change might go unseen.
    std::filesystem::last_write_time(path, saved + std::chrono::hours(1));

    CStoryProject reopened;
    ASSERT_EQ(reopened.Open(TempPath("story.vdo")), ProjectResult::Ok);
    const CMediaClip& clip = *reopened.GetClip(0, track);
    // The new file has 30 frames numbered from 100. The stored in point at 10 still fits and
    // stays, while the out point at 50 is drawn back to the new end.
    EXPECT_EQ(media::TimeToFrame(clip.GetLength()), 30);
    EXPECT_EQ(clip.GetInPoint(), 10 * kFrame);
    EXPECT_EQ(clip.GetOutPoint(), clip.GetLength());
    // The update stands first so that it runs for both tracks, since the other operand would cut
    // it short. A video clip must then show frame 100 + 10 = 110; a sound clip is judged only if
    // the update reports a change.
    if (reopened.UpdateThumbnails() || track == Track::Video) {
      EXPECT_EQ(FrameNumberOf(*clip.GetThumbnail()), 110);
    }
  }
}

TEST(MediaClip, HoldsAStoredTrimInsideTheClip) {
  const std::string path = CopyOfClip("clip.avi");
  // Points outside the 60 frames are drawn to its ends, and an in point past the end starts again
  // at 0. When the out point does not lie after the in point, one frame is kept: 45 and 9 give 45
  // to 46. A fraction in such a pair is dropped, so 20 frames and 7 units become 20.
  const struct {
    media::Time in, out, held_in, held_out;
  } kCases[] = {
      {-9000 * kFrame, 9000 * kFrame, 0, 60 * kFrame},
      {20 * kFrame, 9000 * kFrame, 20 * kFrame, 60 * kFrame},
      {-1, 30 * kFrame, 0, 30 * kFrame},
      {9000 * kFrame, 9001 * kFrame, 0, 60 * kFrame},
      {10 * kFrame, 50 * kFrame, 10 * kFrame, 50 * kFrame},
      {0, 60 * kFrame - 1, 0, 60 * kFrame - 1},
      // Points that hold no frame keep the in point's, as a typed trim does.
      {45 * kFrame, 9 * kFrame, 45 * kFrame, 46 * kFrame},
      {20 * kFrame + 7, -3 * kFrame, 20 * kFrame, 21 * kFrame},
      {-1, -1, 0, kFrame},
      {59 * kFrame + 9, 59 * kFrame + 9, 59 * kFrame, 60 * kFrame},
      {9000 * kFrame, -9000 * kFrame, 0, kFrame},
  };
  // The stored length equals the real one, so a missing file must give the same points as a
  // present one.
  for (const std::string& file : {path, TempPath("gone.avi")}) {
    for (const auto& [in, out, held_in, held_out] : kCases) {
      const test::StoredClip stored = {.path = file, .in = in, .out = out, .length = 60 * kFrame};
      CMediaClip clip;
      // The flag is false for a video item and true for a sound item, which has a looser rule on
      // short trims.
      ASSERT_TRUE(clip.ReadRecordV2(os::AsBytes(stored.Record()), false));
      EXPECT_EQ(clip.GetInPoint(), held_in) << file << " " << in;
      EXPECT_EQ(clip.GetOutPoint(), held_out) << file << " " << out;
    }
  }
}

// A length that cannot be the file's is taken from the file, and points less than a frame apart
// keep the frame at the in point, where the file can tell.
TEST(MediaClip, HoldsAWholeFrameOfItsFileWhateverWasStored) {
  const std::string path = CopyOfClip("clip.avi");
  // A pair less than a frame apart takes the nearest frame to its in point: 30 2/3 becomes 31,
  // giving 31 to 32. At 59 1/2 the last frame, 59, is taken, since 60 would be past the end.
  // Lengths of zero, below zero or a single unit are replaced by the file's 60 frames, and 65
  // frames are cut to 60. With no file to ask, even a length of 0 and a trim of one unit stay as
  // stored.
  const struct {
    std::string file;
    media::Time length, in, out, held_length, held_in, held_out;
  } kCases[] = {
      {path, 60 * kFrame, 30 * kFrame, 30 * kFrame + 1, 60 * kFrame, 30 * kFrame, 31 * kFrame},
      {path, 60 * kFrame, 30 * kFrame + 2 * kFrame / 3, 31 * kFrame + kFrame / 3, 60 * kFrame,
       31 * kFrame, 32 * kFrame},
      {path, 60 * kFrame, 59 * kFrame + kFrame / 2, 60 * kFrame - 1, 60 * kFrame, 59 * kFrame,
       60 * kFrame},
      {path, 0, 0, 0, 60 * kFrame, 0, kFrame},
      {path, -kSecond, 0, 0, 60 * kFrame, 0, kFrame},
      {path, 1, 0, 0, 60 * kFrame, 0, kFrame},
      {path, 1'000'000'000'000, 20 * kFrame, 900 * kFrame, 60 * kFrame, 20 * kFrame, 60 * kFrame},
      {path, 65 * kFrame, 0, 65 * kFrame - 1, 60 * kFrame, 0, 60 * kFrame},
      // Within the file, it is trusted.
      {path, 30 * kFrame, 10 * kFrame, 30 * kFrame - 1, 30 * kFrame, 10 * kFrame, 30 * kFrame - 1},
      // Nor can a file tell that is gone or holds no video.
      {TempPath("gone.avi"), 0, 0, 0, 0, 0, 0},
      {TempPath("gone.avi"), 60 * kFrame, 30 * kFrame, 30 * kFrame + 1, 60 * kFrame, 30 * kFrame,
       30 * kFrame + 1},
      {test::PresentFile(), 1'000'000'000'000, 0, 900 * kFrame, 1'000'000'000'000, 0, 900 * kFrame},
  };
  for (const auto& [file, length, in, out, held_length, held_in, held_out] : kCases) {
    const test::StoredClip stored = {.path = file, .in = in, .out = out, .length = length};
    CMediaClip clip;
    ASSERT_TRUE(clip.ReadRecordV2(os::AsBytes(stored.Record()), false));
    EXPECT_EQ(clip.GetLength(), held_length) << file << " " << length;
    EXPECT_EQ(clip.GetInPoint(), held_in) << file << " " << length;
    EXPECT_EQ(clip.GetOutPoint(), held_out) << file << " " << length;
  }
}

// Where the sound runs on after the pictures, the file's length is the sound's, and the video's
// own bounds a stored length. Where the file tells no length of its video, as a bare video stream
// or two recordings joined end to end, a stored length is trusted and the file not read through.
TEST(MediaClip, HoldsAStoredLengthToTheVideoThatItsFileTells) {
  // 600 frames last about 20.02 s, so the stored length of 23 s runs roughly three seconds past
  // the last picture.
  constexpr media::Time kVideo = 600 * kFrame;
  const std::string sound_runs_on = "-af apad=pad_dur=3";
  test::Bytes joined = test::ReadBytes(test::NumberedClip({.kind = ClipKind::Dvd, .frames = 300}));
  std::ranges::copy(test::ReadBytes(test::NumberedClip(
                        {.kind = ClipKind::Dvd, .frames = 300, .first_number = 300})),
                    std::back_inserter(joined));
  const struct {
    std::string file;
    media::Time length, held_length;
  } kCases[] = {
      {test::NumberedClip({.kind = ClipKind::Dvd, .frames = 600, .options = sound_runs_on}),
       23 * kSecond, kVideo},
      {test::NumberedClip({.kind = ClipKind::Asf, .frames = 600, .options = sound_runs_on}),
       23 * kSecond, kVideo},
      {test::NumberedClip({.kind = ClipKind::Mp4, .frames = 600, .options = sound_runs_on}),
       23 * kSecond, kVideo},
      {test::NumberedClip({.kind = ClipKind::Dvd, .frames = 600, .options = sound_runs_on}), kVideo,
       kVideo},
      {test::NumberedClip({.kind = ClipKind::Mpv, .frames = 600}), 23 * kSecond, 23 * kSecond},
      {test::WriteBytes(TempPath("joined.mpg"), joined), 23 * kSecond, 23 * kSecond},
  };
  for (const auto& [file, length, held_length] : kCases) {
    // The in point at 19 s lies before the end of the video in each case, so only the length and
    // the out point may move.
    const test::StoredClip stored = {
        .path = file, .in = 19 * kSecond, .out = 23 * kSecond, .length = length};
    CMediaClip clip;
    ASSERT_TRUE(clip.ReadRecordV2(os::AsBytes(stored.Record()), false));
    EXPECT_EQ(clip.GetLength(), held_length) << file << " " << length;
    EXPECT_EQ(clip.GetInPoint(), 19 * kSecond) << file << " " << length;
    EXPECT_EQ(clip.GetOutPoint(), std::min(held_length, 23 * kSecond)) << file << " " << length;
  }
}

// A file that tells a length near the longest time and holds no packet of its video is not read
// through looking for the video's end: the project opens and trusts the length that it stored.
TEST(MediaClip, OpensAStoredClipWhoseFileHoldsNoPacketOfItsVideo) {
  const test::StoredClip stored = {
      .path = AsfWithNoPacketOfItsVideo(), .in = 0, .out = kSecond, .length = 2 * kSecond};
  CStoryProject story;
  // The record goes in as the sole item of the first section, so the whole path of opening a
  // project is exercised and not just the reading of one clip.
  ASSERT_EQ(test::OpenBytes(story, test::ProjectBytes(0x20000, {{stored.Record()}, {}, {}, {}})),
            ProjectResult::Ok);
  ASSERT_EQ(story.GetClipCount(), 1);
  const CMediaClip& clip = *story.GetClip(0);
  EXPECT_TRUE(clip.IsValid());
  EXPECT_EQ(clip.GetLength(), 2 * kSecond);
  EXPECT_EQ(clip.GetOutPoint(), kSecond);
}

// A sound item may be squeezed to less than a frame between its neighbours, but not to nothing.
TEST(MediaClip, HoldsAStoredSoundTrimToSomeSound) {
  // A trim of 20 units is kept as it is, though a video item would be widened to a frame. Only an
  // empty or reversed pair is widened, to the one frame at the in point: 30 frames and 5 units
  // with an out point of -1 give 30 to 31.
  const struct {
    media::Time in, out, held_in, held_out;
  } kCases[] = {
      {30 * kFrame, 30 * kFrame + 20, 30 * kFrame, 30 * kFrame + 20},
      {30 * kFrame, 30 * kFrame, 30 * kFrame, 31 * kFrame},
      {30 * kFrame + 5, -1, 30 * kFrame, 31 * kFrame},
  };
  for (const auto& [in, out, held_in, held_out] : kCases) {
    const test::StoredClip stored = {
        .path = TempPath("gone.wav"), .in = in, .out = out, .length = 60 * kFrame};
    CMediaClip clip;
    ASSERT_TRUE(clip.ReadRecordV2(os::AsBytes(stored.Record()), true));
    EXPECT_EQ(clip.GetInPoint(), held_in) << in;
    EXPECT_EQ(clip.GetOutPoint(), held_out) << out;
  }
}

TEST(MediaClip, TakesOverAFileThatWasReplacedWithinTheSameSecond) {
  const std::string path = CopyOfClip("source");
  CStoryProject story;
  int index = 0;
  ASSERT_EQ(story.InsertClip(path, 0, index, Track::Video), InsertResult::Ok);
  const auto saved = std::filesystem::last_write_time(path);
  CopyOfClip("source", {.frames = 30, .first_number = 100});
  // With the old time put back, the time alone cannot give the replacement away. The file's
  // contents and size still differ, as it now holds 30 frames and not 60.
  std::filesystem::last_write_time(path, saved);

  EXPECT_TRUE(story.RefreshClips());
  const CMediaClip& clip = *story.GetClip(0);
  EXPECT_EQ(media::TimeToFrame(clip.GetLength()), 30);
  EXPECT_EQ(clip.GetOutPoint(), clip.GetLength());
  // The refresh has remade the thumbnail by itself, with no separate call to update it.
  EXPECT_EQ(FrameNumberOf(*clip.GetThumbnail()), 100);
}

TEST(MediaClip, ShowsTheNewFileOfAProjectEvenAtItsFirstFrame) {
  const std::string path = CopyOfClip("source");
  CStoryProject story;
  int index = 0;
  ASSERT_EQ(story.InsertClip(path, 0, index, Track::Video), InsertResult::Ok);
  ASSERT_EQ(story.Save(TempPath("story.vdo")), ProjectResult::Ok);
  const auto saved = std::filesystem::last_write_time(path);
  // The in point and the frame count stay the same here, so nothing but the change of file can
  // prompt a new thumbnail in place of the stored frame 0.
  CopyOfClip("source", {.first_number = 200});
  std::filesystem::last_write_time(path, saved + std::chrono::hours(1));

  CStoryProject reopened;
  ASSERT_EQ(reopened.Open(TempPath("story.vdo")), ProjectResult::Ok);
  EXPECT_EQ(FrameNumberOf(*reopened.GetClip(0)->GetThumbnail()), 200);
  ASSERT_EQ(reopened.Save(TempPath("again.vdo")), ProjectResult::Ok);
  CStoryProject again;
  ASSERT_EQ(again.Open(TempPath("again.vdo")), ProjectResult::Ok);
  // Opening the second project shows that the new picture survives a further save.
  EXPECT_EQ(FrameNumberOf(*again.GetClip(0)->GetThumbnail()), 200);
}

TEST(MediaClip, MakesADamagedStoredThumbnailAgain) {
  os::Bytes thumbnail = os::PackedDib(8, 8).ToBytes();
  // One byte short, the stored picture no longer matches its own header. It must be dropped
  // without refusing the record, and frame 7 at the in point is read from the file instead.
  thumbnail.pop_back();
  const test::StoredClip stored = {.path = CopyOfClip("clip.avi"),
                                   .in = 7 * kFrame,
                                   .thumbnail = std::string(os::AsText(thumbnail))};
  CMediaClip clip;
  ASSERT_TRUE(clip.ReadRecordV2(os::AsBytes(stored.Record()), false));
  EXPECT_EQ(FrameNumberOf(*clip.GetThumbnail()), 7);
}

}  // namespace
}  // namespace engine
