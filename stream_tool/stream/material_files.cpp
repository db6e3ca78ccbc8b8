/*
 * Names and creates the folder and the empty output files that a job writes to, and weighs the
 * free room on the drive. CreateMaterialFiles puts the title straight behind the folder it is
 * given, which is why CreateMaterialFolder returns its path with a slash. Nothing created is
 * removed again after a failure.
 */
#include "stream_tool/stream/material_files.h"

#include <sys/statvfs.h>

#include <algorithm>
#include <filesystem>

#include "platform/os/file.h"
#include "platform/os/path.h"

namespace stream_tool {
namespace {

constexpr int kLastFolderNumber = 9999;
constexpr int kLongestPath = 259;  // in characters

bool CreateEmpty(const std::string& path) {
  // UTF-8 continuation bytes are not counted, so 素 is one character, not three. Too long a path
  // fails before the disk is touched.
  const auto begins_character = [](char byte) { return (byte & 0xC0) != 0x80; };
  os::File file;
  return std::ranges::count_if(path, begins_character) <= kLongestPath &&
         !file.Open(path, os::File::Mode::Create) && !file.Close();
}

}  // namespace

std::string path_get_title(std::string_view path) {
  const std::string name = os::GetFileName(path);
  // Whichever stands last decides: "film.v2.mpg" gives "film.v2", while "Mr. Smith" stays whole.
  const size_t mark = name.find_last_of(". ");
  const bool has_extension = mark != std::string::npos && name[mark] == '.';
  return has_extension && name != "." && name != ".." ? name.substr(0, mark) : name;
}

bool SpaceMayRunOut(const std::string& folder, int64_t input_size) {
  struct statvfs drive {};
  if (statvfs(folder.c_str(), &drive) != 0 || drive.f_frsize == 0) return false;
  // 1,000,000 bytes in blocks of 4096 make 244 whole blocks, so fewer than 488 + 122 = 610 free
  // ones are too few.
  const uint64_t blocks = input_size / drive.f_frsize;
  return drive.f_bavail < 2 * blocks + blocks / 2;
}

std::optional<std::string> CreateMaterialFolder(const std::string& parent, StreamKind kind) {
  const std::string stem = parent + (kind == StreamKind::Mpeg1 ? "VideoCD素材" : "DVD素材");
  for (int number = 1; number <= kLastFolderNumber; ++number) {
    // Asking and creating in one step keeps two running programs out of each other's folder.
    const std::string folder = stem + std::to_string(number);
    std::error_code error;
    const bool created = std::filesystem::create_directory(folder, error);
    // Only a taken name leads on to the next number; another error, such as a missing parent, ends
    // the search.
    if (created || (error && error != std::errc::file_exists)) return folder + "/";
  }
  return std::nullopt;
}

std::optional<MaterialFile> CreateMaterialFiles(const std::string& folder, const std::string& title,
                                                StreamKind kind, MaterialJobParams& params) {
  // The paths are all entered before the first file is made, so they are set even when a creation
  // fails.
  params.isMpeg1 = kind == StreamKind::Mpeg1;
  params.videoPath = folder + title + ".mpv";
  params.audioPath = folder + title + (params.isMpeg1 ? ".mpa" : ".wav");
  params.systemPath = folder + title + ".mpg";
  if (!CreateEmpty(params.videoPath)) return MaterialFile::Video;
  if (!CreateEmpty(params.audioPath)) return MaterialFile::Audio;
  if (params.isMpeg1 && !CreateEmpty(params.systemPath)) return MaterialFile::System;
  return std::nullopt;
}

}  // namespace stream_tool
