// The preview panel's background and its texts.

#include <QPainter>

#include "editor/preview/preview_layout.h"
#include "editor/preview/preview_panel.h"
#include "editor/preview/shown_time.h"
#include "editor/protocol/story_queries.h"
#include "editor/skin/bitmap_painter.h"
#include "platform/ui/font.h"
#include "platform/ui/text_line.h"

namespace editor {
namespace {

using media::Time;
using namespace preview_layout;

constexpr QColor kTextColor = ui::ToColor(0xB4CB40);
constexpr QColor kTextBackground = ui::ToColor(0x161616);
constexpr int kDisplayFontHeight = -14;
constexpr int kTitleFontHeight = -12;

void DrawDisplay(QPainter& painter, const QRect& area, const std::string& text) {
  painter.fillRect(area, kTextBackground);
  ui::DrawTextLine(painter, area, text);
}

}  // namespace

// 3725 seconds give 01:02:05. Hours are not wrapped, so from 100 on they take a third digit.
std::string FormatClockTime(Time time) {
  const long long seconds = ShownTime(time) / media::kSecond;
  return QString::asprintf("%02lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60, seconds % 60)
      .toStdString();
}

void CPreviewPanelDlg::SetTitle(const std::string& title) {
  title_ = title;
  update(kTitle);
}

// QRect's | gives the bounding rectangle, so one update covers all three displays. OnPaint works
// out their values afresh.
void CPreviewPanelDlg::DrawLengthDisplays() { update(kStoryLength | kMarkedLength | kClipCount); }

// The timer asks two hundred times for each second that the display shows.
void CPreviewPanelDlg::DrawPositionDisplay() {
  // Without an open clip GetPosition leaves this untouched, and the display shows zero.
  Time position = 0;
  GetPosition(position);
  if (FormatClockTime(position) != FormatClockTime(shown_position_)) update(kPosition);
  // Stored even when the text is the same, because OnTimer compares against it to tell whether the
  // clip is moving.
  shown_position_ = position;
}

Time CPreviewPanelDlg::MarkedLength() const {
  // The slider is read even when no clip is open, so OnInitDialog must have run. Marks at frames
  // 30 and 90 give the time of 60 frames.
  const auto [in, out] = slider_->GetMarks();
  return video_ && !free_clip_ ? media::FrameToTime(out - in) : 0;
}

void CPreviewPanelDlg::OnPaint(QPainter& painter) {
  CImageBitmapPainter::Draw(painter, SkinBitmap::PreviewPanel);
  painter.setPen(kTextColor);
  painter.setFont(ui::GothicFont(kDisplayFontHeight));
  constexpr engine::Track kTrack = engine::Track::Video;
  DrawDisplay(painter, kPosition, FormatClockTime(shown_position_));
  // The length and the count are asked of the parent at every paint, so nothing here can go stale
  // once an update is requested.
  DrawDisplay(painter, kStoryLength, FormatClockTime(QueryTrackLength(parentWidget(), kTrack)));
  DrawDisplay(painter, kMarkedLength, FormatClockTime(MarkedLength()));
  DrawDisplay(painter, kClipCount, std::to_string(QueryItemCount(parentWidget(), kTrack)));
  painter.setFont(ui::GothicFont(kTitleFontHeight));
  DrawDisplay(painter, kTitle, title_);
}

}  // namespace editor
