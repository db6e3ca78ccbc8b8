#pragma once

namespace engine {

// Any other value means Avi in the editor and Mpeg1 in Encodra.
enum class OutputType { DvAvi = 0, Avi = 1, Mpeg1 = 2, Mpeg2 = 3, VideoCd = 4 };

}  // namespace engine
