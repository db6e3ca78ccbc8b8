#pragma once

#include <array>
#include <cstdint>

#include "editor/skin/time_code_edit.h"
#include "platform/ui/window.h"

namespace editor {

// A time typed as hours, minutes, seconds and milliseconds. The separators between the four fields
// belong to the picture behind the control.
class CTimeCodeCtrl : public ui::CWnd {
 public:
  void SetTime(uint32_t milliseconds);

  // A field that still has the focus counts as it stands, in range or not.
  uint32_t GetTime() const;

  LRESULT WindowProc(int message, WPARAM wparam, LPARAM lparam) override;

 protected:
  void OnCreate() override;

 private:
  std::array<CTimeCodeEdit*, 4> fields_{};
};

}  // namespace editor
