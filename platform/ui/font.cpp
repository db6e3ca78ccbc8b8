#include "platform/ui/font.h"

#include <QFontMetricsF>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace ui {
namespace {

constexpr int kDefaultHeight = 12;
constexpr int64_t kLargestHeight = 2048;

}  // namespace

QString FamilyOfFace(const std::string& face) {
  if (face == os::kGothicFace) return "IPAGothic";
  if (face == os::kProportionalGothicFace || face.empty()) return "IPAPGothic";
  return QString::fromStdString(face);
}

QFont ToFont(const LOGFONT& description) {
  const std::string face = os::FaceName(description);
  QFont font;
  // The second family supplies the Japanese characters that a Latin face lacks.
  font.setFamilies({FamilyOfFace(face), FamilyOfFace({})});
  font.setBold(description.lfWeight >= 600);
  font.setItalic(description.lfItalic != 0);
  font.setUnderline(description.lfUnderline != 0);
  font.setStrikeOut(description.lfStrikeOut != 0);
  font.setStyleStrategy(QFont::NoSubpixelAntialias);

  const auto height =
      static_cast<int>(std::min(std::abs(int64_t{description.lfHeight}), kLargestHeight));
  font.setPixelSize(height == 0 ? kDefaultHeight : height);
  if (description.lfHeight > 0 && face != os::kGothicFace && face != os::kProportionalGothicFace) {
    // A positive height is that of the whole line, which in all but the two gothic faces is taller
    // than the characters.
    constexpr int kMeasuringSize = 1000;
    font.setPixelSize(kMeasuringSize);
    const double size = height * kMeasuringSize / std::max(QFontMetricsF(font).height(), 1.0);
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(size))));
  }
  return font;
}

QFont GothicFont(int height) { return ToFont(os::MakeLogFont(os::kGothicFace, height)); }

}  // namespace ui
