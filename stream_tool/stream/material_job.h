#pragma once

#include <atomic>
#include <string>

#include "platform/os/error.h"
#include "stream_tool/stream/video_cd_variant.h"

namespace stream_tool {

constexpr int WM_JOB_PROGRESS = 0x0401;  // with the percentage of the current phase
constexpr int WM_JOB_STATUS = 0x0402;    // with a JobPhase

// The numbers are those of the texts that the dialog shows.
enum class JobPhase { Splitting = 114, Multiplexing = 115 };

// The job's own failures, which no system error number describes: the input has sound, but none of
// it could be converted; or it gave neither picture nor sound. Programs keep their numbers apart
// from the system's with bit 29.
constexpr os::ErrorCode kErrorSoundNotConverted = 0x20000001;  // also for damaged MPEG sound
constexpr os::ErrorCode kErrorSoundNotMpeg = 0x20000002;       // such as a DVD's AC-3 or LPCM
constexpr os::ErrorCode kErrorNotAStream = 0x20000003;

// Where a job reports to. Both are called on the job's thread and must not wait for another.
class JobWindow {
 public:
  virtual void Post(int message, int value) = 0;
  virtual void Beep() = 0;

 protected:
  ~JobWindow() = default;
};

// An auto-reset event that is only ever polled.
class CEvent {
 public:
  void Set() { signalled_ = true; }
  void Reset() { signalled_ = false; }
  bool TestAndReset() { return signalled_.exchange(false); }

 private:
  std::atomic<bool> signalled_ = false;
};

// The output files must exist before the job starts.
struct MaterialJobParams {
  std::string inputPath;
  std::string videoPath;
  std::string systemPath;  // used for MPEG-1 input only
  std::string audioPath;
  bool fillGaps = true;
  bool isMpeg1 = false;
  VideoCdVariant videoCdVariant = VideoCdVariant::Type1;
  CEvent* cancelEvent = nullptr;
  JobWindow* dialog = nullptr;
};

// The whole job, for a worker thread to run: splits the input into video and audio material and,
// for MPEG-1, joins the two again as VideoCD. The audio becomes Layer II at 44100 Hz for MPEG-1
// and a 48000 Hz WAV file for MPEG-2.
//
// Returns 0, also after a cancel, which leaves finished but shorter files, and for input without
// sound but with picture; or else the first failure, as a system error number, one of the two above
// or another result of the audio codec.
os::ErrorCode MaterialJobThread(const MaterialJobParams& params);

}  // namespace stream_tool
