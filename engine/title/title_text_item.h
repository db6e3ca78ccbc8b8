#pragma once

#include <string>
#include <vector>

#include "engine/title/canvas_item.h"
#include "engine/title/title_font.h"
#include "engine/title/warp.h"

namespace engine {

// A text on the canvas: laid out in a box, and drawn line by line or bent into an envelope, over
// its shadow. The layout word and the options are those of TitleAttributes.
class CTitleTextItem : public CPlacedItem {
 public:
  void Draw(QPainter& painter) override;

  // With the fit or the wrap option, the bounds become the extent of the resulting text.
  void SetBounds(const os::Rect& bounds, bool keep_envelope) override;
  void Rescale(double scale) override;

  // The display text is the source text with the line breaks that wrapping has added.
  void SetText(const std::string& text) { display_text_ = source_text_ = text; }
  const std::string& GetDisplayText() const { return display_text_; }
  const LOGFONT& GetFont() const { return font_; }
  void SetFont(const LOGFONT& font) { font_ = font; }
  void SetTextColor(COLORREF color) { text_color_ = color; }
  void SetShadowColor(COLORREF color) { shadow_color_ = color; }
  void SetLayout(uint32_t layout) { layout_ = layout; }
  void SetOptions(uint32_t options) { options_ = options; }

  // The extent of the display text at the canvas scale.
  os::Size MeasureText();

  const Envelope& GetFrame() const { return envelope_; }
  void SetFrame(const Envelope& envelope) { envelope_ = envelope; }
  void SetFrameRect(const os::Rect& rect);
  os::Rect GetFrameBounds() const;
  void OffsetFrame(int dx, int dy);
  void MoveTo(int x, int y);

  // The envelope in canvas units.
  const Envelope& GetOuterFrame() const { return outer_envelope_; }
  void SetOuterFrame(const Envelope& envelope) { outer_envelope_ = envelope; }

  // The envelope as it was last drawn.
  const Envelope& GetGuidePoints() const { return guide_points_; }
  void SetGuidePoints(const Envelope& points) { guide_points_ = points; }

  bool IsDeformed() const { return warped_; }
  void SetDeformed(bool warped);

 private:
  enum class Pass { Shadow, Main };

  TitleFont& ScaledFont();
  os::Rect ArrangeText(const os::Rect& box);

  void DrawLines(QPainter& painter, Pass pass);
  void DrawWarped(QPainter& painter, Pass pass);
  COLORREF ColorOf(Pass pass) const { return pass == Pass::Main ? text_color_ : shadow_color_; }

  // The filled shapes of the text laid out in `rect`, but for those wholly outside `visible`.
  std::vector<QPainterPath> Figures(const os::Rect& rect, const QRectF& visible);

  std::string display_text_;
  std::string source_text_;
  LOGFONT font_;  // At canvas scale 1.
  TitleFont scaled_font_;
  COLORREF text_color_ = 0;
  COLORREF shadow_color_ = RGB(255, 255, 255);
  uint32_t layout_ = 0;
  uint32_t options_ = 0;
  Envelope outer_envelope_;
  Envelope envelope_;
  Envelope guide_points_;
  bool warped_ = false;
  os::Rect layout_rect_;
};

// The text item of a story's title.
class CTaggedTitleTextItem final : public CTitleTextItem {};

}  // namespace engine
