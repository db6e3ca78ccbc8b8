/*
 * Hands out one shared index per file, built on the first request and found again by the file's
 * status. GetMediaIndex asks the cache first; on a miss BuildMediaIndex reads through the demuxer,
 * and the result is stored before the demuxer is restarted. A hit does not touch the demuxer, so
 * it must come in at the file's start.
 */
#include "platform/media/stream/media_index.h"

#include <algorithm>
#include <list>
#include <mutex>

#include "platform/media/stream/index_builder.h"

namespace media {
namespace {

// The indexes used last, enough for every item of a full story.
class IndexCache {
 public:
  std::shared_ptr<const MediaIndex> Find(const os::FileStatus& file) {
    const std::scoped_lock lock(mutex_);
    const auto found = std::ranges::find(entries_, file, &Entry::file);
    if (found == entries_.end()) return nullptr;
    // Moves the node without copying it, so `found` stays valid and the entry unused for longest
    // ends up at the back.
    entries_.splice(entries_.begin(), entries_, found);
    return found->index;
  }

  void Add(const os::FileStatus& file, std::shared_ptr<const MediaIndex> index) {
    const std::scoped_lock lock(mutex_);
    entries_.push_front({file, std::move(index)});
    // The 101st entry pushes out the last one; whoever still holds that index keeps it alive.
    if (entries_.size() > kCapacity) entries_.pop_back();
  }

 private:
  struct Entry {
    os::FileStatus file;
    std::shared_ptr<const MediaIndex> index;
  };
  static constexpr size_t kCapacity = 100;

  std::mutex mutex_;
  std::list<Entry> entries_;
};

}  // namespace

HRESULT GetMediaIndex(const std::string& path, Demuxer& demuxer,
                      std::shared_ptr<const MediaIndex>& index) {
  static IndexCache cache;
  const std::optional<os::FileStatus> file = os::GetFileStatus(path);
  if (!file) return HresultFromError(os::kErrorFileNotFound);
  index = cache.Find(*file);
  if (index) return S_OK;

  auto made = std::make_shared<MediaIndex>();
  // A failure returns before Add, so the next request builds afresh.
  if (const HRESULT result = BuildMediaIndex(demuxer, *made); Failed(result)) return result;
  index = made;
  cache.Add(*file, index);
  return demuxer.Restart();
}

}  // namespace media
