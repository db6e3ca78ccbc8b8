#pragma once

#include <string>
#include <vector>

// The movies that belong to an album but lie elsewhere. A hidden file of the album's folder holds
// their full paths, one a line.
namespace companions {

std::vector<std::string> RegisteredMovies(const std::string& album_folder);

// After a failure the list is as it was.
bool RegisterMovie(const std::string& album_folder, const std::string& path);

}  // namespace companions
