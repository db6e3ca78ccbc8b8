/*
 * Supplies the starting values of a new title and turns a point of the dialog into a palette
 * colour, dividing its distance from the first cell by the cell size.
 */
#include "editor/dialogs/title_settings.h"

#include <QRect>
#include <algorithm>

namespace editor {
namespace {

constexpr int kRows = 6;
constexpr int kColumns = 12;
constexpr QRect kFirstCell(280, 60, 28, 17);

// The dialog's background shows the same colours.
constexpr COLORREF kPalette[kRows][kColumns] = {
    {0xFFFFFF, 0xBDE4FF, 0xD0FFFF, 0xE3FFFF, 0xE4FFFF, 0xE3FFEE, 0xFFFFD2, 0xFFFFD3, 0xFDC7DC,
     0xFECEF4, 0xFFD6FF, 0xE1E5FF},
    {0xCCCCCC, 0x779EF3, 0x8ACDF9, 0x9DF9FF, 0x9EE1C7, 0x9DD5A8, 0xCACC8C, 0xF4CF8D, 0xB78196,
     0xB888AE, 0xBA90C7, 0x9B9FF4},
    {0x999999, 0x486BEA, 0x57B7F5, 0x66F6FD, 0x6DD4A9, 0x70C478, 0xB5B83C, 0xC58A5F, 0x9A4F6A,
     0x9B568E, 0x9C5DAF, 0x766BEC},
    {0x666666, 0x2900DF, 0x009CEE, 0x00F4F9, 0x22C67D, 0x3BB000, 0x9EA400, 0xB36900, 0x7B113D,
     0x7B0966, 0x7B0092, 0x7F00E2},
    {0x333333, 0x180096, 0x0068A0, 0x00A4A8, 0x138452, 0x247500, 0x696D00, 0x774400, 0x510726,
     0x510442, 0x510061, 0x530098},
    {0x000000, 0x23006D, 0x004A74, 0x00777A, 0x0B5F3A, 0x185400, 0x4B4E00, 0x461C13, 0x390419,
     0x39022E, 0x390044, 0x3B006E}};

}  // namespace

TitleSettings::TitleSettings() {
  attributes.font = os::DefaultGuiFont();
  // Has to follow the font copy, which would overwrite it. The minus asks for a character height
  // of 24.
  attributes.font.lfHeight = -24;
  attributes.text_color = RGB(255, 255, 255);
  attributes.layout = engine::kLayoutLines | engine::kLayoutLeft;
  attributes.options = engine::kTextClip;
  // CTitleSettingDlg::OnOK replaces both offsets when the shadow is on.
  attributes.shadow_x = 10;
  attributes.shadow_y = 10;
}

std::optional<COLORREF> PaletteColorAt(QPoint point) {
  const QPoint inside = point - kFirstCell.topLeft();
  // Checked before dividing, since -5 / 28 truncates to 0 and would give the first column.
  if (inside.x() < 0 || inside.y() < 0) return std::nullopt;
  // (350, 100) lies 70 and 40 dots inside, which gives row 40 / 17 = 2 and column 70 / 28 = 2. At
  // (620, 170) the quotients 6 and 12 are cut to 5 and 11.
  return kPalette[std::min(inside.y() / kFirstCell.height(), kRows - 1)]
                 [std::min(inside.x() / kFirstCell.width(), kColumns - 1)];
}

}  // namespace editor
