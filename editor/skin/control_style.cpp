/*
 * Puts a dark, flat look on Qt's controls by wrapping the Fusion style and setting a matching
 * palette. ControlStyle answers Qt's questions about hints, icons, sizes and geometry, draws
 * frames, buttons, combo boxes and scroll bars itself, and passes the rest on to Fusion. The
 * drawing takes its places from subControlRect, so pictures and clickable areas agree.
 * ApplyControlStyle installs the style and the colours for the whole application.
 */
#include "editor/skin/control_style.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>
#include <QToolTip>
#include <QWindow>

#include "editor/skin/control_icons.h"
#include "platform/ui/graphics.h"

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

// `normal` first goes to all colour groups, then `disabled` replaces it in the disabled group;
// inactive windows therefore look like active ones.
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
  // Naming the base style keeps the look the same whatever style the desktop would choose.
  ControlStyle() : QProxyStyle("Fusion") {}

  // Qt's questions do without the desktop's caption, as all the editor's dialogs do. They are about
  // to be shown by now, which QWidget::setWindowFlag would break off.
  using QProxyStyle::polish;
  void polish(QWidget* widget) override {
    QProxyStyle::polish(widget);
    if (!qobject_cast<QMessageBox*>(widget)) return;
    // This changes only the widget's record of its flags, without hiding or recreating the window.
    widget->overrideWindowFlags(widget->windowFlags() | Qt::FramelessWindowHint);
    // A native window that already exists has flags of its own and must be told separately.
    // Without one, it will be created from the widget's flags.
    if (QWindow* window = widget->windowHandle()) window->setFlag(Qt::FramelessWindowHint);
    // Makes Qt ask the style for PE_Widget, where drawPrimitive draws the edge of the message box.
    widget->setAttribute(Qt::WA_StyledBackground);
  }

  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* data) const override {
    switch (hint) {
      // Zero turns these off: combo boxes drop a list instead of a menu over the box, dialog
      // buttons carry no icons, disabled text has no etched shadow, and a single click does not
      // activate an item.
      case SH_ComboBox_Popup:
      case SH_DialogButtonBox_ButtonsHaveIcons:
      case SH_EtchDisabledText:
      case SH_ItemView_ActivateItemOnSingleClick:
        return 0;
      case SH_DialogButtonLayout:
        // Fixes the order of dialog buttons, which would otherwise vary with the desktop.
        return QDialogButtonBox::WinLayout;
      default:
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
  }

  QIcon standardIcon(StandardPixmap id, const QStyleOption* option,
                     const QWidget* widget) const override {
    // The selected colour is the dark kOnAccent, since a selected row is filled with kAccent, the
    // palette's Highlight.
    const QIcon icon = DrawControlIcon(id, {kInk, kAccent, kOnAccent});
    return icon.isNull() ? QProxyStyle::standardIcon(id, option, widget) : icon;
  }

  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                         const QWidget* widget) const override {
    // Only the height has a minimum; the zero width never widens an item. A 50 by 16 item becomes
    // 50 by 20.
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
      // In a box 100 wide the arrow takes x from 84 to 99 and the text below ends at 83, so the
      // two never overlap. Change both through kArrowWidth.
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
      // Only the outline is drawn, so what is already painted inside the frame stays.
      DrawPlate(*painter, *option, Qt::NoBrush);
    } else if (element == PE_Widget && qobject_cast<const QMessageBox*>(widget)) {
      // With its caption gone, a message box needs this line to stand out from what lies behind
      // it.
      ui::FrameRect(*painter, option->rect, kEdge);
    } else if (element == PE_PanelButtonCommand) {
      const bool lit = option->state.testFlag(State_MouseOver);
      const bool down = option->state.testAnyFlags(State_Sunken | State_On);
      // Pressed or checked outranks hovering, so a held button stays dark under the pointer.
      DrawPlate(*painter, *option, QColor(down ? kBar : lit ? kEdge : kControl));
    } else {
      QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
  }

  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget) const override {
    // Asks this class's subControlRect, which places the combo box's arrow itself and leaves
    // scroll bar parts to Fusion.
    const auto part = [&](SubControl id) { return subControlRect(control, option, id, widget); };
    if (control == CC_ComboBox) {
      DrawPlate(*painter, *option, option->palette.base());
      // The current text is not drawn here; the combo box has it painted on top afterwards.
      DrawArrow(*painter, part(SC_ComboBoxArrow), {0, 1}, option->palette.text());
    } else if (control == CC_ScrollBar) {
      // Points toward the end where values grow. The arrow at the other end uses the opposite
      // direction.
      const QPointF forward = option->state & State_Horizontal ? QPointF(1, 0) : QPointF(0, 1);
      painter->fillRect(option->rect, QColor(kBar));
      // Only the picture shrinks: a slider 14 wide is drawn 8 wide, yet the whole width can be
      // grabbed.
      painter->fillRect(part(SC_ScrollBarSlider).adjusted(3, 3, -3, -3), QColor(kFaint));
      DrawArrow(*painter, part(SC_ScrollBarSubLine), -forward, QColor(kDim));
      DrawArrow(*painter, part(SC_ScrollBarAddLine), forward, QColor(kDim));
    } else {
      QProxyStyle::drawComplexControl(control, option, painter, widget);
    }
  }

 private:
  // Draws a filled triangle around the middle of the box. For {0, 1} the corners lie at (-4, -2),
  // (4, -2) and (0, 3) from the centre: 8 wide, 5 high, pointing down. `direction` must be a unit
  // vector along one axis, because swapping its coordinates gives a perpendicular only then.
  static void DrawArrow(QPainter& painter, const QRectF& box, QPointF direction,
                        const QBrush& ink) {
    const QPointF base = box.center() - 2 * direction;
    const QPointF half_width = 4 * direction.transposed();
    const QPointF corners[] = {base - half_width, base + half_width, base + 5 * direction};
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    painter.drawPolygon(corners, std::size(corners));
    painter.restore();
  }

  static void DrawPlate(QPainter& painter, const QStyleOption& option, const QBrush& fill) {
    constexpr int kRadius = 2;
    const bool enabled = option.state.testFlag(State_Enabled);
    const bool focused = option.state.testFlag(State_HasFocus);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Disabled outranks focus, so a disabled control never shows the accent outline.
    painter.setPen(QColor(!enabled ? kLine : focused ? kAccent : kEdge));
    painter.setBrush(fill);
    // The pen is one dot wide and centred on its path. Moving the path in by half a dot keeps the
    // line within the rectangle and its straight sides sharp: across a width of 100 it runs from
    // 0.5 to 99.5.
    painter.drawRoundedRect(QRectF(option.rect).adjusted(0.5, 0.5, -0.5, -0.5), kRadius, kRadius);
    painter.restore();
  }
};

}  // namespace

void ApplyControlStyle() {
  QPalette palette;
  for (const auto& [role, normal, disabled] : kRoleColors) {
    // The order matters: this call sets every group and would overwrite a disabled colour set
    // before it. QColor ignores the constants' zero alpha and makes them opaque.
    palette.setColor(role, QColor(normal));
    palette.setColor(QPalette::Disabled, role, QColor(disabled));
  }
  // The application takes ownership of the style and deletes it.
  QApplication::setStyle(new ControlStyle);
  // Comes after setStyle, because a change of style can bring in colours of its own.
  QApplication::setPalette(palette);
  // Tool tips keep a palette and font apart from the application's. The font is taken as it stands
  // now, so a later change of the application's font needs this call again.
  QToolTip::setPalette(palette);
  QToolTip::setFont(QApplication::font());
}

}  // namespace editor
