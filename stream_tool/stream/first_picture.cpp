#include "stream_tool/stream/first_picture.h"

#include <algorithm>
#include <utility>

namespace stream_tool {
namespace {

constexpr size_t kRateByte = 7;
constexpr size_t kGopFlagsByte = 7;
constexpr uint8_t kClosedGop = 0x40;

// A GOP holds at most so many pictures, by its temporal references.
constexpr size_t kMostPictures = 1024;

}  // namespace

void FirstPicture::OnSequenceHeader(ByteView header) {
  if (!rate_known_ && header.size() > kRateByte) {
    rate_ = PictureRateOf(header[kRateByte]);
    rate_known_ = true;
  }
  // A sequence header in front of a second GOP, or of a picture without one, ends the first.
  if (!pictures_.empty()) Decide(true);
}

void FirstPicture::OnGop(ByteView header) {
  if (++gops_ > 1 || !pictures_.empty()) {
    Decide(true);
    // The temporal references of a GOP count on from the last picture of the one before.
    if (following_) {
      following_->gop_begins += std::exchange(following_->gop_pictures, 0);
      following_->temporal_reference.reset();
    }
    return;
  }
  closed_ = header.size() > kGopFlagsByte && header[kGopFlagsByte] & kClosedGop;
}

void FirstPicture::OnPicture(ByteView header) {
  if (decided_) return;
  const int temporal_reference = TemporalReference(header);
  const std::optional<int64_t> pts = std::exchange(unit_pts_, std::nullopt);
  if (following_) return Follow(temporal_reference, pts);
  // The second field of a frame has the first's temporal reference, and is shown a field later.
  if (!pictures_.empty() && pictures_.back().temporal_reference == temporal_reference) {
    Picture& frame = pictures_.back();
    if (!frame.pts && pts) frame.pts = *pts - half_picture();
  } else {
    pictures_.push_back({temporal_reference, TypeOf(header) != PictureType::Bidirectional, pts});
  }
  Decide(pictures_.size() >= kMostPictures);
}

void FirstPicture::Follow(int temporal_reference, std::optional<int64_t> pts) {
  Following& following = *following_;
  const bool second_field = following.temporal_reference == temporal_reference;
  following.temporal_reference = temporal_reference;
  following.gop_pictures = std::max<int64_t>(following.gop_pictures, temporal_reference + 1);
  if (!pts) return;
  const int64_t frame = second_field ? *pts - half_picture() : *pts;
  pts_ = frame - TicksOf(following.gop_begins + temporal_reference - following.shown);
  decided_ = true;
  following_.reset();
}

void FirstPicture::OnEnd() {
  Decide(true);
  // No stamp comes any more for what is still followed.
  decided_ = true;
  following_.reset();
}

// Which picture is shown first is known at the second I- or P-picture, its stamp at the first
// stamped picture of the GOP, or where the GOP has none, of a later one.
void FirstPicture::Decide(bool final) {
  if (decided_ || following_) return;
  const auto first_reference = std::ranges::find(pictures_, true, &Picture::reference);
  const auto second_reference =
      first_reference == pictures_.end()
          ? pictures_.end()
          : std::ranges::find(first_reference + 1, pictures_.end(), true, &Picture::reference);
  const auto stamped = std::ranges::find_if(
      pictures_, [](const std::optional<int64_t>& pts) { return pts.has_value(); }, &Picture::pts);
  if (!final && (second_reference == pictures_.end() || stamped == pictures_.end())) return;

  if (first_reference == pictures_.end()) {
    decided_ = true;
    return;
  }
  int shown = first_reference->temporal_reference;
  if (closed_) {
    for (auto picture = first_reference; picture != second_reference; ++picture) {
      shown = std::min(shown, picture->temporal_reference);
    }
  }
  if (stamped == pictures_.end()) {
    const int pictures =
        std::ranges::max(pictures_, {}, &Picture::temporal_reference).temporal_reference + 1;
    following_ = {shown, 0, pictures, pictures_.back().temporal_reference};
  } else {
    decided_ = true;
    pts_ = *stamped->pts + TicksOf(shown - stamped->temporal_reference);
  }
  pictures_.clear();
}

}  // namespace stream_tool
