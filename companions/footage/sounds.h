#pragma once

#include <cstdint>
#include <vector>

#include "companions/footage/scenes.h"

namespace companions {

constexpr int kSoundRate = 44100;

// Interleaved 16-bit stereo at kSoundRate.
using Sound = std::vector<int16_t>;

// What is heard in a scene: surf, birds or bangs.
Sound SoundOfScene(Scene scene, double seconds);

// A short waltz for music box.
Sound MusicBoxWaltz();

}  // namespace companions
