/*
 * Converts between story time and horizontal dots, and places rows, items and ruler labels in the
 * window. Everything is derived from the compact, zoom and scroll fields at each call, so a change
 * to them takes effect at once. The zoom indexes a table directly and must stay between 0 and
 * kCoarsestZoom.
 */
#include "editor/storyboard/timeline_view.h"

#include <algorithm>

#include "platform/ui/graphics.h"

namespace editor {
namespace {

using engine::Track;

struct Zoom {
  int64_t scale;         // Dots for kScaleTime.
  int seconds_per_unit;  // 0 where the unit is a frame.
  const char* unit_label;
};

constexpr media::Time kScaleTime = 120 * media::kSecond;
// Every row must make one unit five dots wide, to match kDotsPerUnit: 300 dots for 120 seconds is
// 2.5 dots a second, and a unit of 2 seconds is then 5 dots.
constexpr Zoom kZooms[TimelineView::kCoarsestZoom + 1] = {
    {18000, 0, "単位：フレーム"}, {600, 1, "単位：1秒"},  {300, 2, "単位：2秒"},
    {120, 5, "単位：5秒"},        {60, 10, "単位：10秒"}, {20, 30, "単位：30秒"},
    {10, 60, "単位：1分"},
};

constexpr int kCompactRight = 654;
constexpr int kLargeRight = 854;
constexpr int kRulerTop = 20;
constexpr int kRulerBottom = 42;
constexpr int kRowTops[engine::kTrackCount] = {43, 95, 121, 69};  // By track number.
constexpr int kRowHeight = 23;
constexpr int kHandleWidth = 2;
constexpr int kUnitsPerLabel = 10;

}  // namespace

media::Time ShownLength(const engine::TrackItemInfo& item, Track track) {
  return track == Track::Titles ? item.length : item.out_point - item.in_point;
}

int TimelineView::Right() const { return compact ? kCompactRight : kLargeRight; }

QRect TimelineView::RulerRect() const { return ui::Edges(kLeft, kRulerTop, Right(), kRulerBottom); }

QRect TimelineView::TrackRect(Track track) const {
  return {kLeft, kRowTops[static_cast<int>(track)], Right() - kLeft, kRowHeight};
}

int64_t TimelineView::TimeToDots(media::Time time) const {
  // Multiplying first keeps the precision: at zoom 1, one second gives 600 / 120 = 5 dots, while
  // dividing first would give 0.
  return time * kZooms[zoom].scale / kScaleTime;
}

media::Time TimelineView::DotsToTime(int64_t dots) const {
  return dots * kScaleTime / kZooms[zoom].scale;
}

ItemRects TimelineView::CalcItemRects(Track track, const engine::TrackItemInfo& item) const {
  const int64_t left = TimeToX(item.start);
  const int64_t right = TimeToX(item.start + ShownLength(item, track));
  const auto in_view = [this](int64_t from, int64_t to) { return from >= kLeft && to <= Right(); };
  const auto section = [&](int64_t from, int64_t to) {
    const auto clamp = [this](int64_t x) {
      return static_cast<int>(std::clamp<int64_t>(x, kLeft, Right()));
    };
    const QRect row = TrackRect(track);
    // Taking the larger end keeps an item of negative length from giving a reversed rectangle. An
    // item wholly outside the view has both ends clamped to the same edge.
    return ui::Edges(clamp(from), row.y(), clamp(std::max(from, to)), ui::BottomEdge(row));
  };
  const auto handle = [&](int64_t x) {
    // A handle is shown whole or not at all: an item starting at 53, one dot before kLeft, has no
    // left handle.
    return in_view(x, x + kHandleWidth) ? section(x, x + kHandleWidth) : QRect();
  };
  return {section(left, right), handle(left), handle(right - kHandleWidth)};
}

QString TimelineView::RulerLabel(int index) const {
  // At zoom 2 with a scroll of 50, label 1 stands for 50 / 5 + 10 = 20 units, or 40 seconds, and
  // reads 0:40.
  const int units = scroll / kDotsPerUnit + kUnitsPerLabel * index;
  if (kZooms[zoom].seconds_per_unit == 0) return QString::number(units);
  const int seconds = units * kZooms[zoom].seconds_per_unit;
  // Minutes are not carried into hours, so 3600 seconds reads 60:00.
  return QString::asprintf("%d:%02d", seconds / 60, seconds % 60);
}

QString TimelineView::UnitLabel() const { return kZooms[zoom].unit_label; }

}  // namespace editor
