#pragma once

#include <string>
#include <vector>

#include "engine/tv/tv_exports.h"

namespace test {

struct TvFile {
  std::string path;
  int32_t length_ms = 0;
  uint8_t kind = 1;
};

struct TvStill {
  std::string path;
  int32_t time_ms = 0;
};

struct TvProgram {
  int32_t id = 0;
  std::vector<TvFile> files = {};
  std::vector<TvStill> stills = {};
  std::string text_a = {};
  std::string text_b = {};
  engine::TvTime start = {};
  int32_t channel = 0;
  int16_t type = engine::kTvRecordedProgram;
  bool readable = true;
};

// While it lives, the TV binding is bound to a real module that offers these programs. The module
// takes this object's address as its connection.
struct TvLibrary {
  explicit TvLibrary(std::vector<TvProgram> offered, const std::string& working_folder = "/");
  ~TvLibrary();
  TvLibrary(const TvLibrary&) = delete;
  TvLibrary& operator=(const TvLibrary&) = delete;

  std::vector<TvProgram> programs;
  std::string folder_of_last_call;
};

}  // namespace test
