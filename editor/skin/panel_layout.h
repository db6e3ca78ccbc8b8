#pragma once

#include <QRect>
#include <string>
#include <vector>

#include "editor/skin/skin_ids.h"
#include "platform/os/record.h"

// A "PANELCONTROL" resource: the buttons and background tiles of one dialog, placed in a design
// space of 800 by 600 and anchored to the dialog's real size.
namespace editor {

// The bits of a record's flags that anchor it. Bound to one far edge it moves with that edge; bound
// to the near edge as well, it stretches.
constexpr uint32_t kAnchorTop = 0x8000'0000;
constexpr uint32_t kAnchorLeft = 0x4000'0000;
constexpr uint32_t kAnchorBottom = 0x2000'0000;
constexpr uint32_t kAnchorRight = 0x1000'0000;
constexpr uint32_t kAnchorCentre = 0x4;

// The bits of a button's style that matter.
constexpr uint32_t WS_VISIBLE = 0x1000'0000;
constexpr uint32_t WS_DISABLED = 0x0800'0000;

struct LayoutBackgroundRecord {
  QRect rect;
  uint32_t flags = 0;
  SkinBitmap bitmap{};
};

struct LayoutButtonRecord {
  int id = 0;
  uint32_t style = 0;
  QRect rect;
  uint32_t flags = 0;
  ButtonBitmaps bitmaps;
  std::string tool_tip;
};

struct PanelLayout {
  std::vector<LayoutBackgroundRecord> backgrounds;
  std::vector<LayoutButtonRecord> buttons;
};

// The whole records that the bytes hold. Chunks of unknown kinds are passed over.
PanelLayout ReadPanelLayout(os::ByteView bytes);

// An empty design rectangle stands for the usual design space.
QRect AnchorRect(uint32_t flags, QRect rect, const QRect& client, QRect design = {});

}  // namespace editor
