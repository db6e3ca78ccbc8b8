#pragma once

// The codec libraries' log level belongs to the whole process, and a program that loads the suite
// as a library may use the libraries itself. While any guard lives, the libraries print nothing;
// when the last of them ends, the level is again the one that the first found, unless the host has
// set one of its own meanwhile. Guards may overlap on any threads.
namespace media {

class QuietLibraries {
 public:
  QuietLibraries();
  ~QuietLibraries();
  QuietLibraries(const QuietLibraries&) = delete;
  QuietLibraries& operator=(const QuietLibraries&) = delete;
};

}  // namespace media
