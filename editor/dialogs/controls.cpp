/*
 * Creates the combo boxes of the settings dialogs and reads numbers typed into them. Both kinds of
 * list pass through PlaceControl for their name, font and place, and the editable one is a
 * drop-down list that is then opened to typing.
 */
#include "editor/dialogs/controls.h"

#include <QRegularExpression>

#include "platform/ui/font.h"

namespace editor {

void PlaceControl(QWidget* control, int id, const QRect& rect) {
  constexpr int kFontHeight = -12;
  control->setObjectName(QString::number(id));
  control->setFont(ui::GothicFont(kFontHeight));
  control->setGeometry(rect);
}

QComboBox* AddDropDownList(QWidget* dialog, int id, const QRect& rect, const QStringList& items,
                           int selected) {
  constexpr int kRowsShown = 14;
  auto* combo = new QComboBox(dialog);
  PlaceControl(combo, id, rect);
  combo->setMaxVisibleItems(kRowsShown);
  combo->addItems(items);
  combo->setCurrentIndex(selected);
  return combo;
}

QComboBox* AddEditableCombo(QWidget* dialog, int id, const QRect& rect, const QStringList& items,
                            const QString& text) {
  QComboBox* combo = AddDropDownList(dialog, id, rect, items, items.indexOf(text));
  combo->setEditable(true);
  combo->setInsertPolicy(QComboBox::NoInsert);
  // Completion would turn a typed 1 into 10.
  combo->setCompleter(nullptr);
  // Set last, because a text that is not among the items has index -1 and would otherwise leave
  // the box empty.
  combo->setEditText(text);
  return combo;
}

double DecimalValue(const QString& text) {
  const QRegularExpression number(R"(^\s*[-+]?[0-9]*\.?[0-9]+)");
  // Normalising turns full-width "１．５" into "1.5" before the match. "15 fps" gives 15, and a text
  // without a leading number captures nothing, which converts to 0.
  return number.match(text.normalized(QString::NormalizationForm_KC)).captured().toDouble();
}

}  // namespace editor
