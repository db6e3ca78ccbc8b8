// The controls of CMaterialOutputDlg and their places.

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include "stream_tool/app/material_output_dlg.h"
#include "stream_tool/app/path_field.h"
#include "stream_tool/app/version_info_dlg.h"

namespace stream_tool {
namespace {

// The layout has room for a title on a group's frame, not above it.
constexpr char kGroupStyle[] =
    "QGroupBox { border: 1px solid palette(mid); border-radius: 3px; margin-top: 6px; }"
    "QGroupBox::title { subcontrol-origin: margin; left: 7px; padding: 0 3px; }";

// Returns the widget with its own type, so that creation, placing and further calls can be
// chained. The units {5, 110, 50, 14} become the pixels {8, 192, 87, 24}.
template <class Widget>
Widget* Place(Widget* widget, Control id, const QRect& units) {
  widget->setObjectName(QString::number(static_cast<int>(id)));
  widget->setGeometry(FromDialogUnits(units));
  return widget;
}

}  // namespace

// Runs once, from OnInitDialog. The widgets are children of the dialog, which deletes them; the
// member pointers do not own them. Each group is made before the controls inside its frame,
// because a later sibling lies on top and the frame would otherwise cover them and take their
// clicks.
void CMaterialOutputDlg::CreateControls() {
  const auto group = [this](Control id, const char* title, const QRect& units) {
    Place(new QGroupBox(title, this), id, units)->setStyleSheet(kGroupStyle);
  };
  const auto button = [this](Control id, const QString& text, const QRect& units, auto handler) {
    auto* made = Place(new QPushButton(text, this), id, units);
    connect(made, &QPushButton::clicked, this, handler);
    return made;
  };
  // Binds the member function to this dialog, so that the field can call it with just the dropped
  // path.
  const auto field = [this](Control id, const QRect& units, auto handler) {
    return Place(new PathField(this, std::bind_front(handler, this)), id, units);
  };
  using Self = CMaterialOutputDlg;

  setWindowTitle("Video用素材出力ユーティリティ");
  // Only the size is used here: 249 by 135 units are 435 by 236 pixels.
  setFixedSize(FromDialogUnits({0, 0, 249, 135}).size());

  group(Control::InputGroup, "MPEG Stream", {5, 10, 240, 30});
  choose_input_ = button(Control::ChooseInput, "選択", {10, 20, 24, 15}, &Self::OnChooseInput);
  input_field_ = field(Control::InputPath, {40, 20, 200, 15}, &Self::OnDropInput);

  group(Control::OutputGroup, "Output Path", {5, 50, 240, 30});
  choose_output_ = button(Control::ChooseOutput, "選択", {10, 60, 24, 15}, &Self::OnChooseOutput);
  output_field_ = field(Control::OutputPath, {40, 60, 200, 16}, &Self::OnDropOutput);

  progress_bar_ = Place(new QProgressBar(this), Control::Progress, {5, 90, 185, 15});
  progress_bar_->setTextVisible(false);
  progress_bar_->setValue(0);
  start_button_ =
      button(Control::StartStop, LoadString(Text::Start), {5, 110, 50, 14}, &Self::OnStartStop);
  status_line_ = Place(new QLabel(this), Control::Status, {60, 111, 130, 14});

  group(Control::VideoCdGroup, "VideoCD", {195, 85, 49, 42});
  // Radio buttons with the same parent exclude each other. These two belong to the dialog and not
  // to the group box, so another one placed on the dialog would join them.
  type1_ = Place(new QRadioButton("TYPE1", this), Control::Type1, {203, 97, 35, 10});
  type2_ = Place(new QRadioButton("TYPE2", this), Control::Type2, {203, 111, 35, 10});
  type1_->setChecked(true);

  auto* about = new QAction(LoadString(Text::AboutItem), this);
  connect(about, &QAction::triggered, this, [this] { CVersionInfoDlg(this).DoModal(); });
  // With the policy set below, the dialog's actions form its context menu.
  addAction(about);
  setContextMenuPolicy(Qt::ActionsContextMenu);
}

}  // namespace stream_tool
