/*
 * Wraps the main dialog's query messages in typed functions. Results come back either as the
 * message's return value or through the address of a local record, which is valid only during the
 * send.
 */
#include "editor/protocol/story_queries.h"

#include "editor/protocol/messages.h"

namespace editor {

int QueryItemCount(QWidget* main_dialog, engine::Track track) {
  return static_cast<int>(
      ui::SendMessage(main_dialog, WM_STORY_QUERY_COUNT, static_cast<WPARAM>(track)));
}

int QuerySelectedColumn(QWidget* main_dialog, engine::Track track) {
  return static_cast<int>(
      ui::SendMessage(main_dialog, WM_STORY_GET_CURRENT, static_cast<WPARAM>(track)));
}

std::optional<engine::TrackItemInfo> QueryItem(QWidget* main_dialog, StoryItemRef item) {
  engine::TrackItemInfo info;
  // The record is trusted only on a non-zero answer; otherwise its defaults would pass for a real
  // item.
  if (ui::SendMessage(main_dialog, WM_STORY_GET_ITEM, ui::ToParam(&info), item.ToParam()) == 0) {
    return std::nullopt;
  }
  return info;
}

StoryItemInfo QueryClipInfo(QWidget* main_dialog, int clip) {
  StoryItemInfo info;
  // The answer is not checked, so a record the dialog leaves unfilled is returned with its
  // defaults.
  ui::SendMessage(main_dialog, WM_STORY_GET_ITEM_INFO, ui::ToParam(&info), clip);
  return info;
}

media::Time QueryTrackLength(QWidget* main_dialog, engine::Track track) {
  media::Time length = 0;
  ui::SendMessage(main_dialog, WM_STORY_GET_LENGTH, ui::ToParam(&length),
                  static_cast<LPARAM>(track));
  return length;
}

}  // namespace editor
