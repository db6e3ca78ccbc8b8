#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "stream_tool/stream/material_job.h"
#include "stream_tool/stream/mpeg_syntax.h"

// What happens on disk before a job starts. Folders are given with their closing separator.
namespace stream_tool {

// The file's name without its extension. A dot with a space behind it begins none.
std::string path_get_title(std::string_view path);

// Whether the folder's drive has less room than two and a half times the input.
bool SpaceMayRunOut(const std::string& folder, int64_t input_size);

// Makes the first numbered material folder that `parent` does not have yet; nothing when all 9999
// exist. One that cannot be made shows when its files are created.
std::optional<std::string> CreateMaterialFolder(const std::string& parent, StreamKind kind);

enum class MaterialFile { Video, Audio, System };

// Creates a job's output files empty, and enters their paths and the kind into `params`. Returns
// the file that could not be created, if any; those before it stay.
std::optional<MaterialFile> CreateMaterialFiles(const std::string& folder, const std::string& title,
                                                StreamKind kind, MaterialJobParams& params);

}  // namespace stream_tool
