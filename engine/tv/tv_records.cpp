/*
 * Reads and allocates what the TV-recording library exchanges, and does its time arithmetic.
 */
#include "engine/tv/tv_records.h"

#include <cstring>
#include <new>

#include "platform/os/text.h"

namespace engine {
namespace {

template <class Record>
TvRecords<Record> Allocate(int count) {
  try {
    // Path buffers are allocated here too, so running out of memory for either yields an empty
    // set.
    return TvRecords<Record>(count);
  } catch (const std::bad_alloc&) {
    return TvRecords<Record>(0);
  }
}

}  // namespace

std::string ReadTvText(const char* buffer) {
  return os::FromStoredText({buffer, strnlen(buffer, kTvTextSize)});
}

void AddMillisecondsToTime(TvTime& time, int32_t milliseconds) {
  // Carries run upwards: 23:59:30 plus 45,900 ms gives 24:00:15, with the 900 ms dropped.
  const int32_t seconds = time.second + milliseconds / 1000;
  const int32_t minutes = time.minute + seconds / 60;
  time.second = seconds % 60;
  time.minute = minutes % 60;
  time.hour += minutes / 60;
}

TvRecords<TvFileRecord> TvAllocFileRecords(int count) { return Allocate<TvFileRecord>(count); }

TvRecords<TvItemRecord> TvAllocItemRecords(int count) { return Allocate<TvItemRecord>(count); }

}  // namespace engine
