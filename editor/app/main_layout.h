/*
 * Holds the measurements of the main dialog as two compile-time tables, one for 800 by 600 and one
 * for 1024 by 768. Each table joins a window size with its skin and the places of the panels, so
 * one choice of table settles them all.
 */
#pragma once

#include "editor/skin/skin_ids.h"
#include "platform/ui/graphics.h"

namespace editor {

// The main dialog at one of its two sizes.
struct MainLayout {
  // A screen of exactly the same size is enough, so 1024 by 768 still takes the large layout.
  constexpr bool FitsOn(QSize screen) const {
    return screen.width() >= size.width() && screen.height() >= size.height();
  }

  QSize size;
  SkinLayout buttons;
  SkinBitmap background;
  QRect caption;
  QRect lists;
  QRect preview;
  QRect trim;
  QRect storyboard;
};

// The edges are left, top, right and bottom, not width and height: the storyboard runs from 419
// down to 600, the dialog's bottom.
constexpr MainLayout kSmallLayout{.size = {800, 600},
                                  .buttons = SkinLayout::MainSmall,
                                  .background = SkinBitmap::MainSmall,
                                  .caption = ui::Edges(92, 75, 191, 90),
                                  .lists = ui::Edges(10, 105, 200, 410),
                                  .preview = ui::Edges(208, 29, 595, 407),
                                  .trim = ui::Edges(594, 29, 799, 419),
                                  .storyboard = ui::Edges(0, 419, 800, 600)};

constexpr MainLayout kLargeLayout{.size = {1024, 768},
                                  .buttons = SkinLayout::MainLarge,
                                  .background = SkinBitmap::MainLarge,
                                  .caption = ui::Edges(126, 75, 225, 90),
                                  .lists = ui::Edges(44, 105, 234, 552),
                                  .preview = ui::Edges(320, 29, 708, 407),
                                  .trim = ui::Edges(786, 29, 1024, 557),
                                  .storyboard = ui::Edges(0, 587, 1024, 768)};

}  // namespace editor
