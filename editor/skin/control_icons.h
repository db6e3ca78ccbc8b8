#pragma once

#include <QIcon>
#include <QStyle>

namespace editor {

// A line drawing in the skin's manner for one of Qt's standard icons; null when there is none.
QIcon DrawControlIcon(QStyle::StandardPixmap id, const QColor& ink, const QColor& accent);

}  // namespace editor
