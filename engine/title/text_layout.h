#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/title/title_font.h"

// Measuring, fitting, wrapping and placing a title's text. `layout` is the layout word of
// TitleAttributes.
namespace engine {

os::Size MeasureText(std::string_view text, TitleFont& font, uint32_t layout);

// The font at the largest height at which the text fits the box, up to 933 dots unless it was
// larger already, and never less than one dot.
LOGFONT FitFontToBox(std::string_view text, os::Size box, LOGFONT font, uint32_t layout);

// Inserts a line feed in front of each character that would pass the end of the box.
std::string WrapText(std::string_view text, os::Size box, TitleFont& font);

struct PlacedLine {
  QPoint origin;  // The top left corner of the first character, as that character sees it.
  std::vector<const Glyph*> glyphs;
};

// The glyphs belong to the font.
std::vector<PlacedLine> PlaceLines(std::string_view text, os::Rect rect, TitleFont& font,
                                   uint32_t layout);

}  // namespace engine
