/*
 * Plays a file with one worker thread that compares the clock with the wanted state and does what
 * is due: show a frame, start the clock, complete the run or sleep. Commands change the shared
 * fields under `mutex_` and wake the worker, which does the decoding of pictures. Run asks for
 * Starting, and the worker moves on to Playing once the first frame has been tried. A seek or a
 * new stop position during a run drops back to Starting, so the same path resumes it.
 */
#include "platform/media/playback/player.h"

#include <cmath>
#include <cstring>
#include <utility>

#include "platform/media/thread_start.h"

namespace media {
namespace {

// A clock that waits for the sound can stand just short of the next frame; without this floor the
// worker would spin.
constexpr Time kShortestWait = kMillisecond;

std::unique_ptr<Surface> CopyOf(const Surface& source) {
  auto copy = Surface::Create(source.width(), source.height());
  if (copy) std::memcpy(copy->Row(0), source.Row(0), size_t{1} * source.pitch() * source.height());
  return copy;
}

}  // namespace

HRESULT Player::Open(const std::string& path, bool with_sound, Listener listener,
                     std::unique_ptr<Player>& player) {
  player.reset();
  std::unique_ptr<Player> opened(new Player);
  const HRESULT result = VideoStream::Open(path, opened->video_);
  std::unique_ptr<AudioStream> audio;
  if (with_sound) AudioStream::Open(path, &SoundDevice::kFormat, audio);
  // Either stream is enough. When neither opens, the caller gets the picture's error, as the
  // sound's is dropped.
  if (!opened->video_ && !audio) return result;

  if (const VideoStream* video = opened->video_.get()) {
    opened->duration_ = video->duration();
    opened->frame_period_ = video->frame_period();
    opened->picture_size_ = video->surface().size();
  } else {
    opened->duration_ = audio->duration();
  }
  if (audio) opened->sound_ = std::make_unique<SoundPlayer>(std::move(audio), opened->clock_);
  opened->stop_ = opened->duration_;
  opened->listener_ = std::move(listener);
  // Started last, since the worker reads the fields set above. It holds the heap address, which
  // stays the same when `opened` is moved.
  if (!StartThread(opened->worker_, &Player::Work, opened.get())) return E_OUTOFMEMORY;
  player = std::move(opened);
  return S_OK;
}

// The lock is released before the members go. `worker_` is declared last, so it is joined first,
// while all that it uses still exists.
Player::~Player() {
  const std::scoped_lock lock(mutex_);
  closing_ = true;
  changed_.notify_one();
}

void Player::Run() {
  const std::scoped_lock lock(mutex_);
  if (state_ != State::Paused) return;
  state_ = State::Starting;
  completed_ = false;
  changed_.notify_one();
}

void Player::Pause() {
  const std::scoped_lock lock(mutex_);
  if (state_ == State::Playing) {
    HoldClock();
    // A mark set at this position then cuts at the very frame that the user sees.
    picture_time_ = std::max(run_start_, FrameAt(picture_time_) * frame_period_);
    // Hold may move the clock back, unlike Advance. At 1'000'000 the frame on show is number 2, so
    // the clock returns to 667'334, or to 700'000 if the run began there.
    clock_.Hold(picture_time_);
  }
  state_ = State::Paused;
  changed_.notify_one();
}

void Player::Stop() {
  // Pause takes `mutex_` itself, so it has to return before the lock below is taken.
  Pause();
  const std::scoped_lock lock(mutex_);
  if (sound_) sound_->ReleaseDevice();
}

void Player::Seek(Time time) {
  const std::scoped_lock lock(mutex_);
  if (state_ == State::Playing) HoldClock();
  time = std::clamp<Time>(time, 0, duration_);
  clock_.Hold(time);
  // Only the picture gets the lead; a run still starts at `time`, and the frame stays until the
  // clock catches up with it.
  picture_time_ = time + seek_lead_;
  completed_ = false;
  changed_.notify_one();
}

void Player::SetStopPosition(Time time) {
  const std::scoped_lock lock(mutex_);
  // The sound was started with the old stop position, so it has to be stopped and started again.
  if (state_ == State::Playing) HoldClock();
  stop_ = std::clamp<Time>(time, 0, duration_);
  changed_.notify_one();
}

void Player::SetVolume(int volume) {
  constexpr float kTenfold = 2000;
  volume_ = std::clamp(volume, kSilence, kFullVolume);
  if (!sound_) return;
  // 2000 hundredths of a decibel are a factor of ten in amplitude: -2000 gives 0.1. The lowest
  // volume is made exactly 0.
  sound_->SetGain(volume_ == kSilence ? 0 : std::pow(10.F, static_cast<float>(volume_) / kTenfold));
}

std::shared_ptr<const Surface> Player::picture() const {
  const std::scoped_lock lock(picture_mutex_);
  return picture_;
}

bool Player::TakeCompletion() {
  const std::scoped_lock lock(mutex_);
  return std::exchange(completed_, false);
}

void Player::Work() {
  int64_t shown = -1;
  std::unique_lock lock(mutex_);
  while (!closing_) {
    const Time now = clock_.Now();
    // The frame that begins at the stop position is not part of the run, and one that a seek showed
    // early waits for the clock.
    if (state_ == State::Playing) picture_time_ = std::min(std::max(now, picture_time_), stop_ - 1);
    const int64_t frame = FrameAt(picture_time_);

    if (video_ && frame != shown) {
      // Noted before decoding, so that a frame that fails is not tried again and again.
      shown = frame;
      // Commands can get in while the frame is decoded. The loop then looks at everything afresh,
      // and a late worker skips to the frame that is due now.
      lock.unlock();
      ShowFrame(frame);
      lock.lock();
    } else if (state_ == State::Paused) {
      changed_.wait(lock);
    } else if (now >= stop_) {
      if (sound_) sound_->Stop();
      state_ = State::Paused;
      completed_ = true;
      // Called with `mutex_` held, so a command from the listener would deadlock.
      listener_.on_complete();
    } else if (state_ == State::Starting) {
      StartClock();
    } else {
      // At 1'000'000 the next frame begins at 1'001'001, about 0.1 ms away, which the floor raises
      // to 1 ms.
      const Time due = std::min((now / frame_period_ + 1) * frame_period_, stop_);
      changed_.wait_for(lock, TimeSpan(std::max(due - now, kShortestWait)));
    }
  }
}

// The last tick stands in for the end: in a file of 1'001'001 ticks, that time gives frame 2, not
// a fourth frame.
int64_t Player::FrameAt(Time time) const { return std::min(time, duration_ - 1) / frame_period_; }

// A frame that cannot be decoded leaves the one before it on show.
void Player::ShowFrame(int64_t frame) {
  video_->Seek(frame * frame_period_);
  if (video_->Read() != S_OK) return;
  std::shared_ptr<const Surface> picture = CopyOf(video_->surface());
  if (!picture) return;
  {
    const std::scoped_lock lock(picture_mutex_);
    // The old picture ends up in the local pointer, so if it is freed here, that happens after the
    // lock is released.
    picture_.swap(picture);
  }
  listener_.on_picture();
}

void Player::StartClock() {
  run_start_ = clock_.Now();
  state_ = State::Playing;
  // With sound, SoundPlayer moves the clock block by block; without it, the clock may run to the
  // stop position in one go.
  if (!sound_ || !sound_->Start(run_start_, stop_)) clock_.Advance(run_start_, stop_);
}

// The run goes on from wherever the clock stands when the worker next looks.
void Player::HoldClock() {
  // Comes first, so that no further block can advance the clock once it is held.
  if (sound_) sound_->Stop();
  const Time now = clock_.Now();
  clock_.Hold(now);
  picture_time_ = std::min(now, stop_ - 1);
  state_ = State::Starting;
}

}  // namespace media
