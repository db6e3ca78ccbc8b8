/*
 * Answers the panels' story queries from the lists in `tracks` and records the rest. Queries are
 * handled directly in WindowProc and leave no trace in `messages`. Any other message updates the
 * selection if it is a select, passes through FakeParent, which notes it and runs a handler, and
 * then has its pointer replaced by a copy in the matching list. Tests fill the lists with Add or
 * by hand and read the notes afterwards.
 */
#include "tests/support/editor/fake_main_dialog.h"

#include "editor/skin/bitmap_painter.h"

namespace test {
namespace {

using engine::Track;
using engine::TrackItemInfo;
using namespace editor;

// The param must point to a Record. It is copied during the message, as the sender may free the
// record afterwards, and the 0 left behind lets a test compare the note without knowing an
// address.
template <class Record>
void KeepCopy(intptr_t& param, std::vector<Record>& copies) {
  copies.push_back(*ui::FromParam<Record>(std::exchange(param, 0)));
}

}  // namespace

FakeMainDialog::FakeMainDialog(QSize size) : FakeParent(size) { skin_.LoadModule(kSkinModuleName); }

// A clip of duration 10 with in point 5 gets out point 15 and length 30. A title has no marks, so
// its length is the duration itself. The reference holds until the track's vector grows again.
TrackItemInfo& FakeMainDialog::Add(Track track, media::Time start, media::Time duration,
                                   media::Time in_point) {
  auto& items = tracks.at(static_cast<size_t>(track));
  TrackItemInfo& item = items.emplace_back();
  item.name = "item " + std::to_string(items.size());
  item.start = start;
  item.length = duration;
  if (track != Track::Titles) {
    item.in_point = in_point;
    item.out_point = in_point + duration;
    item.length = 2 * item.out_point;
    item.level = 100;
  }
  return item;
}

LRESULT FakeMainDialog::WindowProc(int message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_STORY_QUERY_COUNT:
      return std::ssize(tracks.at(wparam));
    case WM_STORY_GET_CURRENT:
      // A selection on another track answers -1.
      return selection.track == static_cast<Track>(wparam) ? selection.column : -1;
    case WM_STORY_GET_ITEM:
      return GetItem(StoryItemRef::FromParam(lparam), *ui::FromParam<TrackItemInfo>(wparam));
    case WM_STORY_GET_ITEM_INFO:
      GetClipInfo(static_cast<int>(lparam), *ui::FromParam<StoryItemInfo>(wparam));
      return 0;
    case WM_STORY_GET_LENGTH: {
      const media::Time length = TrackLength(static_cast<Track>(lparam));
      // The exact length goes through the pointer, which may be 0; the return value is in
      // milliseconds.
      if (wparam != 0) *ui::FromParam<media::Time>(wparam) = length;
      return length / media::kMillisecond;
    }
    default: {
      // FakeParent appends this message at this index before it runs the handler. An index is
      // kept, not a reference, because messages sent by the handler may make the vector grow. The
      // handler must not empty `messages`, or the lookup below throws.
      const size_t index = messages.size();
      // Set before the handler runs, so queries sent from there already see the new selection.
      if (message == WM_STORY_SELECT) selection = StoryItemRef::FromParam(wparam);
      const LRESULT result = FakeParent::WindowProc(message, wparam, lparam);
      // Comes after the handler, which therefore still gets the real pointer.
      NoteEdit(messages.at(index));
      return result;
    }
  }
}

void FakeMainDialog::OnPaint(QPainter& painter) {
  FakeParent::OnPaint(painter);
  CImageBitmapPainter::Draw(painter,
                            width() < 1024 ? SkinBitmap::MainSmall : SkinBitmap::MainLarge);
}

bool FakeMainDialog::GetItem(StoryItemRef ref, TrackItemInfo& info) const {
  // The reference is resolved against the current selection. When that fails, or the column is
  // past the end, `info` stays as it was.
  const auto item = ref.Resolve(selection);
  if (!item) return false;
  const auto& items = tracks.at(static_cast<size_t>(item->track));
  if (item->column >= std::ssize(items)) return false;
  info = items[item->column];
  return true;
}

void FakeMainDialog::GetClipInfo(int clip, StoryItemInfo& info) const {
  TrackItemInfo item;
  // An unknown clip leaves the caller's record untouched.
  if (!GetItem({Track::Video, clip}, item)) return;
  info = {.name = item.name,
          .thumbnail = item.thumbnail,
          .selected = selection == StoryItemRef{Track::Video, clip},
          .valid = true,
          .overlap_before = item.overlap_before,
          .overlap_after = item.overlap_after,
          .length = item.length,
          .in_point = item.in_point,
          .out_point = item.out_point};
  // Works on the filled record, and comes before the hook so that a test can override the
  // percentages too.
  info.UpdatePercentages();
  if (adjust_clip_info) adjust_clip_info(clip, info);
}

// Looks only at the last item, so items have to be added in order of time. A clip that starts at
// 20 with marks 5 and 15 ends the track at 30.
media::Time FakeMainDialog::TrackLength(Track track) const {
  const auto& items = tracks.at(static_cast<size_t>(track));
  if (items.empty()) return 0;
  const TrackItemInfo& last = items.back();
  return last.start + (track == Track::Titles ? last.length : last.out_point - last.in_point);
}

// Changes the noted message in place. Whether the pointer travels in wparam or lparam depends on
// the message.
void FakeMainDialog::NoteEdit(Message& message) {
  switch (message.id) {
    case WM_STORY_SET_MARKS:
      return KeepCopy(message.wparam, marks);
    case WM_STORY_SEEK:
    case WM_PREVIEW_POSITION:
      return KeepCopy(message.wparam, times);
    case WM_STORY_SET_TRANSITION:
      return KeepCopy(message.lparam, transitions);
    case WM_STORY_INSERT_CLIP:
    case WM_STORY_INSERT_TV:
    case WM_STORY_SET_PICTURE:
      return KeepCopy(message.lparam, blocks);
    default:
      return;
  }
}

}  // namespace test
