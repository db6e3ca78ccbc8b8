/*
 * Opens and saves project files built byte by byte, and checks what the story holds afterwards.
 * The helpers build one record with distinctive values, then a whole project around it, which the
 * tests read in several versions, save again, cut short and alter a byte at a time. Damage to the
 * frame of the file must refuse the whole project, while damage within one record costs only that
 * item. A failed save must leave the earlier file as it was.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/engine/story/hand_made_project.h"
#include "tests/support/files.h"
#include "tests/support/sandbox.h"
#include "tests/support/tv_library/tv_library.h"

namespace engine {
namespace {

using media::kSecond;
using test::Int32;
using test::OpenBytes;
using test::ProjectBytes;
using test::StoredClip;
using test::TempPath;

// The same name as the file stores it, in code page 932; the story hands it back as UTF-8.
const std::string kStoredSea = "\x8A\x43";  // 海

// A bitmap header of 40 bytes and one row of two pixels. The packed field holds one plane in its
// low half and 24 bits per pixel in its high half. Two pixels take 6 bytes, and the two dots pad
// the row to the 8 that the header tells.
std::string Thumbnail() {
  return Int32(40) + Int32(2) + Int32(1) + Int32(24 << 16 | 1) + Int32(0) + Int32(8) +
         std::string(16, '\0') + "bgrBGR..";
}

StoredClip FullClip() {
  // The file has to exist before the record is read, or the clip would not be valid.
  test::PresentFile("海.avi");
  return {.path = TempPath(kStoredSea + ".avi"),
          .in = 1 * kSecond,
          .out = 9 * kSecond,
          .transition = -1,
          .start = 5 * kSecond,
          .name = kStoredSea,
          .title_picture = "/gone/" + kStoredSea + ".bmp",
          .title_picture_duration = -2 * kSecond,
          .thumbnail = Thumbnail(),
          .recording = true};
}

std::string FullProject() {
  std::string attributes;
  // Each byte holds its own offset, so a field that is read from the wrong place shows at once:
  // the four bytes at offset 4 read as 0x07060504.
  for (int i = 0; i < 172; ++i) attributes += static_cast<char>(i);
  const std::string clip = FullClip().Record();
  return ProjectBytes(0x20000, {{clip},
                                {StoredClip{"C:\\gone.wav"}.Record()},
                                {clip},
                                {test::TitleRecord(7, 8, kStoredSea + "\r\nsea", attributes)}});
}

TEST(ProjectFile, OpensTheClipsOfEveryVersion) {
  const test::TvLibrary library({{.id = 42, .files = {{TempPath("海.avi")}}}});
  for (const uint32_t version : {0x10000, 0x10001, 0x20000}) {
    SCOPED_TRACE(version);
    const bool current = version == 0x20000;
    // The older versions hold a single section of clips, and the current one holds four.
    std::vector<test::Section> sections(current ? 4 : 1);
    sections[0] = {FullClip().Record(version), StoredClip{"/gone.avi"}.Record(version)};
    CStoryProject story;
    ASSERT_EQ(OpenBytes(story, ProjectBytes(version, sections)), ProjectResult::Ok);

    ASSERT_EQ(story.GetClipCount(), 2);
    // A clip whose file is gone still takes its place in the story, but is not valid.
    EXPECT_FALSE(story.GetClip(1)->IsValid());
    const CMediaClip& clip = *story.GetClip(0);
    EXPECT_TRUE(clip.IsValid());
    EXPECT_EQ(clip.GetPath(), TempPath("海.avi"));
    EXPECT_EQ(clip.GetName(), "海");
    EXPECT_EQ(clip.GetInPoint(), 1 * kSecond);
    EXPECT_EQ(clip.GetOutPoint(), 9 * kSecond);
    EXPECT_EQ(clip.GetLength(), 100 * kSecond);
    EXPECT_EQ(clip.GetTransitionLength(), -1);
    EXPECT_EQ(clip.GetTransitionEffect(), 0x80010007);
    EXPECT_EQ(clip.GetTitlePicture(), "/gone/海.bmp");
    EXPECT_EQ(clip.GetTitlePictureDuration(), -2 * kSecond);
    EXPECT_EQ(clip.GetThumbnail()->Row(0)[3], 'B');
    // The older records carry no fades, start or volume, so these take their defaults, and the
    // default volume is 100, not 0.
    EXPECT_EQ(clip.GetFadeIn(), current ? 11 : 0);
    EXPECT_EQ(clip.GetFadeOut(), current ? 22 : 0);
    EXPECT_EQ(clip.GetStart(), current ? 5 * kSecond : 0);
    EXPECT_EQ(clip.GetVolume(), current ? 150 : 100);
    int32_t id = 0;
    // The oldest version tells no recording, so the lookup fails and leaves the id at 0. The
    // others find recording 42 through the library set up above.
    EXPECT_EQ(clip.GetRecordingId(&id), version != 0x10000);
    EXPECT_EQ(id, version != 0x10000 ? 42 : 0);
  }
}

TEST(ProjectFile, SavesWhatItOpenedByteForByte) {
  CStoryProject story;
  ASSERT_EQ(OpenBytes(story, FullProject()), ProjectResult::Ok);
  const CStoryTitle& title = *story.GetTitleItem(0);
  EXPECT_EQ(title.GetText(), "海\r\nsea");
  EXPECT_EQ(std::tuple(title.GetStart(), title.GetLength(), title.GetLeadIn(), title.GetLeadOut(),
                       title.GetMotion(), title.GetAlign()),
            std::tuple(7, 8, 33, 44, 5, 0x30001U));
  // The offsets show through the values: 0x63626160 was read at offset 96 and 0x7776 at 118.
  EXPECT_EQ(title.GetAttributes().font.lfHeight, 0x07060504);
  EXPECT_EQ(title.GetAttributes().text_color, 0x63626160U);
  EXPECT_EQ(title.GetAttributes().shadow_y, 0x7776);

  // With the file gone, the comparison below can only pass on bytes that this save wrote. An empty
  // path saves to the story's own.
  std::filesystem::remove(story.GetPath());
  ASSERT_EQ(story.Save(""), ProjectResult::Ok);
  EXPECT_EQ(test::ReadText(story.GetPath()), FullProject());
}

TEST(ProjectFile, KeepsTextThatCodePage932CannotHold) {
  CStoryProject story;
  // The accents and the emoji have no code in code page 932, so the text must be kept in another
  // form as well.
  story.UpdateTitle(story.InsertTitle(0), DefaultTitleAttributes(), "café 🎬 〜", 1, 2, 3, 4);
  EXPECT_TRUE(story.IsModified());
  ASSERT_EQ(story.Save(TempPath("物語.vdo")), ProjectResult::Ok);
  EXPECT_FALSE(story.IsModified());

  CStoryProject reopened;
  ASSERT_EQ(reopened.Open(TempPath("物語.vdo")), ProjectResult::Ok);
  EXPECT_EQ(reopened.GetTitleItem(0)->GetText(), "café 🎬 〜");
  EXPECT_EQ(reopened.GetTitleItem(0)->GetAttributes(), DefaultTitleAttributes());
}

TEST(ProjectFile, AFailedSaveLeavesTheEarlierProject) {
  CStoryProject story;
  EXPECT_EQ(story.Save(""), ProjectResult::Ok);
  const std::string path = TempPath("story.vdo");
  ASSERT_EQ(story.Save(path), ProjectResult::Ok);
  story.InsertTitle(0);
  {
    // The disk counts as full only within this block, so the later steps meet the ordinary one.
    const test::FullDisk full(100);
    EXPECT_EQ(story.Save(path), ProjectResult::NotSaved);
  }
  EXPECT_EQ(story.Save(TempPath("no/such/folder.vdo")), ProjectResult::NotSaved);
  EXPECT_TRUE(story.IsModified());
  // The file still holds the project without the title that was inserted after the good save.
  EXPECT_EQ(test::ReadText(path), ProjectBytes(0x20000, {{}, {}, {}, {}}));
  EXPECT_EQ(CStoryProject().Open(path), ProjectResult::Ok);
  // A single entry in the folder means that the failed saves left no partial file behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(TempPath()), {}), 1);
}

TEST(ProjectFile, RefusesWhatIsNoWholeProject) {
  const std::string head = " odv" + Int32(0x10000);
  // In turn: a signature with its letters the other way round, an unknown version, a negative item
  // count, and a record whose told size runs far past the end of the file.
  std::vector<std::string> files = {"vdo " + Int32(0x10000) + Int32(0),
                                    ProjectBytes(0x30000, {{}, {}, {}, {}}), head + Int32(-1),
                                    head + Int32(1) + Int32(INT32_MAX) + "short"};
  const std::string whole = FullProject();
  // Each cut from the empty file up to one byte short of the whole is tried, so no missing tail
  // passes for a complete project.
  for (size_t size = 0; size < whole.size(); ++size) files.push_back(whole.substr(0, size));
  for (const std::string& file : files) {
    CStoryProject story;
    EXPECT_EQ(OpenBytes(story, file), ProjectResult::NotOpened) << file.size();
    EXPECT_EQ(story.GetClipCount(), 0);
  }
  EXPECT_EQ(CStoryProject().Open(TempPath("none.vdo")), ProjectResult::NotOpened);
}

TEST(ProjectFile, DropsOnlyTheItemsWhoseRecordsAreUnsound) {
  const std::string good = StoredClip{"/gone.avi"}.Record();
  const std::string title = test::TitleRecord(0, 1);
  CStoryProject story;
  // Of the five clips, only the last is sound: the others are cut short, are no record at all, are
  // empty, or have an in point at the lowest value there is. Of the titles, one is cut short and
  // another starts so late that adding its length of 1 would overflow.
  ASSERT_EQ(OpenBytes(story, ProjectBytes(0x20000, {{good.substr(0, good.size() - 9), "no end", "",
                                                     StoredClip{"/a", INT64_MIN}.Record(), good},
                                                    {},
                                                    {},
                                                    {title.substr(0, 212), title,
                                                     test::TitleRecord(INT64_MAX, 1)}})),
            ProjectResult::Ok);
  EXPECT_EQ(story.GetClipCount(), 1);
  EXPECT_EQ(story.GetItemCount(Track::Titles), 1);
}

TEST(ProjectFile, WithAnyByteChangedItOpensSoundlyOrNotAtAll) {
  const std::string whole = FullProject();
  for (size_t at = 0; at < whole.size(); ++at) {
    // These flip the lowest bit, the top bit and all eight bits, which yields small changes as
    // well as sign changes and huge sizes.
    for (const int change : {0x01, 0x80, 0xFF}) {
      std::string file = whole;
      file[at] = static_cast<char>(file[at] ^ change);
      CStoryProject story;
      if (OpenBytes(story, file) != ProjectResult::Ok) {
        ASSERT_EQ(story.GetClipCount(), 0) << at;
        continue;
      }
      ASSERT_GE(story.GetTrackLength(Track::Video), 0) << at;
      // These calls compute with the stored times, so a bad value that slipped through opening
      // would come to light here. Their results are not checked.
      story.InsertTitle(story.GetTrackLength(Track::Audio2));
      story.SetItemTrim(0, 0, CStoryProject::kKeep, Track::Audio2);
    }
  }
}

}  // namespace
}  // namespace engine
