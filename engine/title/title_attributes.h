#pragma once

#include <array>
#include <cstdint>

#include "platform/os/color.h"
#include "platform/os/log_font.h"

namespace engine {

// The layout word: lines stacked downward or columns placed from right to left, and how each is
// aligned.
constexpr uint32_t kLayoutLines = 0x1000;
constexpr uint32_t kLayoutColumns = 0x2000;
constexpr uint32_t kLayoutLeft = 0x1;
constexpr uint32_t kLayoutRight = 0x2;
constexpr uint32_t kLayoutTop = 0x10;
constexpr uint32_t kLayoutBottom = 0x20;
constexpr uint32_t kLayoutCentre = 0x100;

// The options word. Fitting wins over wrapping.
constexpr uint32_t kTextClip = 0x1;
constexpr uint32_t kTextFit = 0x2;
constexpr uint32_t kTextWrap = 0x4;

// Motions run from 1 to 16; any other value leaves the text standing.
constexpr int32_t kMotionRollUp = 14;

// An alignment word has the horizontal alignment in its low half and the vertical one in its high
// half. Values other than these count as the centre.
constexpr uint32_t kAlignNear = 1;  // Left, top.
constexpr uint32_t kAlignCentre = 2;
constexpr uint32_t kAlignFar = 3;  // Right, bottom.

constexpr uint32_t MakeAlignment(uint32_t horizontal, uint32_t vertical) {
  return horizontal | vertical << 16;
}

// How a title's text looks, byte for byte as project files store it. The reserved spans are carried
// along unchanged.
struct TitleAttributes {
  uint32_t reserved_head = 0;
  LOGFONT font;  // Its height is the one for a picture of 240 lines.
  std::array<uint8_t, 32> reserved_middle{};
  COLORREF text_color = 0;
  uint32_t layout = 0;
  uint32_t options = 0;
  uint32_t shadow_on = 0;
  COLORREF shadow_color = 0;
  int16_t shadow_x = 0;
  int16_t shadow_y = 0;
  std::array<uint8_t, 52> reserved_tail{};

  bool operator==(const TitleAttributes&) const = default;
};
static_assert(sizeof(TitleAttributes) == 172);

// The look of a new title.
inline TitleAttributes DefaultTitleAttributes() {
  TitleAttributes attributes;
  attributes.font = os::DefaultGuiFont();
  attributes.font.lfHeight = -50;
  attributes.text_color = RGB(0, 0, 255);
  attributes.layout = kLayoutLines | kLayoutCentre;
  attributes.options = kTextClip;
  attributes.shadow_color = RGB(128, 128, 128);
  attributes.shadow_x = 10;
  attributes.shadow_y = 10;
  return attributes;
}

}  // namespace engine
