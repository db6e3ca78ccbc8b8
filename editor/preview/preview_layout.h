/*
 * Fixes the panel's rectangles by their edges, in one place, so that the code that creates the
 * child windows and the code that paints or refreshes the texts agree on them.
 */
#pragma once

#include "platform/ui/graphics.h"

// Where things lie on the preview panel.
namespace editor::preview_layout {

constexpr QRect kSlider = ui::Edges(24, 7, 360, 34);
constexpr QRect kVideo = ui::Edges(13, 38, 373, 278);
constexpr QRect kVolumeBar = ui::Edges(296, 286, 349, 299);
constexpr QRect kTitle = ui::Edges(29, 285, 116, 298);
constexpr QRect kPosition = ui::Edges(178, 318, 252, 332);
constexpr QRect kStoryLength = ui::Edges(178, 335, 252, 349);
constexpr QRect kMarkedLength = ui::Edges(178, 349, 252, 363);
constexpr QRect kClipCount = ui::Edges(178, 363, 252, 377);

}  // namespace editor::preview_layout
