/*
 * Keeps one count of permitted thread starts for the whole process, where a negative count means
 * no limit.
 */
#include "platform/media/thread_start.h"

#include <atomic>
#include <cerrno>

namespace media {
namespace {

std::atomic<int> starts_left{-1};

}  // namespace

void CountThreadStart() {
  int left = starts_left.load();
  // A failed exchange reloads `left`, so two threads cannot use up the same start.
  while (left >= 0 && !starts_left.compare_exchange_weak(left, left > 0 ? left - 1 : 0)) {
  }
  if (left == 0) throw std::system_error(EAGAIN, std::generic_category());
}

void FailThreadStartsAfter(int starts) { starts_left = starts; }

}  // namespace media
