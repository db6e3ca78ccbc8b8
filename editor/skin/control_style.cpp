#include "editor/skin/control_style.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>
#include <QToolTip>

#include "editor/skin/control_icons.h"

namespace editor {
namespace {

// The colours of the skin's theme.
constexpr QRgb kBackdrop = 0x111214;
constexpr QRgb kDisplay = 0x161616;
constexpr QRgb kBar = 0x1A1C1F;
constexpr QRgb kPanel = 0x25282C;
constexpr QRgb kRaised = 0x2E3237;
constexpr QRgb kLine = 0x383C42;
constexpr QRgb kControl = 0x3A3F45;
constexpr QRgb kEdge = 0x4B5057;
constexpr QRgb kFaint = 0x666D75;
constexpr QRgb kDim = 0xA4ABB3;
constexpr QRgb kInk = 0xE8EAEC;
constexpr QRgb kAccent = 0x40CCB4;
constexpr QRgb kOnAccent = 0x0C1F1C;

struct RoleColors {
  QPalette::ColorRole role;
  QRgb normal;
  QRgb disabled;
};

constexpr RoleColors kRoleColors[] = {
    {QPalette::Window, kPanel, kPanel},
    {QPalette::WindowText, kInk, kFaint},
    {QPalette::Base, kDisplay, kPanel},
    {QPalette::AlternateBase, kBar, kPanel},
    {QPalette::Text, kInk, kFaint},
    {QPalette::PlaceholderText, kDim, kFaint},
    {QPalette::Button, kRaised, kPanel},
    {QPalette::ButtonText, kInk, kFaint},
    {QPalette::BrightText, kInk, kFaint},
    {QPalette::Highlight, kAccent, kControl},
    {QPalette::HighlightedText, kOnAccent, kDim},
    {QPalette::ToolTipBase, kControl, kControl},
    {QPalette::ToolTipText, kInk, kInk},
    {QPalette::Light, kEdge, kPanel},
    {QPalette::Midlight, kLine, kPanel},
    {QPalette::Mid, kBar, kBar},
    {QPalette::Dark, kBackdrop, kBackdrop},
    {QPalette::Shadow, kBackdrop, kBackdrop},
    {QPalette::Link, kAccent, kFaint},
};

// Fusion works its outlines out from the window's colour, and on a dark one they vanish; so the
// fields and buttons are drawn here, flat like the skin's own.
class ControlStyle : public QProxyStyle {
 public:
  ControlStyle() : QProxyStyle("Fusion") {}

  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* data) const override {
    switch (hint) {
      case SH_ComboBox_Popup:
      case SH_DialogButtonBox_ButtonsHaveIcons:
      case SH_EtchDisabledText:
      case SH_ItemView_ActivateItemOnSingleClick:
        return 0;
      case SH_DialogButtonLayout:
        return QDialogButtonBox::WinLayout;
      default:
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
  }

  QIcon standardIcon(StandardPixmap id, const QStyleOption* option,
                     const QWidget* widget) const override {
    const QIcon icon = DrawControlIcon(id, kInk, kAccent);
    return icon.isNull() ? QProxyStyle::standardIcon(id, option, widget) : icon;
  }

  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                         const QWidget* widget) const override {
    constexpr QSize kSmallestRow(0, 20);
    const QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
    return type == CT_ItemViewItem ? size.expandedTo(kSmallestRow) : size;
  }

  // The layouts' boxes are narrow, and need the room that a wider arrow would take.
  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                       const QWidget* widget) const override {
    constexpr int kArrowWidth = 16;
    const QRect box = option->rect;
    if (control == CC_ComboBox && part == SC_ComboBoxArrow) {
      return box.adjusted(box.width() - kArrowWidth, 0, 0, 0);
    }
    if (control == CC_ComboBox && part == SC_ComboBoxEditField) {
      return box.adjusted(3, 2, -kArrowWidth, -2);
    }
    return QProxyStyle::subControlRect(control, option, part, widget);
  }

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    if (element == PE_Frame || element == PE_FrameLineEdit) {
      DrawPlate(*painter, *option, Qt::NoBrush);
    } else if (element == PE_PanelButtonCommand) {
      const bool lit = option->state.testFlag(State_MouseOver);
      const bool down = option->state.testAnyFlags(State_Sunken | State_On);
      DrawPlate(*painter, *option, QColor(down ? kBar : lit ? kEdge : kControl));
    } else {
      QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
  }

  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget) const override {
    if (control != CC_ComboBox) {
      return QProxyStyle::drawComplexControl(control, option, painter, widget);
    }
    DrawPlate(*painter, *option, option->palette.base());
    const QPointF centre =
        QRectF(subControlRect(control, option, SC_ComboBoxArrow, widget)).center();
    const QPointF arrow[] = {centre + QPointF(-4, -2), centre + QPointF(4, -2),
                             centre + QPointF(0, 3)};
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(option->palette.text());
    painter->drawPolygon(arrow, std::size(arrow));
    painter->restore();
  }

 private:
  static void DrawPlate(QPainter& painter, const QStyleOption& option, const QBrush& fill) {
    constexpr int kRadius = 2;
    const bool enabled = option.state.testFlag(State_Enabled);
    const bool focused = option.state.testFlag(State_HasFocus);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(!enabled ? kLine : focused ? kAccent : kEdge));
    painter.setBrush(fill);
    painter.drawRoundedRect(QRectF(option.rect).adjusted(0.5, 0.5, -0.5, -0.5), kRadius, kRadius);
    painter.restore();
  }
};

}  // namespace

void ApplyControlStyle() {
  QPalette palette;
  for (const auto& [role, normal, disabled] : kRoleColors) {
    palette.setColor(role, QColor(normal));
    palette.setColor(QPalette::Disabled, role, QColor(disabled));
  }
  QApplication::setStyle(new ControlStyle);
  QApplication::setPalette(palette);
  QToolTip::setPalette(palette);
  QToolTip::setFont(QApplication::font());
}

}  // namespace editor
