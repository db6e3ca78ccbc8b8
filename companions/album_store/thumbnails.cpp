/*
 * Makes thumbnails from the first picture of a movie and keeps them on disk, in files named by a
 * hash of the path. A cache file is a stamp followed by the packed picture. CachedThumbnail
 * compares that stamp with a fresh one, and when it differs or the picture is unusable, goes on to
 * MakeThumbnail and Keep. CacheThumbnail stores a picture that the caller already has.
 */
#include "companions/album_store/thumbnails.h"

#include <algorithm>
#include <filesystem>

#include "engine/media/first_picture.h"
#include "engine/picture/scaling.h"
#include "platform/os/file.h"
#include "platform/os/geometry.h"
#include "platform/os/user_folders.h"

namespace companions {
namespace {

constexpr os::Rect kThumbnailFrame{0, 0, 90, 90};
constexpr int64_t kLargestCacheFile = 1 << 20;

std::string CachePath(const std::string& path) {
  return os::CacheFolder() + "/thumbnails/" + std::to_string(std::hash<std::string>()(path));
}

// What a cache file begins with: the state of the file that its picture was made from.
os::Bytes StampOf(const std::string& path) {
  // A file whose status cannot be read gets the default values instead of stopping the caller.
  const os::FileStatus status = os::GetFileStatus(path).value_or(os::FileStatus{});
  os::RecordWriter stamp;
  stamp.Write<int64_t>(status.size);
  stamp.Write<int64_t>(status.modified_seconds);
  stamp.Write<int32_t>(status.modified_nanoseconds);
  stamp.Write<uint64_t>(path.size());
  // Two paths may share a hash and so a cache file. With the path in the stamp, the wrong picture
  // is not taken for the right one.
  stamp.WriteBytes(os::AsBytes(path));
  return stamp.bytes();
}

// A cache that cannot be written only costs time.
void Keep(const std::string& path, os::Bytes stamp, const os::PackedDib& thumbnail) {
  const std::filesystem::path cache_path = CachePath(path);
  std::error_code ignored;
  std::filesystem::create_directories(cache_path.parent_path(), ignored);
  const os::Bytes picture = thumbnail.ToBytes();
  stamp.insert(stamp.end(), picture.begin(), picture.end());
  static_cast<void>(os::ReplaceFile(cache_path, stamp));
}

}  // namespace

os::PackedDib MakeThumbnail(const std::string& path) {
  const os::PackedDib frame = engine::ReadFirstPicture(path);
  if (frame.empty()) return {};
  const os::Rect whole{0, 0, frame.width(), frame.height()};
  const os::Rect fitted = os::FitRectKeepAspect(kThumbnailFrame, whole);
  // Only the size of the fitted rectangle counts, not its place: 640 by 320 becomes 90 by 45. A
  // very flat picture, say 2000 by 10, would come to less than one dot in height, so both sides
  // are held at 1 or more.
  os::PackedDib thumbnail(std::max(fitted.Width(), 1), std::max(fitted.Height(), 1));
  engine::ScaleImageRect(frame.bits().data(), thumbnail.bits().data(), frame.row_size(),
                         thumbnail.row_size(), whole, {0, 0, thumbnail.width(), thumbnail.height()},
                         os::kBytesPerDot);
  return thumbnail;
}

os::PackedDib CachedThumbnail(const std::string& path) {
  // Taken first, so that a file which is still being copied is looked at again.
  const os::Bytes stamp = StampOf(path);
  os::Bytes kept;
  if (os::ReadWholeFile(CachePath(path), kept, kLargestCacheFile) == os::kNoError) {
    os::RecordReader reader(kept);
    if (std::ranges::equal(reader.ReadBytes(stamp.size()), stamp)) {
      os::PackedDib thumbnail = os::PackedDib::FromBytes(reader.ReadBytes(reader.remaining()));
      if (!thumbnail.empty()) return thumbnail;
    }
  }
  os::PackedDib thumbnail = MakeThumbnail(path);
  // An empty result is not kept, so an unreadable movie is tried again on the next call.
  if (!thumbnail.empty()) Keep(path, stamp, thumbnail);
  return thumbnail;
}

void CacheThumbnail(const std::string& path, const os::PackedDib& thumbnail) {
  // The stamp is taken here and not when the picture was made, so the file must already be in its
  // final state.
  Keep(path, StampOf(path), thumbnail);
}

}  // namespace companions
