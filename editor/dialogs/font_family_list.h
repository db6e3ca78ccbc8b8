#pragma once

#include <string_view>
#include <vector>

#include "platform/os/log_font.h"

namespace editor {

// The bits of a font-type mask. Every outline font counts as TrueType.
constexpr unsigned RASTER_FONTTYPE = 0x1;
constexpr unsigned TRUETYPE_FONTTYPE = 0x4;

// A snapshot of the machine's font families and of the two gothic faces that have stand-ins. A
// family whose name does not fit a LOGFONT is left out, since no title could store it.
class CFontFamilyList {
 public:
  struct Cursor {
    int index = 0;
    LOGFONT font;
  };

  // Takes the snapshot, of all families or of the one named, and gives their number.
  int Enumerate(unsigned type_mask, std::string_view face = {});

  // False, with the cursor untouched, when there is no such entry.
  bool GetFirst(Cursor& cursor) const { return MoveTo(0, cursor); }
  bool GetNext(Cursor& cursor) const { return MoveTo(cursor.index + 1, cursor); }
  bool GetAt(Cursor& cursor) const { return MoveTo(cursor.index, cursor); }

 private:
  bool MoveTo(int index, Cursor& cursor) const;

  std::vector<LOGFONT> entries_;
};

}  // namespace editor
