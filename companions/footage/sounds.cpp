/*
 * Computes the sounds of the scenes and a waltz from sines and noise, without recordings. The Add
 * functions and Pluck put voices into a Mix, a floating-point stereo buffer in which they simply
 * sum up, and Finish turns the sum into 16-bit samples. The noise has fixed seeds, so it does not
 * change from run to run.
 */
#include "companions/footage/sounds.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace companions {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;

class Mix {
 public:
  explicit Mix(double seconds) : levels_(2 * static_cast<size_t>(seconds * kSoundRate)) {}

  // `voice` gives the level at each moment since `start`; `pan` runs from 0, left, to 1, right.
  template <class Voice>
  void Add(double start, double seconds, double pan, Voice voice) {
    // A voice may start before the mix does. The burst at -0.7 seconds starts about 30870 frames
    // early, so the first frame heard is already 0.7 seconds into the bang. What runs past the end
    // of the mix is cut off.
    const auto first = static_cast<int64_t>(start * kSoundRate);
    const auto end = std::min<int64_t>(first + seconds * kSoundRate, levels_.size() / 2);
    for (int64_t frame = std::max<int64_t>(first, 0); frame < end; ++frame) {
      const double level = voice(static_cast<double>(frame - first) / kSoundRate);
      levels_[2 * frame] += level * (1 - pan);
      levels_[2 * frame + 1] += level * pan;
    }
  }

  Sound Finish() const {
    Sound sound(levels_.size());
    std::ranges::transform(levels_, sound.begin(), [](double level) {
      // tanh bends loud sums towards full scale, where a plain conversion would overflow: a level
      // of 1 gives 24955, and 3 still stays below 32767.
      return static_cast<int16_t>(std::tanh(level) * INT16_MAX);
    });
    return sound;
  }

 private:
  std::vector<double> levels_;
};

// Noise that gets duller as `brightness` falls from 1 towards 0.
class Noise {
 public:
  explicit Noise(unsigned seed) : random_(seed) {}

  double Next(double brightness) {
    const double white = 2.0 * random_() / std::minstd_rand::max() - 1;
    // Goes only part of the way to each new random value. At 1 the noise stays white; at 0.1 it
    // follows slowly and loses its high tones. The level carries over, so Next has to be called
    // once for each frame, in order, as Mix::Add does.
    level_ += brightness * (white - level_);
    return level_;
  }

 private:
  std::minstd_rand random_;
  double level_ = 0;
};

void AddSurf(Mix& mix, double seconds) {
  // Each side has its own seed and phase, so the surf sounds wide instead of coming from the
  // middle.
  for (const int side : {0, 1}) {
    mix.Add(0, seconds, side, [side, noise = Noise(1 + side)](double time) mutable {
      // Runs between 0.01 and 1 every 4.2 seconds. It drives both the level and the brightness, so
      // loud surf also hisses more.
      const double swell = std::pow(0.55 + 0.45 * std::sin(kTurn * time / 4.2 + 0.6 * side), 2);
      return 0.6 * (0.25 + swell) * noise.Next(0.03 + 0.1 * swell);
    });
  }
}

void AddBirds(Mix& mix, double seconds) {
  constexpr double kChirp = 0.09;
  mix.Add(0, seconds, 0.5, [noise = Noise(3)](double) mutable { return 0.7 * noise.Next(0.01); });
  // There is one call for each second of sound, but they start 1.15 seconds apart, so Add drops
  // those that would begin after the end. The pitches 2600, 3500 and 3050 take turns, with 2, 3
  // and 4 chirps.
  for (int call = 0; call < seconds; ++call) {
    const double pitch = 2600 + 450 * (call * 2 % 3);
    for (int chirp = 0; chirp < 2 + call % 3; ++chirp) {
      mix.Add(0.3 + 1.15 * call + 0.13 * chirp, kChirp, call % 2 ? 0.25 : 0.75, [=](double time) {
        // Half a sine wave lets the chirp begin and end in silence, without a click. The tone
        // rises as it sounds, from 2600 to 3860 Hz for the lowest call.
        return 0.3 * std::sin(std::numbers::pi * time / kChirp) *
               std::sin(kTurn * (pitch + 7000 * time) * time);
      });
    }
  }
}

// The length goes unused, but the table in SoundOfScene needs the same signature for all three.
void AddBangs(Mix& mix, double) {
  for (unsigned i = 0; i < kBurstTimes.size(); ++i) {
    mix.Add(kBurstTimes[i], 2.5, i % 2 ? 0.4 : 0.6, [noise = Noise(4 + i)](double time) mutable {
      const double thump = std::sin(kTurn * 55 * time) * std::exp(-7 * time);
      return 0.7 * thump + 3 * noise.Next(0.01 + 0.08 * std::exp(-9 * time)) * std::exp(-3 * time);
    });
  }
}

// `note` counts semitones, with 69 at 440 Hz.
void Pluck(Mix& mix, double start, int note, double level, double pan) {
  // Twelve semitones double the pitch: 81 gives 880 Hz.
  const double pitch = 440 * std::exp2((note - 69) / 12.0);
  mix.Add(start, 2.5, pan, [=](double time) {
    const double overtone = 0.25 * std::sin(kTurn * 4 * pitch * time) * std::exp(-8 * time);
    // The level climbs during the first 1/400 second, which avoids a click, and then dies away.
    // The overtone, two octaves up, fades sooner.
    return level * std::min(1.0, 400 * time) * std::exp(-2.6 * time) *
           (std::sin(kTurn * pitch * time) + overtone);
  });
}

}  // namespace

Sound SoundOfScene(Scene scene, double seconds) {
  constexpr std::array kVoices = {AddSurf, AddBirds, AddBangs};
  Mix mix(seconds);
  kVoices[static_cast<int>(scene)](mix, seconds);
  return mix.Finish();
}

Sound MusicBoxWaltz() {
  constexpr double kBeat = 0.55;
  // Marks a beat on which the melody plucks nothing, so that the note before rings on.
  constexpr int kHeld = 0;
  constexpr std::array kC = {48, 64, 67}, kDm = {50, 62, 65}, kEm = {52, 64, 67}, kF = {53, 65, 69},
                       kG = {55, 62, 67}, kAm = {57, 64, 69};
  constexpr struct {
    std::array<int, 3> melody, chord;
  } kBars[] = {
      {{76, 79, 84}, kC},  {{83, kHeld, 79}, kEm}, {{81, 84, 81}, kF},  {{79, kHeld, 76}, kC},
      {{77, 81, 77}, kDm}, {{76, 72, 76}, kAm},    {{74, 76, 77}, kDm}, {{79, kHeld, kHeld}, kG},
      {{76, 79, 84}, kC},  {{88, kHeld, 84}, kAm}, {{86, 84, 81}, kF},  {{79, kHeld, 84}, kC},
      {{81, 77, 81}, kF},  {{79, 76, 72}, kC},     {{74, 79, 83}, kG},  {{84, kHeld, kHeld}, kC},
  };
  // 16 bars of three beats take 26.4 seconds. The last pluck, at 25.85, sounds for 2.5 more, so
  // the two extra seconds hold all of it.
  Mix mix(std::size(kBars) * 3 * kBeat + 2);
  double time = 0;
  for (const auto& [melody, chord] : kBars) {
    for (int beat = 0; beat < 3; ++beat, time += kBeat) {
      if (melody[beat] != kHeld) Pluck(mix, time, melody[beat], 0.5, 0.6);
      // The first note of each chord is its bass, plucked harder than the two that follow.
      Pluck(mix, time, chord[beat], beat == 0 ? 0.35 : 0.18, 0.35);
    }
  }
  return mix.Finish();
}

}  // namespace companions
