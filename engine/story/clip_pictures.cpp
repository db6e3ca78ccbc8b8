// A clip's thumbnails and its title picture.

#include "engine/media/frame_search.h"
#include "engine/picture/keyed_overlay.h"
#include "engine/picture/scaling.h"
#include "engine/story/media_clip.h"

namespace engine {
namespace {

using media::Time;
using os::PackedDib;

constexpr Time kDefaultTitlePictureDuration = 3 * media::kSecond;

// Fills the whole target, whatever the proportions of the source.
void ScaleInto(const PackedDib& source, PackedDib& target) {
  ScaleImageRect(source.bits().data(), target.bits().data(), source.row_size(), target.row_size(),
                 {0, 0, source.width(), source.height()}, {0, 0, target.width(), target.height()},
                 os::kBytesPerDot);
}

}  // namespace

// Callers share ownership, so a picture they hold outlives its replacement in the clip.
std::shared_ptr<const PackedDib> CMediaClip::GetThumbnail() const {
  return composed_thumbnail_ ? composed_thumbnail_ : thumbnail_;
}

// Returns whether it did the work. The mark is cleared even if the file cannot be opened, so later
// calls do not try again, and the old thumbnail stays.
bool CMediaClip::UpdateThumbnail() {
  if (!thumbnail_stale_) return false;
  CMediaStreamReader reader;
  if (!Failed(reader.OpenVideo(path_))) MakeThumbnail(reader);
  ComposeTitleThumbnail();
  thumbnail_stale_ = false;
  return true;
}

void CMediaClip::MakeThumbnail(CMediaStreamReader& reader) {
  BITMAPINFOHEADER header;
  if (Failed(reader.GetBitmapInfoHeader(header))) return;
  PackedDib frame(header.biWidth, header.biHeight, os::RowSizeOf(header));
  ReadFrameNear(reader, IsNotAsfFile() ? in_ : 0,
                [&] { return reader.GetFrameBits(frame.bits()); });
  reader.Stop();
  // A new object is put in place instead of writing over the old one, which others may still hold.
  thumbnail_ = std::make_shared<const PackedDib>(std::move(frame));
}

void CMediaClip::SetTitlePicture(const std::string& path) {
  // Dropped first, because ComposeTitleThumbnail returns early without a usable picture and would
  // leave the former title showing.
  composed_thumbnail_.reset();
  title_picture_ = path;
  if (path.empty()) {
    title_picture_duration_ = 0;
  } else if (title_picture_duration_ == 0) {
    // Only a duration of 0 takes the default. One that is already set, negative ones included, is
    // kept, and ReadRecord relies on that.
    title_picture_duration_ = kDefaultTitlePictureDuration;
  }
  ComposeTitleThumbnail();
}

void CMediaClip::ComposeTitleThumbnail() {
  if (!thumbnail_ || title_picture_.empty()) return;
  const PackedDib picture = PackedDib::LoadBmp(title_picture_);
  if (picture.empty()) return;
  // Scaling into a copy of the thumbnail gives the title the equal size that OverlayKeyedDib
  // demands. The copy then serves as overlay and output at once, while the untouched thumbnail
  // supplies the keyed dots.
  PackedDib composed = *thumbnail_;
  ScaleInto(picture, composed);
  OverlayKeyedDib(thumbnail_->header(), thumbnail_->bits().data(), composed.header(),
                  composed.bits().data(), composed.header(), composed.bits().data());
  composed_thumbnail_ = std::make_shared<const PackedDib>(std::move(composed));
}

PackedDib CMediaClip::LoadTitlePicture(int width, int height) const {
  const PackedDib picture = PackedDib::LoadBmp(title_picture_);
  // An empty result means no title, and ClipPlayer::Draw then skips the overlay.
  if (picture.empty() || width <= 0 || height <= 0) return {};
  PackedDib scaled(width, height, width * os::kBytesPerDot);
  ScaleInto(picture, scaled);
  return scaled;
}

}  // namespace engine
