#include "platform/os/log_font.h"

#include <cstring>

#include "platform/os/text.h"

namespace os {

std::string FaceName(const LOGFONT& font) {
  return FromStoredText({font.lfFaceName, strnlen(font.lfFaceName, sizeof font.lfFaceName)});
}

bool SetFaceName(LOGFONT& font, std::string_view name) {
  return StoreInField(name, font.lfFaceName);
}

LOGFONT MakeLogFont(std::string_view face, int32_t height) {
  LOGFONT font;
  font.lfHeight = height;
  font.lfCharSet = DEFAULT_CHARSET;
  SetFaceName(font, face);
  return font;
}

LOGFONT DefaultGuiFont() {
  LOGFONT font = MakeLogFont(kProportionalGothicFace, -12);
  font.lfWeight = FW_NORMAL;
  font.lfCharSet = SHIFTJIS_CHARSET;
  return font;
}

}  // namespace os
