#pragma once

#include <QLineEdit>

namespace editor {

// One field of a time code: digits only, brought into 0..max when it loses the focus. It asks its
// parent to move on (WM_TIMECODE_NEXT_FIELD) when it is full or the caret runs off its end, and
// back (WM_TIMECODE_PREV_FIELD) when the caret runs off its start. Gaining the focus selects the
// field's digits; a click in a field that has it places the caret, and a digit typed into a full
// field replaces the one after the caret.
class CTimeCodeEdit : public QLineEdit {
 public:
  CTimeCodeEdit(QWidget* parent, int index, int digits, int max);

  // The value is shown as it is, even when it has too many digits.
  void SetValue(int value);
  int GetValue() const { return text().toInt(); }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  int index_;
  int digits_;
  int max_;
};

}  // namespace editor
