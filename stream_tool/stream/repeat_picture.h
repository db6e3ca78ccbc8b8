#pragma once

#include "stream_tool/stream/bit_packer.h"
#include "stream_tool/stream/mpeg_syntax.h"

namespace stream_tool {

struct PictureFormat {
  int width = 0;
  int height = 0;
  bool interlaced = false;  // MPEG-2 only
};

// How an MPEG-2 picture is shown, in its picture coding extension.
struct PictureDisplay {
  bool top_field_first = true;
  bool progressive_frame = false;
};

// Whether the format has a size, and one whose rows the slice start codes can number.
bool CanBuildRepeatPicture(StreamKind kind, const PictureFormat& format);

// A P-picture that shows the previous picture once more: it skips every macroblock but the first
// and the last of each slice, which may not be skipped.
// It is shown for two fields.
CBitPacker BuildRepeatPicture(StreamKind kind, const PictureFormat& format, int temporal_reference,
                              const PictureDisplay& display = {});

}  // namespace stream_tool
