#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/tv/tv_exports.h"
#include "platform/os/module.h"

// Access to the recordings of the TV-recording application. The programs never bind its library, so
// for them every call reports that it is unavailable. For the user-interface thread only: a call
// runs in the library's working folder.
namespace engine {

struct TvBinding {
  os::Module module;
  TvConnection connection = 0;
  std::string working_folder;
};

// An empty binding unbinds.
void TvBind(TvBinding binding);

// Both give a count, or -1 when the library is unavailable.
int TvCountProgram();
int TvRetrieveProgram(std::span<int32_t> ids);

// Both give false when the library is unavailable or the call fails.
bool TvGetProgramType(int32_t id, int16_t& type, int32_t& file_count, int32_t& item_count);
bool TvGetRecording(int32_t id, TvInformationRecord& information, TvRecords<TvFileRecord>& files,
                    TvRecords<TvItemRecord>& items, int32_t& files_written, int32_t& items_written);

// The ids of all programs; none when the library is unavailable.
std::vector<int32_t> TvListPrograms();

struct TvRecording {
  std::string text_a;
  std::string text_b;  // The title.
  TvTime start;
  int32_t channel = 0;
  TvRecords<TvFileRecord> files;
  TvRecords<TvItemRecord> items;
};

// Nothing unless the program is a recorded one and can be read.
std::optional<TvRecording> TvReadRecording(int32_t id);

// Finds the program that recorded the file; `id` stays as it is when there is none.
bool TvFindProgramByFile(const std::string& path, int32_t& id);

}  // namespace engine
