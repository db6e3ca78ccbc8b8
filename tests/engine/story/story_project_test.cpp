/*
 * Builds story projects in memory from hand-made records, edits or queries them through
 * CStoryProject and checks the times, indices and trim points that come back. Clip and Sound write
 * stored records, Story packs them into sections and opens the bytes, and InfoOf reads an item's
 * place back. Each call of Story gives a new project, so edits made in one test or case do not
 * reach the next.
 */
#include "engine/story/story_project.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "tests/engine/story/hand_made_project.h"
#include "tests/support/sandbox.h"

namespace engine {
namespace {

using media::kSecond;
using media::Time;
using test::PresentFile;
using test::TitleRecord;

constexpr Time kFrame = media::kFramePeriod;
// Given instead of a time, it leaves that point as it is.
constexpr Time kKeep = CStoryProject::kKeep;

std::string Clip(Time span, Time transition, const std::string& path = PresentFile()) {
  return test::StoredClip{path, 0, span, transition}.Record();
}

// The last value is the media's length, which limits how far a trim can move the out point.
std::string Sound(Time start, Time in, Time out) {
  return test::StoredClip{PresentFile("sound.wav"), in, out, 0, start, 100 * kFrame}.Record();
}

CStoryProject Story(const test::Section& video, const test::Section& audio = {},
                    const test::Section& titles = {}) {
  CStoryProject story;
  EXPECT_EQ(test::OpenBytes(story, test::ProjectBytes(0x20000, {video, audio, {}, titles})),
            ProjectResult::Ok);
  return story;
}

TrackItemInfo InfoOf(const CStoryProject& story, int index, Track track) {
  TrackItemInfo info;
  story.GetItemInfo(index, info, track);
  return info;
}

TEST(TimeModel, ATransitionTakesNoMoreThanItsTwoClipsHaveLeft) {
  // Each pair is a clip's length and the transition it asks for, where -1 takes all there is. Clip
  // 0 gets its whole 4, which leaves clip 1 with 10 - 4 = 6 of the 22 it wants. Clip 2 is held to
  // the 3 of its successor, which then has 0 left. A -7 counts as 0, and the last clip has no
  // successor.
  const ClipSpan clips[] = {{4, -1}, {10, 22}, {20, 9}, {3, -1}, {5, -7}, {5, 2}};
  const Time expected[] = {4, 6, 3, 0, 0, 0};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(EffectiveTransitionLength(clips, i), expected[i]) << i;
}

TEST(StoryTime, FindsTheClipsThatPlayAndPassesOverMissingOnes) {
  const std::string clip = Clip(10 * kSecond, 2 * kSecond);
  const std::string missing = Clip(50 * kSecond, 7 * kSecond, "/gone.avi");
  const CStoryProject story = Story({missing, clip, missing, clip, clip, missing});
  EXPECT_EQ(story.CountValidClips(), 3);
  EXPECT_EQ(story.GetValidClip(1), story.GetClip(3));
  // Three present clips of 10 s overlap twice by 2 s: 30 - 4 = 26. The last one's transition leads
  // nowhere.
  EXPECT_EQ(story.GetTrackLength(Track::Video), 26 * kSecond);

  // Start, overlap before and overlap after, by stored index. A missing clip has no overlaps and
  // reports where the next present clip would start, or the track's end.
  const Time places[][3] = {{0, 0, 0}, {0, 0, 2}, {8, 0, 0}, {8, 2, 2}, {16, 2, 0}, {26, 0, 0}};
  for (int i = 0; i < 6; ++i) {
    const TrackItemInfo info = InfoOf(story, i, Track::Video);
    EXPECT_EQ(info.start, places[i][0] * kSecond) << i;
    EXPECT_EQ(info.overlap_before, places[i][1] * kSecond) << i;
    EXPECT_EQ(info.overlap_after, places[i][2] * kSecond) << i;
  }

  // The time; the playing clip and its offset; the incoming clip and its offset.
  const Time lookups[][5] = {{-1, -1, 0, -1, 0}, {7, 0, 7, -1, 0},  {8, 0, 8, 1, 0},
                             {9, 0, 9, 1, 1},    {10, 1, 2, -1, 0}, {17, 1, 9, 2, 1},
                             {25, 2, 9, -1, 0},  {26, -1, 0, -1, 0}};
  // The indices are those of GetValidClip. From 8 to 10 both clips are found; at 10 the incoming
  // one takes over at offset 2, not 0.
  for (const auto& [time, playing, playing_offset, incoming, incoming_offset] : lookups) {
    Time offsets[2] = {};
    EXPECT_EQ(story.FindClipAtTime(time * kSecond, offsets[0]), playing) << time;
    EXPECT_EQ(story.FindTransitionClipAtTime(time * kSecond, offsets[1]), incoming) << time;
    EXPECT_EQ(offsets[0], playing_offset * kSecond) << time;
    EXPECT_EQ(offsets[1], incoming_offset * kSecond) << time;
  }
}

TEST(StoryTime, SoundsAndTitlesPlayOnlyWhileThereIsVideo) {
  const CStoryProject story = Story({Clip(100, 0)}, {Sound(10, 5, 25), Sound(40, 0, 500)},
                                    {TitleRecord(20, 10), TitleRecord(90, 50)});
  // The result holds the item's index, the offsets into the item where playing begins and ends,
  // and the delay from the start of the range.
  const auto find = [&](Time from, Time to, int first) {
    std::array<Time, 4> found{};
    found[0] =
        story.FindAudioItemAtTime(from, to, found[1], found[2], found[3], Track::Audio1, first);
    return found;
  };
  EXPECT_EQ(find(15, 50, 0), (std::array<Time, 4>{0, 5, 20, 0}));
  EXPECT_EQ(find(15, 50, 1), (std::array<Time, 4>{1, 0, 10, 25}));
  // The first sound is over at 30. The second starts 10 later and is cut where the video ends: 100
  // - 40 = 60.
  EXPECT_EQ(find(30, 200, 0), (std::array<Time, 4>{1, 0, 60, 10}));
  EXPECT_EQ(find(100, 200, 0)[0], -1);
  EXPECT_EQ(story.GetTrackLength(Track::Audio1), 540);
  EXPECT_EQ(story.GetTrackLength(Track::Audio2), 0);

  Time offset = 0;
  // A title's end is not part of it: 20 + 10 = 30 finds nothing. The second would run to 140 but
  // stops with the video.
  EXPECT_EQ(story.FindTitleAtTime(30, offset), -1);
  EXPECT_EQ(story.FindTitleAtTime(100, offset), -1);
  EXPECT_EQ(story.FindTitleAtTime(99, offset), 1);
  EXPECT_EQ(offset, 9);
}

TEST(StoryEditing, ANewTitleTakesTheFirstGapThatHoldsIt) {
  // Where the second title starts; the time asked for; the index and the start given.
  const Time cases[][4] = {
      {12, 3, 1, 5}, {8, 3, 2, 14}, {12, 6, 1, 6}, {12, 9, 1, 5}, {8, 20, 2, 20}};
  // The new title is 5 s long. A gap from 5 to 12 holds it; one from 5 to 8 does not, so it goes
  // to 14. Asked for at 9 it would run into the title at 12, so it moves back to the gap's
  // beginning, 5.
  for (const auto& [second, time, index, start] : cases) {
    CStoryProject story = Story(
        {}, {},
        {TitleRecord(0, 5 * kSecond), TitleRecord(second * kSecond, (14 - second) * kSecond)});
    ASSERT_EQ(story.InsertTitle(time * kSecond), index);
    EXPECT_EQ(InfoOf(story, index, Track::Titles).start, start * kSecond);
    EXPECT_EQ(InfoOf(story, index, Track::Titles).length, 5 * kSecond);
  }
}

TEST(StoryEditing, ATitleStaysBetweenItsNeighboursUnlessItsLeadsNeedMore) {
  CStoryProject story = Story({}, {},
                              {TitleRecord(0, 2 * kFrame), TitleRecord(5 * kFrame, kFrame),
                               TitleRecord(9 * kFrame, kFrame)});
  const CStoryTitle& title = *story.GetTitleItem(1);
  story.SetItemStart(1, -1, Track::Titles, true);
  story.SetTitleLength(1, 0, Track::Titles);
  story.SetItemVolume(1, 50, Track::Titles);
  story.RemoveItem(3, Track::Titles);
  EXPECT_FALSE(story.IsModified());

  // The neighbours leave frames 2 to 9 free, so this title of one frame can start from 2 to 8 and
  // grow to 7 frames.
  story.SetItemStart(1, 50 * kFrame, Track::Titles, true);
  EXPECT_EQ(title.GetStart(), 8 * kFrame);
  story.SetItemStart(1, 0, Track::Titles, true);
  EXPECT_EQ(title.GetStart(), 2 * kFrame);
  story.SetTitleLength(1, 3 * kFrame + 100, Track::Titles);
  EXPECT_EQ(title.GetLength(), 3 * kFrame);
  story.SetTitleLength(1, 50 * kFrame, Track::Titles);
  EXPECT_EQ(title.GetLength(), 7 * kFrame);
  story.UpdateTitle(1, {}, "", 1, 0, kSecond, 2 * kSecond);
  // The leads of 1 s and 2 s set a least length of 3 s, which wins over both the frame asked for
  // and the neighbour.
  story.SetTitleLength(1, kFrame, Track::Titles);
  EXPECT_EQ(title.GetLength(), 3 * kSecond);
  EXPECT_TRUE(story.IsModified());
}

TEST(StoryEditing, TrimsAClipToWholeFramesAtLeastOneApart) {
  // In frames, on a clip of 100 that runs from 20 to 40: the points given, the points stored.
  const Time cases[][4] = {{-1, -1, 20, 40}, {5, 500, 5, 100},  {60, -1, 39, 40},
                           {-1, 10, 20, 21}, {500, 0, 99, 100}, {0, 0, 0, 1}};
  for (const auto& [in, out, stored_in, stored_out] : cases) {
    CStoryProject story = Story({Sound(0, 20 * kFrame + 9, 40 * kFrame - 9)});
    // The in point wins over an out point given with it: 500 and 0 become 99 and 100. A kept point
    // wins over a given one: 60 stops at 39, below the kept 40.
    story.SetItemTrim(0, in < 0 ? kKeep : in * kFrame + 9, out < 0 ? kKeep : out * kFrame,
                      Track::Video);
    EXPECT_EQ(story.GetClip(0)->GetInPoint(), stored_in * kFrame) << in << " " << out;
    EXPECT_EQ(story.GetClip(0)->GetOutPoint(), stored_out * kFrame) << in << " " << out;
  }
}

TEST(StoryEditing, AnAudioItemsStartFollowsItsInPointAsFarAsThereIsRoom) {
  CStoryProject story = Story({}, {Sound(5 * kFrame, 20 * kFrame, 30 * kFrame),
                                   Sound(20 * kFrame, 50 * kFrame, 60 * kFrame)});
  const auto trim = [&](int index, Time in, Time out) {
    story.SetItemTrim(index, in, out, Track::Audio1);
    const TrackItemInfo info = InfoOf(story, index, Track::Audio1);
    return std::array{info.start / kFrame, info.in_point / kFrame, info.out_point / kFrame};
  };
  // The item before ends at 5 + 10 = 15, so the start goes back only 5 frames and the in point
  // stops at 45.
  EXPECT_EQ(trim(1, 0, kKeep), (std::array<Time, 3>{15, 45, 60}));
  EXPECT_EQ(trim(1, 55 * kFrame, kKeep), (std::array<Time, 3>{25, 55, 60}));
  // The start reaches 0 after 5 frames, so the in point stops at 15. The next item starts at 25,
  // which limits the out point to 15 + 25 = 40.
  EXPECT_EQ(trim(0, 0, 90 * kFrame), (std::array<Time, 3>{0, 15, 40}));
}

TEST(StoryEditing, NoEditLeavesANegativeStartOrAnEmptyItem) {
  const std::string sound = Sound(0, 0, 30 * kFrame);
  CStoryProject story = Story({}, {sound, sound, sound});
  for (int i = 0; i < 3; ++i) story.UpdateTitle(story.InsertTitle(0), {}, "", 1, 0, 0, 0);
  std::mt19937 random(1);
  // One draw in four keeps the point; the others reach past the 100 frames of the sound's media.
  const auto time = [&] { return random() % 4 ? Time(random() % (120 * kFrame)) : kKeep; };
  for (int step = 0; step < 20'000; ++step) {
    const int index = static_cast<int>(random() % 3);
    const bool sounds = random() % 2;
    const Track track = sounds ? Track::Audio1 : Track::Titles;
    if (random() % 2) {
      story.SetItemStart(index, time(), track, random() % 2);
    } else {
      // Both calls go to either track, so the one that does not suit it must do no harm either.
      story.SetItemTrim(index, time(), time(), track);
      story.SetTitleLength(index, time(), track);
    }
    const TrackItemInfo info = InfoOf(story, index, track);
    ASSERT_GE(info.start, 0) << step;
    ASSERT_GE(info.in_point, 0) << step;
    ASSERT_GT(sounds ? info.out_point - info.in_point : info.length, 0) << step;
  }
}

TEST(StoryEditing, MovesAndRemovesClipsWithTheirSettings) {
  CStoryProject story = Story({Clip(1, 0), Clip(2, 0), Clip(3, 0)});
  story.SetTransition(0, 0x9, kSecond);
  story.SetTransition(1, 0x4, kLongestTransition);
  // The first clip goes to the end, and removing the middle one leaves two. Transitions move with
  // their clips and are stored as asked for, in whole frames, however short the clip.
  EXPECT_EQ(story.MoveClip(0, 2), 2);
  EXPECT_EQ(story.RemoveItem(1, Track::Video), 2);
  EXPECT_EQ(story.GetClip(0)->GetTransitionLength(), kLongestTransition);
  EXPECT_EQ(story.GetClip(1)->GetTransitionLength(), 30 * kFrame);
  EXPECT_EQ(story.GetClip(1)->GetTransitionEffect(), 0x9U);
}

TEST(StoryEditing, TheVideoTrackHoldsThirtyClipsPresentOrNot) {
  CStoryProject story = Story(test::Section(30, Clip(kSecond, 0, "/gone.avi")));
  int index = 0;
  // A full track is reported before the file is opened: the same file gives CannotOpen on a track
  // with room.
  EXPECT_EQ(story.InsertClip(PresentFile(), 0, index, Track::Video), InsertResult::TrackFull);
  EXPECT_EQ(story.InsertClip(PresentFile(), 0, index, Track::Audio1), InsertResult::CannotOpen);
  EXPECT_FALSE(story.IsModified());
}

TEST(StoryProject, KnowsAllOfItsMaterialUnderAnyPath) {
  CStoryProject story =
      Story({Clip(kSecond, 0), Clip(kSecond, 0, test::TempPath("gone.avi"))}, {Sound(0, 0, 1)});
  story.SetClipTitlePicture(0, PresentFile("picture.bmp"));
  std::filesystem::create_symlink(PresentFile(), test::TempPath("link.avi"));
  std::filesystem::create_hard_link(PresentFile(), test::TempPath("hard.avi"));
  // The links match because they lead to the same file; gone.avi does not exist, so only its path,
  // with x/.. taken out, can match.
  for (const char* name : {"link.avi", "hard.avi", "./sound.wav", "picture.bmp", "x/../gone.avi"}) {
    EXPECT_TRUE(story.ContainsFile(test::TempPath(name))) << name;
  }
  // Letter case tells files apart, whether the other one exists or not.
  for (const char* name : {"PRESENT.AVI", "Present.avi", "GONE.avi"}) {
    EXPECT_FALSE(story.ContainsFile(test::TempPath(name))) << name;
  }
  EXPECT_FALSE(story.ContainsFile(PresentFile("Present.avi")));
  EXPECT_FALSE(story.ContainsFile(PresentFile("other.avi")));
  EXPECT_FALSE(story.ContainsFile(""));
}

}  // namespace
}  // namespace engine
