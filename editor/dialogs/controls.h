#pragma once

#include <QComboBox>
#include <QStringList>

// The ordinary controls of the settings dialogs. Each belongs to its dialog, has the dialog font,
// and is named by its id.
namespace editor {

void PlaceControl(QWidget* control, int id, const QRect& rect);

QComboBox* AddDropDownList(QWidget* dialog, int id, const QRect& rect, const QStringList& items,
                           int selected);
QComboBox* AddEditableCombo(QWidget* dialog, int id, const QRect& rect, const QStringList& items,
                            const QString& text);

// The decimal number that the text begins with, else 0. Full-width digits count, because that is
// what an input method types.
double DecimalValue(const QString& text);

}  // namespace editor
