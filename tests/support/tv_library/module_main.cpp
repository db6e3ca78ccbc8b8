#include <algorithm>
#include <filesystem>

#include "platform/os/text.h"
#include "tests/support/tv_library/tv_library.h"

namespace engine {
namespace {

const std::vector<test::TvProgram>& Programs(TvConnection connection) {
  auto* library = reinterpret_cast<test::TvLibrary*>(connection);
  library->folder_of_last_call = std::filesystem::current_path();
  return library->programs;
}

const test::TvProgram* FindProgram(TvConnection connection, int32_t id) {
  const auto& programs = Programs(connection);
  const auto program = std::ranges::find(programs, id, &test::TvProgram::id);
  return program == programs.end() ? nullptr : &*program;
}

void Store(const std::string& text, char* buffer) {
  if (buffer) os::StoreInField(text, {buffer, kTvTextSize});
}

int32_t CountOf(const auto& list, int32_t capacity = INT32_MAX) {
  return std::min(static_cast<int32_t>(list.size()), capacity);
}

}  // namespace

// Programs of every type are listed, so that callers have to check the type themselves.
int32_t KV_CountProgram(TvConnection connection, int32_t /*type*/) {
  return CountOf(Programs(connection));
}

int32_t KV_RetrieveProgram(TvConnection connection, int32_t /*type*/, int32_t* ids,
                           int32_t capacity) {
  const auto& programs = Programs(connection);
  const int32_t count = CountOf(programs, capacity);
  for (int32_t i = 0; i < count; ++i) ids[i] = programs[i].id;
  return count;
}

int32_t KV_GetProgramType(TvConnection connection, int32_t id, int16_t* type, int32_t* file_count,
                          int32_t* item_count) {
  const test::TvProgram* program = FindProgram(connection, id);
  if (!program) return 0;
  *type = program->type;
  *file_count = CountOf(program->files);
  *item_count = CountOf(program->stills);
  return 1;
}

int32_t KV_GetRecording2(TvConnection connection, int32_t id, TvInformationRecord* information,
                         int32_t file_count, TvFileRecord* files, int32_t /*first_item*/,
                         int32_t item_count, TvItemRecord* items, int32_t* files_written,
                         int32_t* items_written) {
  const test::TvProgram* program = FindProgram(connection, id);
  if (!program || !program->readable || information->size != sizeof *information) return 0;
  information->start = program->start;
  information->channel = program->channel;
  Store(program->text_a, information->text_a);
  Store(program->text_b, information->text_b);

  *files_written = CountOf(program->files, file_count);
  for (int32_t i = 0; i < *files_written; ++i) {
    Store(program->files[i].path, files[i].path);
    files[i].kind = program->files[i].kind;
    files[i].length_ms = program->files[i].length_ms;
  }
  *items_written = CountOf(program->stills, item_count);
  for (int32_t i = 0; i < *items_written; ++i) {
    Store(program->stills[i].path, items[i].path);
    items[i].time_ms = program->stills[i].time_ms;
  }
  return 1;
}

}  // namespace engine
