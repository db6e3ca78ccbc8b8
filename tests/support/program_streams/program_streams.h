#pragma once

#include <string>

namespace test {

// Program streams of four seconds at 29.97 pictures per second, with open GOPs and MPEG sound,
// multiplexed by outside programs.
enum class Recording { FfmpegVcd, FfmpegDvd, MplexVcd, MplexDvd };

// The path of a read-only file.
std::string ProgramStream(Recording recording);

}  // namespace test
