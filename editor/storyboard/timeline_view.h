#pragma once

#include <QRect>
#include <QString>

#include "engine/story/track_item_info.h"

namespace editor {

// The rows in the order in which they are painted and offer times to snap to.
constexpr engine::Track kTimelineTracks[] = {engine::Track::Video, engine::Track::Audio1,
                                             engine::Track::Audio2, engine::Track::Titles};

// The sound level at which a clip's body is full.
constexpr int kHighestLevel = 200;

// How long the item shows in the story.
media::Time ShownLength(const engine::TrackItemInfo& item, engine::Track track);

// What can be seen of an item. A handle is empty when its end lies outside the view.
struct ItemRects {
  QRect body;
  QRect left_handle;
  QRect right_handle;
};

// The timeline's geometry at one zoom and scroll position: where story time lies in the window.
struct TimelineView {
  static constexpr int kLeft = 54;  // Where the time axis begins.
  static constexpr int kCoarsestZoom = 6;
  static constexpr int kDotsPerUnit = 5;

  int Right() const;
  QRect RulerRect() const;
  QRect TrackRect(engine::Track track) const;

  int64_t TimeToDots(media::Time time) const;
  media::Time DotsToTime(int64_t dots) const;
  int64_t TimeToX(media::Time time) const { return TimeToDots(time) + kLeft - scroll; }
  media::Time XToTime(int x) const { return DotsToTime(int64_t{x} + scroll - kLeft); }

  ItemRects CalcItemRects(engine::Track track, const engine::TrackItemInfo& item) const;

  // The ruler has a label for every ten units, counted from the left of the view.
  QString RulerLabel(int index) const;
  QString UnitLabel() const;

  bool compact = true;  // For the 800-dot layout.
  int zoom = 1;         // 0 is the finest.
  int scroll = 0;       // In dots.
};

}  // namespace editor
