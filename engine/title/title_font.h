#pragma once

#include <QPainterPath>
#include <QRectF>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/os/geometry.h"
#include "platform/os/log_font.h"

namespace engine {

// The characters of a text as a reader counts them: a letter stays together with its marks.
// Carriage return and line feed are one character each.
std::vector<std::string_view> SplitCharacters(std::string_view text);

// Each line includes its line feed.
std::vector<std::string_view> SplitLines(std::string_view text);

// One character, with the top left corner of its cell at the origin.
struct Glyph {
  os::Size extent;
  QPainterPath outline;
};

// The shapes of a font's characters. It keeps outlines only, none of Qt's font objects, which
// belong to the thread that made them: so a title can pass from one streaming thread to the next.
class TitleFont {
 public:
  explicit TitleFont(const LOGFONT& description = {});

  const LOGFONT& description() const { return description_; }

  // Its lines run at an angle: downward, for an escapement of -900.
  bool IsTurned() const { return description_.lfEscapement != 0; }

  // The face's name begins with an at sign: its full-width characters lie on their side, so that
  // they stand upright in a line that runs downward.
  bool IsVertical() const { return vertical_; }

  // Carriage return and line feed have no extent.
  const Glyph& GlyphOf(std::string_view character);

  // The glyphs of a line, without its line break.
  std::vector<const Glyph*> GlyphsOf(std::string_view line);

  // The underline and the strike-out, if any, of a line of this width.
  std::vector<QRectF> RulesOf(double width) const;

 private:
  Glyph MakeGlyph(std::string_view character) const;

  LOGFONT description_;
  LOGFONT plain_;  // Without the at sign and the rules.
  bool vertical_ = false;
  std::map<std::string, Glyph, std::less<>> glyphs_;
};

}  // namespace engine
