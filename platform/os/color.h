#pragma once

#include <cstdint>

// A colour as 0x00BBGGRR, the form in which project files store it.
using COLORREF = uint32_t;

constexpr COLORREF RGB(uint8_t red, uint8_t green, uint8_t blue) {
  return red | green << 8 | blue << 16;
}
