#pragma once

#include <string>

namespace companions {

// Of the folder beside the programs, and of its copy among the user's albums.
constexpr char kSampleAlbumName[] = "サンプル";

// Makes the root with one album, a copy of the files in `samples`. The root appears whole or not at
// all, so after a failure or an interruption the next use tries again.
bool MakeRoot(const std::string& root, const std::string& samples);

}  // namespace companions
