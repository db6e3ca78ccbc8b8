/*
 * Splits UTF-8 text into characters and lines and turns characters into filled outlines with
 * whole-dot cells. GlyphsOf splits a line and asks GlyphOf for each character, which calls
 * MakeGlyph on first use and answers from the map afterwards. Turning a whole line is left to the
 * caller; what happens here is that full-width characters of a vertical face are laid on their
 * side beforehand. Underline and strike-out are kept out of the glyphs and come from RulesOf, one
 * rectangle for the whole line.
 */
#include "engine/title/title_font.h"

#include <QFontMetricsF>
#include <QTextBoundaryFinder>
#include <QTransform>
#include <algorithm>
#include <cmath>

#include "platform/ui/font.h"

namespace engine {
namespace {

bool IsLineBreak(std::string_view character) { return character == "\r" || character == "\n"; }

// Brackets, dashes and the long-vowel mark follow the direction of the line, like Latin letters.
bool StandsUprightInColumn(const QString& character) {
  constexpr char16_t kFirstIdeographic = 0x3000;
  const QChar first = character.front();
  // Half-width katakana lie above 0x3000 as well, so they have to be excluded by their own range.
  const bool half_width = first >= u'｡' && first <= u'ﾟ';
  return first.unicode() >= kFirstIdeographic && !half_width &&
         first.category() != QChar::Punctuation_Open &&
         first.category() != QChar::Punctuation_Close &&
         !QStringView(u"ー～〜－＝").contains(first);
}

QFont OutlineFont(const LOGFONT& description) {
  QFont font = ui::ToFont(description);
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

}  // namespace

std::vector<std::string_view> SplitCharacters(std::string_view text) {
  const QString wide = QString::fromUtf8(text.data(), std::ssize(text));
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, wide);
  std::vector<std::string_view> characters;
  for (qsizetype from = 0; !text.empty(); from = finder.position()) {
    const qsizetype to = finder.toNextBoundary();
    // The finder counts UTF-16 units but the views count bytes, so each piece is converted back
    // for its length: an e with a combining acute is two units and three bytes. Without a further
    // boundary, the rest of the text is taken, which also ends the loop.
    const size_t size =
        to < 0 ? text.size() : QStringView(wide).mid(from, to - from).toUtf8().size();
    const std::string_view character = text.substr(0, size);
    // Unicode treats this pair as a single grapheme.
    if (character == "\r\n") {
      characters.insert(characters.end(), {character.substr(0, 1), character.substr(1)});
    } else {
      characters.push_back(character);
    }
    text.remove_prefix(character.size());
  }
  return characters;
}

std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    // Without a line feed, `find` gives the largest size_t, and the minimum picks the last
    // character instead. "ab\ncd" gives "ab\n" and "cd"; a line feed at the very end adds no empty
    // line.
    lines.push_back(text.substr(0, std::min(text.find('\n'), text.size() - 1) + 1));
    text.remove_prefix(lines.back().size());
  }
  return lines;
}

TitleFont::TitleFont(const LOGFONT& description) : description_(description), plain_(description) {
  const std::string face = os::FaceName(description);
  vertical_ = face.starts_with('@');
  if (vertical_) os::SetFaceName(plain_, face.substr(1));
  plain_.lfUnderline = plain_.lfStrikeOut = 0;
}

const Glyph& TitleFont::GlyphOf(std::string_view character) {
  const auto known = glyphs_.find(character);
  if (known != glyphs_.end()) return known->second;
  // Adding to a std::map leaves its other elements in place, so pointers that GlyphsOf has handed
  // out stay valid until the font is destroyed or assigned.
  return glyphs_.emplace(character, MakeGlyph(character)).first->second;
}

std::vector<const Glyph*> TitleFont::GlyphsOf(std::string_view line) {
  std::vector<const Glyph*> glyphs;
  for (const std::string_view character : SplitCharacters(line)) {
    if (!IsLineBreak(character)) glyphs.push_back(&GlyphOf(character));
  }
  return glyphs;
}

std::vector<QRectF> TitleFont::RulesOf(double width) const {
  if (!description_.lfUnderline && !description_.lfStrikeOut) return {};
  const QFontMetricsF metrics(OutlineFont(plain_));
  const double thickness = std::max(1.0, std::round(metrics.lineWidth()));
  // With an ascent of 40, a height of 50 and a thickness of 2, an underline 12 below the baseline
  // would start at 52 and is raised to 48.
  const auto rule = [&](double below_baseline) {
    // Some faces put the underline below their own cell, where it would be clipped away.
    const double top = std::min(metrics.ascent() + below_baseline, metrics.height() - thickness);
    return QRectF(0, std::floor(top), width, thickness);
  };
  std::vector<QRectF> rules;
  if (description_.lfUnderline) rules.push_back(rule(metrics.underlinePos()));
  if (description_.lfStrikeOut) rules.push_back(rule(-metrics.strikeOutPos()));
  return rules;
}

Glyph TitleFont::MakeGlyph(std::string_view character) const {
  const QString text = QString::fromUtf8(character.data(), std::ssize(character));
  if (IsLineBreak(character) || text.isEmpty()) return {};
  const QFont font = OutlineFont(plain_);
  const QFontMetricsF metrics(font);
  Glyph glyph;
  glyph.extent = {qRound(metrics.horizontalAdvance(text)), qRound(metrics.height())};
  // Overlapping strokes stay filled; the default odd-even rule would leave holes where they cross.
  glyph.outline.setFillRule(Qt::WindingFill);
  glyph.outline.addText(0, metrics.ascent(), font, text);
  if (vertical_ && StandsUprightInColumn(text)) {
    const QPointF centre(glyph.extent.width / 2.0, glyph.extent.height / 2.0);
    // In a column, commas and full stops sit in the top right corner of their cell.
    if (text == u"、" || text == u"。") glyph.outline.translate(centre.x(), -centre.y());
    // The quarter turn anticlockwise about the cell's centre cancels the clockwise one of a line
    // with an escapement of -900. The shift of commas comes first because it is measured in the
    // upright cell.
    glyph.outline = QTransform::fromTranslate(centre.x(), centre.y())
                        .rotate(-90)
                        .translate(-centre.x(), -centre.y())
                        .map(glyph.outline);
  }
  return glyph;
}

}  // namespace engine
