#pragma once

#include <array>
#include <string>
#include <vector>

#include "editor/lists/cell_list.h"
#include "engine/tv/tv_records.h"

namespace editor {

// One recorded file.
struct TelvaraItem {
  // The title, the date, the time span and the channel.
  std::array<std::string, 4> TextLines() const;

  os::PackedDib picture;  // Empty when the file cannot be read.
  int32_t program_id = 0;
  std::string path;
  std::string text_a;
  std::string text_b;
  engine::TvTime start;
  engine::TvTime end;
  int32_t channel = 0;
};

// The files of the TV-recording application's programs, dragged out as recordings.
class CMpegTelvaraWnd : public CCellListWnd {
 public:
  CMpegTelvaraWnd() : CCellListWnd(85, -12) {}

  // Appends to the items that are there.
  void ScanRecordings();
  void ClearItems() { items_.clear(); }

  const std::vector<TelvaraItem>& GetItems() const { return items_; }
  int GetCount() const override { return static_cast<int>(items_.size()); }

 protected:
  void DrawItem(QPainter& painter, int index) override;
  void OfferItem(int index) override;

 private:
  void AddFilesOf(int32_t program_id);

  std::vector<TelvaraItem> items_;
};

}  // namespace editor
