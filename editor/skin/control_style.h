#pragma once

namespace editor {

// Gives Qt's own controls, menus, tool tips and dialogs the skin's dark look. Call it once, after
// ui::SetUpApplication and before the first window is made.
void ApplyControlStyle();

}  // namespace editor
