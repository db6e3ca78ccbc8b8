#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// What is exchanged with the TV-recording library. A record begins with its own size, and its texts
// lie in buffers of kTvTextSize bytes that the caller provides, as stored text.
namespace engine {

constexpr size_t kTvTextSize = 260;
using TvText = std::array<char, kTvTextSize>;

// The text in such a buffer, terminated or not.
std::string ReadTvText(const char* buffer);

struct TvTime {
  int32_t year = 0;
  int32_t month = 0;
  int32_t day = 0;
  int32_t hour = 0;
  int32_t minute = 0;
  int32_t second = 0;

  bool operator==(const TvTime&) const = default;
};

// Adds whole seconds only. The hours do not wrap.
void AddMillisecondsToTime(TvTime& time, int32_t milliseconds);

// One recorded file of a program.
struct TvFileRecord {
  int32_t size = sizeof(TvFileRecord);
  uint8_t kind = 0;
  char* path = nullptr;
  std::array<uint8_t, 8> reserved_middle{};
  int32_t length_ms = 0;
  std::array<uint8_t, 12> reserved_tail{};

  bool IsEditable() const { return kind == 1 || kind == 2; }
};
static_assert(sizeof(TvFileRecord) == 40);

// One still of a program.
struct TvItemRecord {
  int32_t size = sizeof(TvItemRecord);
  int32_t time_ms = 0;  // From the program's start.
  char* path = nullptr;
  std::array<uint8_t, 8> reserved{};
};
static_assert(sizeof(TvItemRecord) == 24);

#pragma pack(push, 4)
struct TvInformationRecord {
  int32_t size = sizeof(TvInformationRecord);
  TvTime start;
  int32_t channel = 0;
  char* text_a = nullptr;  // Null when the caller does not want the text.
  char* text_b = nullptr;
  std::array<uint8_t, 28> reserved{};
};
#pragma pack(pop)
static_assert(sizeof(TvInformationRecord) == 76);

// Empty records, each with a path buffer of its own; all are freed together.
template <class Record>
class TvRecords {
 public:
  explicit TvRecords(int count) : records_(count > 0 ? count : 0), paths_(records_.size()) {
    for (size_t i = 0; i < records_.size(); ++i) records_[i].path = paths_[i].data();
  }
  TvRecords(TvRecords&&) noexcept = default;
  TvRecords& operator=(TvRecords&&) noexcept = default;

  // Null when there are none.
  Record* data() { return records_.empty() ? nullptr : records_.data(); }
  int size() const { return static_cast<int>(records_.size()); }
  auto begin() const { return records_.begin(); }
  auto end() const { return records_.end(); }

 private:
  std::vector<Record> records_;
  std::vector<TvText> paths_;
};

// Both give no records when there is no memory for that many.
TvRecords<TvFileRecord> TvAllocFileRecords(int count);
TvRecords<TvItemRecord> TvAllocItemRecords(int count);

}  // namespace engine
