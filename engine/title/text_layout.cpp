/*
 * Measures, fits, wraps and places UTF-8 text in whole dots, using the glyph cells that a
 * TitleFont supplies. MeasureText adds up lines along the direction in which they stack, and
 * FitFontToBox runs it on one trial font after another. WrapText measures character by character,
 * and PlaceLines gives the lines their origins for drawing. The placed lines point into the font's
 * cache, so the font has to outlive them.
 */
#include "engine/title/text_layout.h"

#include <algorithm>

#include "engine/title/canvas_item.h"
#include "engine/title/title_attributes.h"
#include "platform/ui/font.h"

namespace engine {
namespace {

// No text, however long, overflows a coordinate.
void Extend(int& length, int more) { length = RoundCoordinate(1.0 * length + more); }

os::Size Transposed(os::Size size) { return {size.height, size.width}; }

os::Size MeasureLine(std::string_view line, TitleFont& font) {
  // In an upright line, the cells of a vertical face count lying on their side: one of 20 by 30
  // adds 30 to the width. A turned line is summed along its own direction and swapped at the end.
  const bool sideways = font.IsVertical() && !font.IsTurned();
  os::Size size;
  for (const Glyph* glyph : font.GlyphsOf(line)) {
    const os::Size cell = sideways ? Transposed(glyph->extent) : glyph->extent;
    Extend(size.width, cell.width);
    size.height = std::max(size.height, cell.height);
  }
  return font.IsTurned() ? Transposed(size) : size;
}

// The room that a line is given when it is drawn.
os::Size LineBox(const std::vector<const Glyph*>& glyphs, const TitleFont& font) {
  const bool sideways = font.IsVertical() != font.IsTurned();
  os::Size size;
  for (const Glyph* glyph : glyphs) {
    const os::Size cell = sideways ? Transposed(glyph->extent) : glyph->extent;
    Extend(size.width, cell.width);
    size.height = cell.height;
  }
  return font.IsTurned() ? Transposed(size) : size;
}

int Indent(int spare, uint32_t alignment, uint32_t far_alignment) {
  if (spare <= 0) return 0;
  if (alignment == far_alignment) return spare;
  return alignment == kLayoutCentre ? spare / 2 : 0;
}

}  // namespace

os::Size MeasureText(std::string_view text, TitleFont& font, uint32_t layout) {
  os::Size extent;
  for (const std::string_view line : SplitLines(text)) {
    const os::Size size = MeasureLine(line, font);
    if (layout & kLayoutLines) {
      extent.width = std::max(extent.width, size.width);
      Extend(extent.height, size.height);
    } else {
      Extend(extent.width, size.width);
      extent.height = std::max(extent.height, size.height);
    }
  }
  return extent;
}

LOGFONT FitFontToBox(std::string_view text, os::Size box, LOGFONT font, uint32_t layout) {
  constexpr int kLargestGrownHeight = 933;
  const auto fits = [&](int height) {
    font.lfHeight = -height;
    TitleFont trial(font);
    const os::Size extent = MeasureText(text, trial, layout);
    return extent.width <= box.width && extent.height <= box.height;
  };
  // The search goes one dot at a time from the present size. If 40 and 39 are too large and 38
  // fits, the result is 38; at one dot it stops even if the text still does not fit.
  int height = ui::ToFont(font).pixelSize();
  if (fits(height)) {
    while (height < kLargestGrownHeight && fits(height + 1)) ++height;
  } else {
    while (height > 1 && !fits(--height)) continue;
  }
  // The trials write to `font` too, and growing can end on a height that failed, so the result is
  // set again.
  font.lfHeight = -height;
  return font;
}

std::string WrapText(std::string_view text, os::Size box, TitleFont& font) {
  const int limit = font.IsTurned() ? box.height : box.width;
  const bool sideways = font.IsVertical() && !font.IsTurned();
  std::string wrapped;
  int position = 0;
  for (const std::string_view character : SplitCharacters(text)) {
    const os::Size extent = font.GlyphOf(character).extent;
    const int advance = sideways ? extent.height : extent.width;
    // A line's first character stays however wide it is, or the break would leave an empty line.
    // With a limit of 100 and advances of 40, the third character would reach 120 and starts a new
    // line.
    if (position > 0 && advance > 0 && position + advance > limit) {
      wrapped += '\n';
      position = 0;
    }
    wrapped += character;
    position = character == "\n" ? 0 : position + advance;
  }
  return wrapped;
}

std::vector<PlacedLine> PlaceLines(std::string_view text, os::Rect rect, TitleFont& font,
                                   uint32_t layout) {
  // Indent compares the alignment as a whole, so the direction bits have to go first.
  const uint32_t alignment = layout & ~(kLayoutLines | kLayoutColumns);
  std::vector<PlacedLine> lines;
  for (const std::string_view line : SplitLines(text)) {
    std::vector<const Glyph*> glyphs = font.GlyphsOf(line);
    const os::Size size = LineBox(glyphs, font);
    QPoint origin;
    if (layout & kLayoutLines) {
      origin = {rect.left + Indent(rect.Width() - size.width, alignment, kLayoutRight), rect.top};
      Extend(rect.top, size.height);
    } else {
      // The edge moves before the column is placed: from 200, columns 30 wide begin at 170 and
      // 140.
      Extend(rect.right, -size.width);
      origin = {rect.right,
                rect.top + Indent(rect.Height() - size.height, alignment, kLayoutBottom)};
    }
    // The characters of a line that runs downward have their tops to the right.
    if (font.IsTurned()) origin.rx() += size.width;
    lines.push_back({origin, std::move(glyphs)});
  }
  return lines;
}

}  // namespace engine
