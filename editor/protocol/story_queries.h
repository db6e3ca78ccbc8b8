#pragma once

#include <optional>

#include "editor/protocol/records.h"
#include "editor/protocol/story_item_ref.h"
#include "engine/story/track_item_info.h"

// A panel's questions to the main dialog, with their types. Each is one message.
namespace editor {

int QueryItemCount(QWidget* main_dialog, engine::Track track);

// -1 when the selection is not on that track.
int QuerySelectedColumn(QWidget* main_dialog, engine::Track track);

std::optional<engine::TrackItemInfo> QueryItem(QWidget* main_dialog, StoryItemRef item);

// An empty record when there is no such clip.
StoryItemInfo QueryClipInfo(QWidget* main_dialog, int clip);

media::Time QueryTrackLength(QWidget* main_dialog, engine::Track track);

}  // namespace editor
