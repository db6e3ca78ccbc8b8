/*
 * Paints the timeline's items, its labels and the play cursor through a painter owned by the
 * caller. Each draw asks the main dialog for the items and the view for their rectangles, the same
 * sources that hit testing uses, so what is seen and what can be clicked agree. Later drawing
 * covers earlier drawing, which makes the order of the calls matter. The cursor inverts what is
 * already there, so it has to follow whatever it should cross.
 */
#include "editor/storyboard/timeline_painter.h"

#include <QPainter>
#include <algorithm>

#include "editor/protocol/story_queries.h"
#include "platform/ui/font.h"
#include "platform/ui/graphics.h"

namespace editor {
namespace {

using engine::Track;
using ui::ToColor;

// A clip's level is the height of the lower colour.
struct BodyColors {
  QColor lower;
  QColor upper;
};

constexpr BodyColors kVideoColors{ToColor(0x91AB16), ToColor(0x747F42)};
constexpr BodyColors kAudioColors{ToColor(0x3DC4AB), ToColor(0x70958E)};
constexpr QColor kTitleColor = ToColor(0x797498);
constexpr QColor kSelectionColor = ToColor(0xFF0000);
constexpr QColor kLeftHandleColor = ToColor(0xC6FF00);
constexpr QColor kRightHandleColor = ToColor(0x0000FF);
constexpr QMargins kSelectionMargins(2, 2, 2, 2);
constexpr int kThumbnailWidth = 40;

constexpr QRect kFirstRulerLabel = ui::Edges(35, 20, 65, 32);
// Ten units of five dots each, so this must stay in step with kDotsPerUnit and with the step
// between labels in TimelineView::RulerLabel().
constexpr int kRulerLabelPitch = 50;
constexpr int kRulerFontHeight = -9;
constexpr QRect kUnitLabel = ui::Edges(206, 2, 305, 18);
constexpr int kUnitFontHeight = -12;

constexpr int kCursorTop = 20;
constexpr int kCursorBottom = 152;

}  // namespace

void TimelinePainter::DrawTracks() {
  for (const Track track : kTimelineTracks) {
    if (track == Track::Video) {
      DrawVideoTrack();
    } else {
      DrawRow(track, QuerySelectedColumn(main_dialog_, track));
    }
  }
}

void TimelinePainter::DrawLabels() {
  painter_.setPen(Qt::white);
  painter_.setFont(ui::GothicFont(kRulerFontHeight));
  QRect box = kFirstRulerLabel;
  // In the compact layout, where Right() is 654, the boxes start at 35, 85 and so on up to 635,
  // which makes 13 labels.
  for (int index = 0; box.x() < view_.Right(); ++index, box.translate(kRulerLabelPitch, 0)) {
    DrawLabel(box, Qt::AlignHCenter, view_.RulerLabel(index));
  }
  painter_.setFont(ui::GothicFont(kUnitFontHeight));
  DrawLabel(kUnitLabel, Qt::AlignLeft, view_.UnitLabel());
}

void TimelinePainter::DrawPlayCursor(media::Time position) {
  // Difference with white inverts the pixels, so the line shows on any strong colour, and a second
  // draw at the same place brings the old pixels back.
  painter_.setCompositionMode(QPainter::CompositionMode_Difference);
  painter_.fillRect(PlayCursorRect(view_, position), Qt::white);
  painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

// Video clips overlap at their transitions, so the selected one is drawn again on top.
void TimelinePainter::DrawVideoTrack() {
  // No column equals -1, so this pass draws every clip as unselected.
  DrawRow(Track::Video, -1);
  const int selected = QuerySelectedColumn(main_dialog_, Track::Video);
  if (selected >= 0) DrawItem(Track::Video, selected, true);
}

void TimelinePainter::DrawRow(Track track, int selected) {
  const int count = QueryItemCount(main_dialog_, track);
  for (int column = 0; column < count; ++column) DrawItem(track, column, column == selected);
}

void TimelinePainter::DrawItem(Track track, int column, bool selected) {
  const auto item = QueryItem(main_dialog_, {track, column});
  if (!item) return;
  const auto [body, left_handle, right_handle] = view_.CalcItemRects(track, *item);
  // The fill is shrunk by two dots on each side to leave room for the frame. A selected body at
  // most four dots wide becomes empty this way, and FillBody() then skips it.
  FillBody(track, selected ? body - kSelectionMargins : body, item->level);
  if (selected) {
    ui::FrameRect(painter_, body, kSelectionColor);
    painter_.fillRect(left_handle, kLeftHandleColor);
    painter_.fillRect(right_handle, kRightHandleColor);
  }
  if (track != Track::Video) return;
  // The body is already cut to the view, so the thumbnail of a clip that starts further left
  // begins at the view's edge, and it is never wider than the visible part.
  const QSize size(std::min(kThumbnailWidth, body.width()), body.height());
  thumbnails_.Draw(painter_, {body.topLeft(), size}, item->thumbnail);
}

void TimelinePainter::FillBody(Track track, const QRect& body, int level) {
  if (body.isEmpty()) return;
  if (track == Track::Titles) return painter_.fillRect(body, kTitleColor);
  const BodyColors& colors = track == Track::Video ? kVideoColors : kAudioColors;
  // A body 23 dots high at level 100 gets 23 * 100 / 200 = 11 dots of the lower colour and 12 of
  // the upper. The clamp keeps a level above 200 from reaching past the top.
  const int lower_height = body.height() * std::clamp(level, 0, kHighestLevel) / kHighestLevel;
  painter_.fillRect(body.adjusted(0, 0, 0, -lower_height), colors.upper);
  painter_.fillRect(body.adjusted(0, body.height() - lower_height, 0, 0), colors.lower);
}

void TimelinePainter::DrawLabel(const QRect& box, Qt::Alignment alignment, const QString& text) {
  const int flags = alignment.toInt();
  // The text is measured with the painter's current font, so the font must be set before this
  // call. The black ground is cut to the box.
  painter_.fillRect(painter_.boundingRect(box, flags, text) & box, Qt::black);
  painter_.drawText(box, flags, text);
}

QRect PlayCursorRect(const TimelineView& view, media::Time position) {
  const int64_t x = view.TimeToX(position);
  // The sign needs its own test, since the division in TimeToDots() can round -1 to zero dots,
  // which would put a cursor at the left edge. The range is checked in 64 bits before x is
  // narrowed to int.
  if (position < 0 || x < TimelineView::kLeft || x > view.Right()) return {};
  return {static_cast<int>(x), kCursorTop, 1, kCursorBottom - kCursorTop};
}

}  // namespace editor
