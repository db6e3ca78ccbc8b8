#pragma once

#include <optional>
#include <string>

#include "engine/story/output_settings.h"

namespace editor {

// Runs the output settings dialog; nothing when it is cancelled. The path is left empty.
std::optional<engine::OutputSettings> ChooseOutputSettings();

// A movie that is small and coarse, and so quickly made.
engine::OutputSettings PreviewMovieSettings(const std::string& path);

}  // namespace editor
