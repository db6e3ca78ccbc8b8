#include "platform/media/playback/sound_device.h"

#include <SDL.h>

#include <algorithm>
#include <mutex>

namespace media {
namespace {

constexpr int kBlockSamples = 1024;

// SDL's starting and ending are not safe across threads.
std::mutex library_mutex;

}  // namespace

std::unique_ptr<SoundDevice> SoundDevice::Open(Fill fill) {
  std::unique_ptr<SoundDevice> device(new SoundDevice(std::move(fill)));
  const std::scoped_lock lock(library_mutex);
  // SDL would otherwise swallow the signals that end the program.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  device->library_started_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (!device->library_started_) return nullptr;

  SDL_AudioSpec wanted{};
  wanted.freq = kRate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = kChannels;
  wanted.samples = kBlockSamples;
  wanted.callback = &FillBlock;
  wanted.userdata = device.get();
  device->id_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (device->id_ == 0) return nullptr;
  return device;
}

SoundDevice::~SoundDevice() {
  const std::scoped_lock lock(library_mutex);
  if (id_ != 0) SDL_CloseAudioDevice(id_);
  if (library_started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SoundDevice::SetPaused(bool paused) { SDL_PauseAudioDevice(id_, paused); }

void SoundDevice::FillBlock(void* device, uint8_t* bytes, int size) {
  const std::span block(reinterpret_cast<int16_t*>(bytes), size / sizeof(int16_t));
  std::ranges::fill(block, 0);
  static_cast<SoundDevice*>(device)->fill_(block);
}

}  // namespace media
