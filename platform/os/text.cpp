/*
 * Converts text between UTF-8 and the stored form with iconv, and folds ASCII case. ToStoredText
 * tries code page 932 and runs the result back through FromStoredText; a text that changes on the
 * way is stored as UTF-8 behind the mark. ASCII text is the same in both forms and skips the
 * conversion.
 */
#include "platform/os/text.h"

#include <iconv.h>

#include <algorithm>
#include <cstdint>
#include <memory>

namespace os {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

bool IsAscii(std::string_view text) {
  return std::ranges::all_of(text, [](unsigned char c) { return c < 0x80; });
}

// Every byte that cannot be converted becomes `replacement`.
std::string Convert(std::string_view text, const char* from, const char* to,
                    std::string_view replacement) {
  iconv_t opened = iconv_open(to, from);
  if (reinterpret_cast<intptr_t>(opened) == -1) return {};
  const std::unique_ptr<void, int (*)(iconv_t)> converter(opened, iconv_close);

  // One half-width katakana byte of code page 932 becomes three bytes of UTF-8, and a bad byte
  // becomes the three of U+FFFD, so the output cannot run out of room.
  constexpr size_t kMostBytesPerInputByte = 3;
  std::string result(text.size() * kMostBytesPerInputByte, '\0');
  char* in = const_cast<char*>(text.data());
  char* out = result.data();
  size_t in_left = text.size();
  size_t out_left = result.size();
  while (iconv(converter.get(), &in, &in_left, &out, &out_left) == static_cast<size_t>(-1)) {
    out = std::ranges::copy(replacement, out).out;
    out_left -= replacement.size();
    ++in;
    --in_left;
  }
  result.resize(result.size() - out_left);
  return result;
}

}  // namespace

std::string ToStoredText(std::string_view text) {
  if (IsAscii(text)) return std::string(text);
  std::string stored = Convert(text, "UTF-8", "CP932", "?");
  // If iconv_open failed, the empty result differs from the text too, and UTF-8 is chosen.
  if (FromStoredText(stored) == text) return stored;
  return std::string(kUtf8Mark).append(text);
}

std::string FromStoredText(std::string_view stored) {
  if (IsAscii(stored)) return std::string(stored);
  if (stored.starts_with(kUtf8Mark)) return std::string(stored.substr(kUtf8Mark.size()));
  return Convert(stored, "CP932", "UTF-8", kReplacementCharacter);
}

bool StoreInField(std::string_view text, std::span<char> field) {
  const std::string stored = ToStoredText(text);
  // Equal sizes would leave no room for the terminator: a field of 8 takes at most 7 bytes.
  if (stored.size() >= field.size()) return false;
  std::fill(std::ranges::copy(stored, field.begin()).out, field.end(), '\0');
  return true;
}

std::string ToLower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
  }
  return lower;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) { return ToLower(a) == ToLower(b); }

}  // namespace os
