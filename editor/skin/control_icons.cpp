/*
 * Draws small line icons from point lists on a 16 by 16 grid. DrawControlIcon looks up the strokes
 * with DrawingOf, and Draw renders them at two sizes, each in a normal and a selected colour.
 */
#include "editor/skin/control_icons.h"

#include <QPainter>
#include <vector>

namespace editor {
namespace {

constexpr int kGrid = 16;

using Stroke = std::vector<QPoint>;

// Each stroke is an open line; it closes only where its last point repeats the first. `accented`
// chooses the colour of the unselected picture.
struct Drawing {
  bool accented;
  std::vector<Stroke> strokes;
};

Drawing DrawingOf(QStyle::StandardPixmap id) {
  const Stroke folder{{1, 3}, {6, 3}, {8, 5}, {14, 5}, {14, 13}, {1, 13}, {1, 3}};
  switch (id) {
    case QStyle::SP_ArrowBack:
      return {false, {{{7, 3}, {2, 8}, {7, 13}}, {{2, 8}, {13, 8}}}};
    case QStyle::SP_ArrowForward:
      return {false, {{{8, 3}, {13, 8}, {8, 13}}, {{2, 8}, {13, 8}}}};
    case QStyle::SP_FileDialogToParent:
      return {false, {{{3, 7}, {8, 2}, {13, 7}}, {{8, 2}, {8, 13}}}};
    case QStyle::SP_FileDialogNewFolder:
      return {false, {folder, {{8, 7}, {8, 11}}, {{6, 9}, {10, 9}}}};
    case QStyle::SP_FileDialogListView:
      return {false,
              {{{2, 4}, {6, 4}},
               {{2, 8}, {6, 8}},
               {{2, 12}, {6, 12}},
               {{9, 4}, {13, 4}},
               {{9, 8}, {13, 8}}}};
    case QStyle::SP_FileDialogDetailedView:
      return {false, {{{2, 4}, {13, 4}}, {{2, 8}, {13, 8}}, {{2, 12}, {13, 12}}}};
    case QStyle::SP_FileIcon:
    case QStyle::SP_FileLinkIcon:
      // A single stroke goes round the sheet back to {9, 1}, then on through {9, 4} to {12, 4} for
      // the folded corner.
      return {false, {{{9, 1}, {3, 1}, {3, 14}, {12, 14}, {12, 4}, {9, 1}, {9, 4}, {12, 4}}}};
    case QStyle::SP_DirIcon:
    case QStyle::SP_DirLinkIcon:
    case QStyle::SP_DirHomeIcon:
      return {true, {folder}};
    case QStyle::SP_ComputerIcon:
    case QStyle::SP_DriveHDIcon:
      return {true, {{{1, 2}, {14, 2}, {14, 11}, {1, 11}, {1, 2}}, {{5, 14}, {10, 14}}}};
    case QStyle::SP_MessageBoxWarning:
      return {true, {{{8, 1}, {15, 14}, {1, 14}, {8, 1}}, {{8, 6}, {8, 9}}, {{8, 11}, {8, 12}}}};
    // Having no strokes is how DrawControlIcon recognises an id without a drawing.
    default:
      return {};
  }
}

QPixmap Draw(const Drawing& drawing, int scale, const QColor& color) {
  QPixmap picture(kGrid * scale, kGrid * scale);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  // The scale also applies to the pen and to the half-unit shift set after it. At scale 2 a
  // vertical line at x = 3 is centred on 7 and two dots wide, filling dots 6 and 7 exactly.
  painter.scale(scale, scale);
  // Lines through the middle of the dots stay sharp.
  painter.translate(0.5, 0.5);
  painter.setPen(color);
  for (const Stroke& stroke : drawing.strokes) {
    painter.drawPolyline(stroke.data(), static_cast<int>(stroke.size()));
  }
  // The painter outlives the return statement, so it must let go of the pixmap before that is
  // handed out.
  painter.end();
  return picture;
}

}  // namespace

QIcon DrawControlIcon(QStyle::StandardPixmap id, const IconColors& colors) {
  const Drawing drawing = DrawingOf(id);
  if (drawing.strokes.empty()) return {};
  QIcon icon;
  // Pictures of 16 and 32 dots a side let QIcon take the larger for bigger icons or denser
  // screens.
  for (const int scale : {1, 2}) {
    icon.addPixmap(Draw(drawing, scale, drawing.accented ? colors.accented : colors.plain));
    // A selected icon has one colour, accented or not.
    icon.addPixmap(Draw(drawing, scale, colors.selected), QIcon::Selected);
  }
  return icon;
}

}  // namespace editor
