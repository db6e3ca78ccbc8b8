#pragma once

#include "platform/ui/message.h"

// The panels hold no story data. They ask the main dialog for it and report every gesture to it,
// and the main dialog tells them when to show the story anew. Each comment gives wParam, then
// lParam; a word that is not named is 0. A pointer is valid only while the message is being sent.
// `ref` is a StoryItemRef and `clip` an index into the video track.
namespace editor {

// Queries that the main dialog answers.
constexpr int WM_STORY_QUERY_COUNT = 20001;    // track -> its number of items
constexpr int WM_STORY_GET_ITEM_INFO = 20002;  // StoryItemInfo* to fill, clip
constexpr int WM_STORY_GET_CURRENT = 20003;    // track -> its selected column, or -1
constexpr int WM_STORY_GET_ITEM = 20006;       // TrackItemInfo* to fill, ref -> 1 when filled
constexpr int WM_STORY_GET_LENGTH = 20007;     // Time* to fill or null, track -> milliseconds

// Edits and commands to the main dialog.
constexpr int WM_STORY_MOVE_ITEM = 20008;          // target position, clip
constexpr int WM_STORY_INSERT_CLIP = 21001;        // ref of the position, DragItemBlock*
constexpr int WM_STORY_SET_PICTURE = 21002;        // clip, DragItemBlock*
constexpr int WM_STORY_SELECT = 21003;             // ref, or -1 for nothing
constexpr int WM_STORY_EDIT_PICTURE = 21004;       // clip
constexpr int WM_STORY_DELETE_ITEM = 21005;        // ref
constexpr int WM_STORY_SET_MARKS = 21006;          // ItemMarksRecord* for the selected item
constexpr int WM_PREVIEW_MARK_MODE = 21007;        // non-zero to play only between the marks
constexpr int WM_STORY_INSERT_TV = 21008;          // column (past the end appends), DragItemBlock*
constexpr int WM_STORY_MARK_FROM_PREVIEW = 21009;  // 0, 1 for the in mark or 0 for the out mark
constexpr int WM_STORY_SET_TRANSITION = 21010;     // clip, TransitionDropRecord*
constexpr int WM_STORY_EDIT_TRANSITION = 21011;    // clip
constexpr int WM_STORY_SET_LEVEL = 21012;          // ref, level of 0 to 200
constexpr int WM_STORY_CHANGED = 21013;            // The drag of an item or a mark has ended.
constexpr int WM_STORY_EDIT_TITLE_ITEM = 21014;    // title index, or -1 for a new title
constexpr int WM_STORY_EDIT_ITEM = 21015;          // ref
constexpr int WM_PROJECT_OPEN = 21016;
constexpr int WM_PROJECT_SAVE = 21017;
constexpr int WM_MOVIE_OUTPUT = 21018;
constexpr int WM_STORY_PREVIEW = 21019;
constexpr int WM_STORY_SEEK = 21020;        // Time* in the story, which the handler may clamp
constexpr int WM_PREVIEW_POSITION = 21021;  // Time* in the clip
constexpr int WM_PREVIEW_PAUSE = 21022;
constexpr int WM_STORY_VIEW_MODE = 21023;            // 0 for the storyboard, 1 for the timeline
constexpr int WM_STORYBOARD_REFRESH_REQUEST = 9218;  // Passed on as WM_STORYBOARD_REFRESH.
constexpr int WM_STORYBOARD_RESET_REQUEST = 9220;    // Passed on as WM_STORYBOARD_RESET.
constexpr int WM_PREVIEW_DROPPED = 9221;
constexpr int WM_ALBUM_REGISTER_FILE = 9222;  // std::string* path, output kind -> 1 when unreadable
constexpr int WM_PREVIEW_SEEK_MS = 13313;     // milliseconds
constexpr int WM_SHOW_VIDEO_ALBUM = 17408;    // Posted.

// From the main dialog to its panels.
constexpr int WM_STORYBOARD_REFRESH = 22001;
constexpr int WM_STORYBOARD_RESET = 22002;    // A refresh that also goes back to the first clip.
constexpr int WM_TRIM_SET_MARKS = 22101;      // TrackItemInfo*
constexpr int WM_TRIM_GET_MARK_MODE = 22102;  // -> 1 when playing only between the marks

// Inside the preview panel. (The skinned controls' messages are in editor/skin/skin_messages.h.)
constexpr int WM_GRAPH_NOTIFY = ui::WM_USER + 17;  // event code
constexpr int WM_CLIP_DROPPED = ui::WM_USER + 34;  // DragItemBlock*, 1 for a TV recording

}  // namespace editor
