#pragma once

#include <QString>
#include <vector>

#include "editor/skin/button.h"
#include "editor/skin/panel_layout.h"
#include "platform/ui/dialog.h"

namespace editor {

// A dialog whose buttons and tool tips come from a layout of the skin. The derived dialog paints
// its own background and adds its other controls.
class CSkinDialog : public ui::CDialog {
 public:
  explicit CSkinDialog(Kind kind = Kind::Popup, QWidget* parent = nullptr);

  // Creates the layout's buttons, anchored to the dialog's present size for good. False, with
  // nothing changed, when there is no such layout.
  bool LoadLayout(SkinLayout id);
  void ApplyLayout(os::ByteView bytes);

  // Tiles the layout's background records.
  void PaintLayout(QPainter& painter, const QRect& client) const;

  // The background records stay.
  void DestroyButtons();

  void ActivateToolTips(bool active);

  // Passes WM_SKIN_BUTTON on to OnSkinButton.
  LRESULT WindowProc(int message, WPARAM wparam, LPARAM lparam) override;

 protected:
  // How a pop-up begins: the size of its background, centred, with the layout's buttons. Without a
  // skin it takes `plain_size`, because a window of no size could not even be closed.
  void InitPopup(SkinBitmap background, SkinLayout layout, QSize plain_size = {360, 140});

  virtual void OnSkinButton(int /*id*/) {}

 private:
  struct LayoutButton {
    CWndButton* window;
    QString tool_tip;
  };

  std::vector<LayoutBackgroundRecord> backgrounds_;
  std::vector<LayoutButton> buttons_;
};

}  // namespace editor
