/*
 * Shows the stills that fall within one recorded file as a row that scrolls by whole cells. Load
 * finds the file's time span in its program and keeps the decoded stills from that span. The first
 * visible index and the selection both point into that list, so they are reset whenever it is
 * cleared. A click turns a point into an index and reports that still's time to the parent.
 */
#include "editor/lists/tv_still_strip.h"

#include <QPainter>

#include "companions/picture_libraries/picture_libraries.h"
#include "editor/lists/scroll_list.h"
#include "editor/protocol/messages.h"
#include "engine/tv/tv_binding.h"
#include "platform/os/text.h"

namespace editor {
namespace {

constexpr QSize kCellSize(81, 62);
constexpr os::Rect kStillArea{1, 1, 81, 61};
constexpr QColor kSelectionColor = ui::ToColor(0xFF0000);

// Milliseconds from the program's start, both ends included.
struct Span {
  int64_t first = 0;
  int64_t last = 0;
};

// Adds up the lengths of the files before the match. With lengths of 60000, 30000 and 45000, the
// second file spans 60000 to 90000. A path that matches none gives no span.
std::optional<Span> SpanOfFile(const engine::TvRecording& recording, const std::string& path) {
  int64_t start = 0;
  for (const engine::TvFileRecord& file : recording.files) {
    if (os::EqualsIgnoringCase(engine::ReadTvText(file.path), path)) {
      return Span{start, start + file.length_ms};
    }
    start += file.length_ms;
  }
  return std::nullopt;
}

std::vector<CTelvaraList::Still> ReadStills(const engine::TvRecording& recording, Span span) {
  std::vector<CTelvaraList::Still> stills;
  for (const engine::TvItemRecord& item : recording.items) {
    // Both ends count, so a still at exactly 60000 belongs to the first file as well as the
    // second.
    if (item.time_ms < span.first || item.time_ms > span.last) continue;
    os::PackedDib picture =
        companions::ResizePicture(companions::DecodeJpegFile(engine::ReadTvText(item.path)),
                                  {kStillArea.Width(), kStillArea.Height()});
    // Leaving out empty pictures means DrawItem gets none to fit.
    if (!picture.empty()) stills.push_back({std::move(picture), item.time_ms});
  }
  return stills;
}

}  // namespace

void CTelvaraList::Load(int32_t program_id, const std::string& path) {
  // Only the program is compared, so loading another file of the same program takes a Reset in
  // between.
  if (loaded_program_ == program_id) return;
  Reset();
  const std::optional<engine::TvRecording> recording = engine::TvReadRecording(program_id);
  // A recording that cannot be read is not remembered, so the next Load tries again. A path
  // without a match is remembered, with no stills.
  if (!recording) return;
  if (const auto span = SpanOfFile(*recording, path)) stills_ = ReadStills(*recording, *span);
  loaded_program_ = program_id;
}

void CTelvaraList::Reset() {
  FreeItems();
  loaded_program_.reset();
  update();
}

void CTelvaraList::FreeItems() {
  stills_.clear();
  selection_ = -1;
  first_visible_ = 0;
}

void CTelvaraList::ScrollNext() {
  // With 10 stills and 4 columns, the first visible index stops at 6.
  if (CanScrollNext()) ++first_visible_;
  update();
}

void CTelvaraList::ScrollPrev() {
  if (CanScrollPrev()) --first_visible_;
  update();
}

// The minimum of 1 keeps CellWidth from dividing by zero in a narrow window.
int CTelvaraList::Columns() const { return std::max(width() / kCellSize.width(), 1); }

void CTelvaraList::OnPaint(QPainter& painter) {
  painter.fillRect(rect(), kListBackground);
  // A width of 340 gives 4 columns of 85, so each 81-wide cell starts 2 pixels into its column.
  QRect cell({(CellWidth() - kCellSize.width()) / 2, (height() - kCellSize.height()) / 2},
             kCellSize);
  const int end = std::min(first_visible_ + Columns(), static_cast<int>(stills_.size()));
  for (int index = first_visible_; index < end; ++index) {
    DrawItem(painter, cell, index);
    if (index == selection_) ui::FrameRect(painter, cell, kSelectionColor);
    cell.translate(CellWidth(), 0);
  }
}

void CTelvaraList::DrawItem(QPainter& painter, const QRect& cell, int index) const {
  const os::PackedDib& picture = stills_[index].picture;
  const os::Rect area =
      os::FitRectKeepAspect(kStillArea, {0, 0, picture.width(), picture.height()});
  ui::DrawStretched(painter, ui::ToQRect(area).translated(cell.topLeft()), picture);
}

void CTelvaraList::OnLButtonDown(QPoint point) {
  setFocus();
  const int index = HitTest(point);
  // The space to the right of the last still also gives an index.
  if (index < 0 || index >= std::ssize(stills_)) return;
  if (std::exchange(selection_, index) != index) update();
  // This is sent even when the still was already selected, so clicking it again seeks there again.
  SendToParent(WM_PREVIEW_SEEK_MS, stills_[index].time_ms);
}

}  // namespace editor
