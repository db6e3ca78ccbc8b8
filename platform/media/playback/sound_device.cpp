#include "platform/media/playback/sound_device.h"

#include <SDL.h>

#include <algorithm>
#include <mutex>

namespace media {
namespace {

constexpr int kBlockSamples = 1024;

// Held while SDL is started or ended, which is not safe across threads. It also frees what SDL
// keeps for the calling thread, as SDL does that only for threads of its own.
class LibraryUse {
 public:
  ~LibraryUse() { SDL_TLSCleanup(); }

 private:
  static inline std::mutex mutex_;
  std::scoped_lock<std::mutex> lock_{mutex_};
};

}  // namespace

std::unique_ptr<SoundDevice> SoundDevice::Open(Fill fill) {
  std::unique_ptr<SoundDevice> device(new SoundDevice(std::move(fill)));
  const LibraryUse use;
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
  const LibraryUse use;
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
