#pragma once

#include <array>

#include "companions/skin/canvas.h"

namespace companions {

// In the order in which a layout lists a button's bitmaps. A checked button looks pressed.
enum class ButtonState { Normal, Pressed, Hover, Disabled };
constexpr std::array kButtonStates = {ButtonState::Normal, ButtonState::Pressed, ButtonState::Hover,
                                      ButtonState::Disabled};

enum class ButtonShape {
  Plate,    // Icon and label side by side on a rounded plate.
  Tile,     // The icon above the label.
  Diagram,  // An icon that fills the plate.
  Tab,      // Underlined while checked.
  Radio,
  Switch,
};

struct ButtonLook {
  struct Colors {
    QColor fill;
    QColor ink;
  };

  ButtonShape shape = ButtonShape::Plate;
  int text_size = 0;
  std::array<Colors, kButtonStates.size()> colors;
};

struct ButtonFace {
  QRect rect;
  ButtonLook look;
  QString icon;
  QString label;
};

void DrawButton(Canvas& canvas, const ButtonFace& face, ButtonState state);

}  // namespace companions
