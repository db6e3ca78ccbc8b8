#pragma once

#include <QString>

#include "companions/skin/skin_resources.h"

namespace companions {

// Draws what the .skin files of the folder describe; README.md lists their statements. A mistake in
// them throws std::runtime_error with its file and line.
SkinResources DrawSkin(const QString& artwork_folder);

}  // namespace companions
