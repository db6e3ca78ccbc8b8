/*
 * Turns recorded programs into one row per editable file that exists. ScanRecordings goes through
 * the program ids, and AddFilesOf works out each file's time span from the lengths of those before
 * it. Drawing and dragging then use only the stored items, without reading the records again.
 */
#include "editor/lists/tv_recording_list.h"

#include "editor/protocol/drag_source.h"
#include "engine/media/first_picture.h"
#include "engine/tv/tv_binding.h"
#include "platform/os/file.h"
#include "platform/ui/text_line.h"

namespace editor {
namespace {

constexpr QRect kPictureArea = ui::Edges(12, 12, 72, 57);
constexpr QRect kFirstLine = ui::Edges(75, 12, 170, 27);

}  // namespace

// QString::asprintf takes its format as UTF-8, which the Japanese characters rely on. A span from
// 9:05 to 10:00 reads 09:05～10:00. The other text, text_a, is not shown.
std::array<std::string, 4> TelvaraItem::TextLines() const {
  return {text_b, QString::asprintf("%d月%d日", start.month, start.day).toStdString(),
          QString::asprintf("%02d:%02d～%02d:%02d", start.hour, start.minute, end.hour, end.minute)
              .toStdString(),
          std::to_string(channel) + "ch"};
}

void CMpegTelvaraWnd::ScanRecordings() {
  for (const int32_t id : engine::TvListPrograms()) AddFilesOf(id);
  UpdateScrollRange();
}

void CMpegTelvaraWnd::AddFilesOf(int32_t program_id) {
  const std::optional<engine::TvRecording> recording = engine::TvReadRecording(program_id);
  if (!recording) return;
  // The files follow one another: from 20:00, lengths of 30 and 15 minutes give 20:00 to 20:30 and
  // 20:30 to 20:45.
  engine::TvTime end = recording->start;
  for (const engine::TvFileRecord& file : recording->files) {
    if (!file.IsEditable()) continue;
    const engine::TvTime start = end;
    // The end moves on before the file is looked for, so a missing file still takes up its time
    // and later ones keep theirs.
    engine::AddMillisecondsToTime(end, file.length_ms);
    const std::string path = engine::ReadTvText(file.path);
    if (!os::FileExists(path)) continue;
    items_.push_back({engine::ReadFirstPicture(path), program_id, path, recording->text_a,
                      recording->text_b, start, end, recording->channel});
  }
}

void CMpegTelvaraWnd::DrawItem(QPainter& painter, int index) {
  ui::DrawStretched(painter, kPictureArea, items_[index].picture);
  QRect line = kFirstLine;
  for (const std::string& text : items_[index].TextLines()) {
    ui::DrawTextLine(painter, line, text);
    line.translate(0, line.height());
  }
}

void CMpegTelvaraWnd::OfferItem(int index) {
  OfferFileDrag(*this, DragFormat::TvRecording, items_[index].path, items_[index].program_id);
}

}  // namespace editor
