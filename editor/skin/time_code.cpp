/*
 * Splits a time in milliseconds over four edit fields, adds it up again, and moves the focus
 * between them in a ring. OnCreate must have run before the other methods are used, since it fills
 * fields_.
 */
#include "editor/skin/time_code.h"

#include "editor/skin/skin_messages.h"
#include "platform/ui/graphics.h"

namespace editor {
namespace {

struct Field {
  QRect rect;
  int digits;
  int max;
  uint32_t milliseconds;
};

// Must run from the largest unit to the smallest, because SetTime hands each remainder on to the
// next field.
constexpr Field kFields[] = {
    {ui::Edges(0, 0, 18, 16), 2, 99, 3'600'000},
    {ui::Edges(25, 0, 43, 16), 2, 59, 60'000},
    {ui::Edges(50, 0, 68, 16), 2, 59, 1000},
    {ui::Edges(75, 0, 104, 16), 3, 999, 1},
};
constexpr int kFieldCount = std::size(kFields);

}  // namespace

void CTimeCodeCtrl::SetTime(uint32_t milliseconds) {
  for (int i = 0; i < kFieldCount; ++i) {
    // 3,725,045 gives 1, 2, 5 and 45.
    fields_[i]->SetValue(static_cast<int>(milliseconds / kFields[i].milliseconds));
    milliseconds %= kFields[i].milliseconds;
  }
}

uint32_t CTimeCodeCtrl::GetTime() const {
  uint32_t time = 0;
  for (int i = 0; i < kFieldCount; ++i) time += fields_[i]->GetValue() * kFields[i].milliseconds;
  return time;
}

LRESULT CTimeCodeCtrl::WindowProc(int message, WPARAM wparam, LPARAM) {
  if (message != WM_TIMECODE_PREV_FIELD && message != WM_TIMECODE_NEXT_FIELD) return 0;
  if (wparam < 1 || wparam > kFieldCount) return 0;
  // Going back is three steps forward, which keeps the sum from turning negative: from field 1, (0
  // + 3) % 4 is index 3, the last field.
  const int step = message == WM_TIMECODE_NEXT_FIELD ? 1 : kFieldCount - 1;
  fields_[(wparam - 1 + step) % kFieldCount]->setFocus();
  return 0;
}

void CTimeCodeCtrl::OnCreate() {
  for (int i = 0; i < kFieldCount; ++i) {
    fields_[i] = new CTimeCodeEdit(this, i + 1, kFields[i].digits, kFields[i].max);
    fields_[i]->setGeometry(kFields[i].rect);
  }
}

}  // namespace editor
