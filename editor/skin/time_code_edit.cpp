#include "editor/skin/time_code_edit.h"

#include <QKeyEvent>
#include <QRegularExpressionValidator>
#include <algorithm>

#include "editor/skin/skin_messages.h"
#include "platform/ui/font.h"
#include "platform/ui/graphics.h"

namespace editor {
namespace {

constexpr QColor kBackground = ui::ToColor(0x161616);
constexpr QColor kText = ui::ToColor(0xB2CC39);
constexpr int kFontHeight = 16;

// The fields are barely larger than their digits, so Qt's own padding has to go.
constexpr QMargins kTextMargins(-2, -1, -3, -1);

}  // namespace

CTimeCodeEdit::CTimeCodeEdit(QWidget* parent, int index, int digits, int max)
    : QLineEdit(parent), index_(index), digits_(digits), max_(max) {
  setFrame(false);
  setFont(ui::GothicFont(kFontHeight));
  setTextMargins(kTextMargins);
  setContextMenuPolicy(Qt::NoContextMenu);
  setAcceptDrops(false);
  setAttribute(Qt::WA_InputMethodEnabled, false);
  setValidator(new QRegularExpressionValidator(
      QRegularExpression(QString("[0-9]{0,%1}").arg(digits)), this));

  QPalette colors = palette();
  colors.setColor(QPalette::Base, kBackground);
  colors.setColor(QPalette::Text, kText);
  colors.setColor(QPalette::Highlight, kText);
  colors.setColor(QPalette::HighlightedText, kBackground);
  setPalette(colors);
}

void CTimeCodeEdit::SetValue(int value) {
  setText(QString::number(value).rightJustified(digits_, '0'));
  if (hasFocus()) selectAll();
}

void CTimeCodeEdit::keyPressEvent(QKeyEvent* event) {
  const QString typed = event->text();
  const bool left = event->key() == Qt::Key_Left;
  if (left && hasSelectedText() && !event->modifiers().testFlag(Qt::ShiftModifier)) {
    setCursorPosition(selectionStart());
  } else if (left && !hasSelectedText() && cursorPosition() == 0) {
    ui::SendMessage(parentWidget(), WM_TIMECODE_PREV_FIELD, index_);
  } else if (typed.isEmpty() || !typed[0].isPrint() || (typed[0] >= '0' && typed[0] <= '9')) {
    // A full field has no room for one more digit, so a digit typed there replaces the one after
    // the caret rather than be dropped.
    const bool full = text().size() >= digits_;
    if (full && !typed.isEmpty() && typed[0].isDigit() && !hasSelectedText() &&
        cursorPosition() < text().size()) {
      setSelection(cursorPosition(), 1);
    }
    QLineEdit::keyPressEvent(event);
  }
}

void CTimeCodeEdit::keyReleaseEvent(QKeyEvent* event) {
  QLineEdit::keyReleaseEvent(event);
  if (event->isAutoRepeat()) return;
  const int end = std::min(digits_, static_cast<int>(text().size()));
  const bool at_end = (hasSelectedText() ? selectionStart() : cursorPosition()) >= end;
  if (at_end && (event->key() == Qt::Key_Right || end == digits_)) {
    ui::SendMessage(parentWidget(), WM_TIMECODE_NEXT_FIELD, index_);
  }
}

void CTimeCodeEdit::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  selectAll();
  // The click that brings the focus is yet to come, and would drop the selection.
  if (event->reason() == Qt::MouseFocusReason) {
    QMetaObject::invokeMethod(this, &QLineEdit::selectAll, Qt::QueuedConnection);
  }
}

void CTimeCodeEdit::focusOutEvent(QFocusEvent* event) {
  SetValue(std::clamp(GetValue(), 0, max_));
  QLineEdit::focusOutEvent(event);
}

}  // namespace editor
