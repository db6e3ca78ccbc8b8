#pragma once

#include <QFont>
#include <string>

#include "platform/os/log_font.h"

namespace ui {

// The installed family that draws a face. The two gothic faces that the layouts are measured for
// have stand-ins of the same widths; any other name is its own family.
QString FamilyOfFace(const std::string& face);

// The font that a description asks for, its escapement apart. Heights are limited to what can be
// drawn. Any thread may call it once the application object exists.
QFont ToFont(const LOGFONT& description);

// The fixed-pitch face of nearly all the editor's texts; `height` as in LOGFONT.
QFont GothicFont(int height);

}  // namespace ui
