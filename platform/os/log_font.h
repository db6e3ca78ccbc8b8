#pragma once

#include <cstdint>
#include <string>
#include <string_view>

constexpr int32_t FW_NORMAL = 400;
constexpr int32_t FW_BOLD = 700;
constexpr uint8_t ANSI_CHARSET = 0;
constexpr uint8_t DEFAULT_CHARSET = 1;
constexpr uint8_t SHIFTJIS_CHARSET = 128;

// The description of a font, byte for byte as project files store it.
struct LOGFONT {
  int32_t lfHeight = 0;  // Negative: the character height in dots. Positive: the line height.
  int32_t lfWidth = 0;
  int32_t lfEscapement = 0;
  int32_t lfOrientation = 0;
  int32_t lfWeight = 0;
  uint8_t lfItalic = 0;
  uint8_t lfUnderline = 0;
  uint8_t lfStrikeOut = 0;
  uint8_t lfCharSet = 0;
  uint8_t lfOutPrecision = 0;
  uint8_t lfClipPrecision = 0;
  uint8_t lfQuality = 0;
  uint8_t lfPitchAndFamily = 0;
  char lfFaceName[32] = {};  // Stored text: use FaceName and SetFaceName.

  bool operator==(const LOGFONT&) const = default;
};
static_assert(sizeof(LOGFONT) == 60);

namespace os {

constexpr std::string_view kGothicFace = "ＭＳ ゴシック";
constexpr std::string_view kProportionalGothicFace = "ＭＳ Ｐゴシック";

std::string FaceName(const LOGFONT& font);

// False, with the font unchanged, when the name does not fit the field.
bool SetFaceName(LOGFONT& font, std::string_view name);

// A plain font of the default character set.
LOGFONT MakeLogFont(std::string_view face, int32_t height);

// The font of ordinary dialog text.
LOGFONT DefaultGuiFont();

}  // namespace os
