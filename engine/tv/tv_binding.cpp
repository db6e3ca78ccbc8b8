/*
 * Calls the TV-recording library through one process-wide binding, which TvBind replaces. The thin
 * wrappers go through Call, which finds the function by name and runs it in the library's folder.
 * On top of them, TvReadRecording asks for the record counts, allocates that many and has them
 * filled, and TvFindProgramByFile searches the recordings read this way. Nothing here locks the
 * binding.
 */
#include "engine/tv/tv_binding.h"

#include <algorithm>
#include <filesystem>

#include "platform/os/text.h"

namespace engine {
namespace {

TvBinding& Binding() {
  static TvBinding binding;
  return binding;
}

class InFolder {
 public:
  // `error_` is declared before `previous_` because this initialiser already writes to it. If the
  // current folder cannot be read, it is not changed either. The error-code overloads keep a
  // failure from throwing, in the destructor too.
  explicit InFolder(const std::string& folder) : previous_(std::filesystem::current_path(error_)) {
    if (!error_) std::filesystem::current_path(folder, error_);
  }
  ~InFolder() { std::filesystem::current_path(previous_, error_); }
  InFolder(const InFolder&) = delete;
  InFolder& operator=(const InFolder&) = delete;

 private:
  std::error_code error_;
  std::filesystem::path previous_;
};

template <class Function, class... Arguments>
int32_t Call(const char* name, int32_t unavailable, Arguments... arguments) {
  const TvBinding& binding = Binding();
  if (!binding.module || binding.connection == 0) return unavailable;
  // Set before the lookup and restored after the function has returned, since the working folder
  // belongs to the whole process.
  const InFolder in_folder(binding.working_folder);
  Function* function = binding.module.Find<Function>(name);
  return function ? function(binding.connection, arguments...) : unavailable;
}

}  // namespace

void TvBind(TvBinding binding) { Binding() = std::move(binding); }

int TvCountProgram() {
  return Call<decltype(KV_CountProgram)>("KV_CountProgram", -1, kTvRecordedProgram);
}

int TvRetrieveProgram(std::span<int32_t> ids) {
  return Call<decltype(KV_RetrieveProgram)>("KV_RetrieveProgram", -1, kTvRecordedProgram,
                                            ids.data(), static_cast<int32_t>(ids.size()));
}

bool TvGetProgramType(int32_t id, int16_t& type, int32_t& file_count, int32_t& item_count) {
  return Call<decltype(KV_GetProgramType)>("KV_GetProgramType", 0, id, &type, &file_count,
                                           &item_count) != 0;
}

bool TvGetRecording(int32_t id, TvInformationRecord& information, TvRecords<TvFileRecord>& files,
                    TvRecords<TvItemRecord>& items, int32_t& files_written,
                    int32_t& items_written) {
  return Call<decltype(KV_GetRecording2)>("KV_GetRecording2", 0, id, &information, files.size(),
                                          files.data(), 0, items.size(), items.data(),
                                          &files_written, &items_written) != 0;
}

std::vector<int32_t> TvListPrograms() {
  const int count = TvCountProgram();
  if (count <= 0) return {};
  std::vector<int32_t> ids(count);
  // The second answer may differ from the first, or be -1. With a count of 5, an answer of 3 keeps
  // three ids, -1 keeps none and 7 keeps five.
  ids.resize(std::clamp(TvRetrieveProgram(ids), 0, count));
  return ids;
}

std::optional<TvRecording> TvReadRecording(int32_t id) {
  int16_t type = 0;
  int32_t file_count = 0;
  int32_t item_count = 0;
  if (!TvGetProgramType(id, type, file_count, item_count) || type != kTvRecordedProgram) return {};

  auto files = TvAllocFileRecords(file_count);
  auto items = TvAllocItemRecords(item_count);
  TvText text_a{};
  TvText text_b{};
  TvInformationRecord information;
  // The library writes into these two local buffers, so their texts are copied into strings before
  // the function returns.
  information.text_a = text_a.data();
  information.text_b = text_b.data();
  if (!TvGetRecording(id, information, files, items, file_count, item_count)) return {};
  // Moving the records keeps their path pointers valid, because the path buffers move along
  // without being reallocated.
  return TvRecording{ReadTvText(text_a.data()), ReadTvText(text_b.data()), information.start,
                     information.channel,       std::move(files),          std::move(items)};
}

bool TvFindProgramByFile(const std::string& path, int32_t& id) {
  const auto is_the_file = [&path](const TvFileRecord& file) {
    return file.IsEditable() && os::EqualsIgnoringCase(ReadTvText(file.path), path);
  };
  // Programs that cannot be read are passed over, and the first match ends the search.
  for (const int32_t program : TvListPrograms()) {
    const auto recording = TvReadRecording(program);
    if (recording && std::ranges::any_of(recording->files, is_the_file)) {
      id = program;
      return true;
    }
  }
  return false;
}

}  // namespace engine
