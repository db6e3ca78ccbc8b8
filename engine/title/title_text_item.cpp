/*
 * Keeps the text's box, font size, line breaks and envelope in step with one another. SetBounds
 * has ArrangeText fit or wrap the text first, since the resulting extent decides the box, and then
 * derives the envelope from it unless the text is warped. Rescale prepares a box and an envelope
 * for the new scale and goes through SetBounds as well. Font height and outer envelope are held at
 * canvas scale 1.
 */
#include "engine/title/title_text_item.h"

#include <algorithm>

#include "engine/title/text_layout.h"
#include "engine/title/title_attributes.h"

namespace engine {
namespace {

Envelope ScaleEnvelope(Envelope envelope, double scale) {
  for (QPoint& point : envelope) {
    point = {RoundCoordinate(point.x() * scale), RoundCoordinate(point.y() * scale)};
  }
  return envelope;
}

os::Rect WithExtent(const os::Rect& box, os::Size extent) {
  return {box.left, box.top, box.left + extent.width, box.top + extent.height};
}

// Columns begin at the right, so that is the edge which holds still when their extent changes.
os::Rect WithRightEdge(const os::Rect& box, int right) {
  return {right - box.Width(), box.top, right, box.bottom};
}

}  // namespace

void CTitleTextItem::SetBounds(const os::Rect& bounds, bool keep_envelope) {
  os::Rect box = ArrangeText(bounds);
  if (!warped_) {
    // ArrangeText keeps the left edge, so turned text is moved back to the right one here.
    if (font_.lfEscapement != 0) box = WithRightEdge(box, bounds.right);
    SetFrameRect(box);
  } else if (!keep_envelope) {
    MoveTo(bounds.left, bounds.top);
  }
  outer_envelope_ = ScaleEnvelope(envelope_, 1 / GetCanvasScale());
  CCanvasItem::SetBounds(warped_ ? GetFrameBounds() : box, keep_envelope);
  layout_rect_ = box;
}

void CTitleTextItem::Rescale(double scale) {
  CCanvasItem::Rescale(scale);
  os::Rect box = GetRect();
  // Advances are rounded at each scale, so a scaled box can be too narrow for its own lines. Ten
  // advances of 10.4 make 100 dots, but 210 at double scale, where the scaled box has 200;
  // wrapping in that would add breaks.
  if ((options_ & (kTextFit | kTextWrap)) == kTextWrap) box = WithExtent(box, MeasureText());
  if (font_.lfEscapement != 0) box = WithRightEdge(box, GetRect().right);
  envelope_ = ScaleEnvelope(outer_envelope_, scale);
  SetBounds(box, true);
}

os::Size CTitleTextItem::MeasureText() {
  return engine::MeasureText(display_text_, ScaledFont(), layout_);
}

void CTitleTextItem::SetFrameRect(const os::Rect& rect) {
  envelope_ = {QPoint(rect.left, rect.top), QPoint(rect.left, rect.bottom),
               QPoint(rect.right, rect.bottom), QPoint(rect.right, rect.top)};
}

os::Rect CTitleTextItem::GetFrameBounds() const {
  const auto& [a, b, c, d] = envelope_;
  const auto [left, right] = std::minmax({a.x(), b.x(), c.x(), d.x()});
  const auto [top, bottom] = std::minmax({a.y(), b.y(), c.y(), d.y()});
  return {left, top, right, bottom};
}

void CTitleTextItem::OffsetFrame(int dx, int dy) {
  for (QPoint& point : envelope_) point += {dx, dy};
}

void CTitleTextItem::MoveTo(int x, int y) {
  const os::Rect bounds = GetFrameBounds();
  OffsetFrame(x - bounds.left, y - bounds.top);
}

void CTitleTextItem::SetDeformed(bool warped) {
  warped_ = warped;
  // The slant is dropped from the font itself, so ending the warp does not bring it back.
  if (warped) font_.lfItalic = 0;
}

TitleFont& CTitleTextItem::ScaledFont() {
  LOGFONT wanted = font_;
  wanted.lfHeight = RoundCoordinate(font_.lfHeight * GetCanvasScale());
  // A new font starts with an empty glyph cache, so it is replaced just when its description
  // changes. That invalidates glyph pointers taken from the old one.
  if (scaled_font_.description() != wanted) scaled_font_ = TitleFont(wanted);
  return scaled_font_;
}

os::Rect CTitleTextItem::ArrangeText(const os::Rect& box) {
  const os::Size room = {box.Width(), box.Height()};
  if (options_ & kTextFit) {
    if (!warped_) {
      const LOGFONT fitted = FitFontToBox(display_text_, room, ScaledFont().description(), layout_);
      // The fit was made at canvas scale: a fitted height of -100 at scale 2 is stored as -50.
      font_.lfHeight = RoundCoordinate(fitted.lfHeight / GetCanvasScale());
    }
  } else if (options_ & kTextWrap) {
    // Wrapping starts from the source text, so breaks from an earlier width do not pile up.
    display_text_ = WrapText(source_text_, room, ScaledFont());
  } else {
    return box;
  }
  return WithExtent(box, MeasureText());
}

}  // namespace engine
