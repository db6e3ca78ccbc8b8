#pragma once

#include "platform/ui/message.h"

// What the skinned controls send their parent. A control reports the gesture and leaves its own
// value alone; the parent decides and sets the value back.
namespace editor {

// wParam: the button's id.
constexpr int WM_SKIN_BUTTON_DOWN = ui::WM_USER + 1300;

// wParam: the button's id. lParam: 1 when it was released inside.
constexpr int WM_SKIN_BUTTON = ui::WM_USER + 1301;

// wParam: a ScrollCode, and in the high word a dragged thumb's position. lParam: the scroll bar.
constexpr int WM_SKIN_SCROLL = ui::WM_USER + 257;

// From a scroll bar, any press (wParam 0); for the trim slider see there. lParam: the sender.
constexpr int WM_SKIN_SLIDER = ui::WM_USER + 258;

// wParam: the value in the high word. lParam: the level bar.
constexpr int WM_SKIN_LEVEL = ui::WM_USER + 259;

// From a field of a time code to its control. wParam: the field's index, 1 to 4.
constexpr int WM_TIMECODE_PREV_FIELD = 1001;
constexpr int WM_TIMECODE_NEXT_FIELD = 1002;

}  // namespace editor
