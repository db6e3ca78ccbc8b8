/*
 * Builds a list of LOGFONT entries from the installed font families and lets a cursor step through
 * it. Enumerate must run first, since the cursor methods read only the stored entries. The names
 * pass through a set, so the entries are sorted and free of duplicates.
 */
#include "editor/dialogs/font_family_list.h"

#include <QFontDatabase>
#include <QStringList>
#include <set>
#include <string>

#include "platform/ui/font.h"

namespace editor {
namespace {

std::set<std::string> AllFaces() {
  std::set<std::string> faces{std::string(os::kGothicFace),
                              std::string(os::kProportionalGothicFace)};
  for (const QString& family : QFontDatabase::families()) {
    // A family that is installed twice comes as "Name [Foundry]" for each.
    const QString face = family.section(" [", 0, 0);
    if (!QFontDatabase::isPrivateFamily(family)) faces.insert(face.toStdString());
  }
  return faces;
}

}  // namespace

int CFontFamilyList::Enumerate(unsigned type_mask, std::string_view face) {
  entries_.clear();
  for (const std::string& name : AllFaces()) {
    if (!face.empty() && name != face) continue;
    // The face name is what gets stored, but Qt has to be asked about the family that stands for
    // it.
    const QString family = ui::FamilyOfFace(name);
    const unsigned type =
        QFontDatabase::isSmoothlyScalable(family) ? TRUETYPE_FONTTYPE : RASTER_FONTTYPE;
    const bool japanese = QFontDatabase::writingSystems(family).contains(QFontDatabase::Japanese);
    LOGFONT font;
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = japanese ? SHIFTJIS_CHARSET : ANSI_CHARSET;
    if ((type & type_mask) && os::SetFaceName(font, name)) entries_.push_back(font);
  }
  return static_cast<int>(entries_.size());
}

bool CFontFamilyList::MoveTo(int index, Cursor& cursor) const {
  if (index < 0 || index >= std::ssize(entries_)) return false;
  // The cursor gets a copy of the font, so a later Enumerate does not change it.
  cursor = {index, entries_[index]};
  return true;
}

}  // namespace editor
