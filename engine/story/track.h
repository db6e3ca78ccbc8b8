#pragma once

namespace engine {

// The tracks of a story, by the numbers that messages and item references carry.
enum class Track {
  None = -1,
  Video = 0,
  Audio1 = 1,
  Audio2 = 2,
  Titles = 3,
};

constexpr int kTrackCount = 4;

constexpr bool IsAudioTrack(Track track) {
  return track == Track::Audio1 || track == Track::Audio2;
}

}  // namespace engine
