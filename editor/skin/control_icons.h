#pragma once

#include <QIcon>
#include <QStyle>

namespace editor {

struct IconColors {
  QColor plain;
  QColor accented;
  QColor selected;
};

// A line drawing in the skin's manner for one of Qt's standard icons; null when there is none.
QIcon DrawControlIcon(QStyle::StandardPixmap id, const IconColors& colors);

}  // namespace editor
