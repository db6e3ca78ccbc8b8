#pragma once

namespace stream_tool {

// Type 2 fills each audio pack up to the size of a video pack with zero bytes.
enum class VideoCdVariant { Type1 = 1, Type2 = 2 };

}  // namespace stream_tool
