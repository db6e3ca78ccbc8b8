#pragma once

#include <QPoint>
#include <optional>
#include <string>

#include "engine/title/title_attributes.h"

namespace editor {

// What the title dialog edits. The defaults are those of a new title.
struct TitleSettings {
  TitleSettings();

  std::string text;
  engine::TitleAttributes attributes;
  int32_t motion = 1;  // 1 to 16, or 0 for none.
  uint32_t alignment = engine::MakeAlignment(engine::kAlignNear, engine::kAlignNear);
  int lead_in = 0;  // Whole seconds.
  int lead_out = 0;

  bool operator==(const TitleSettings&) const = default;
};

// Only a motion that begins on the picture can rest before it, and likewise at its end.
constexpr bool HasLeadIn(int motion) { return motion > 0 && (motion % 4 == 0 || motion % 4 == 3); }
constexpr bool HasLeadOut(int motion) { return motion % 2 == 1; }

// The palette's colour at a point of the dialog. Right of and below the grid its last column and
// row go on; left of and above it there is none.
std::optional<COLORREF> PaletteColorAt(QPoint point);

}  // namespace editor
