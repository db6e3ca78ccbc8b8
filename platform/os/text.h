#pragma once

#include <span>
#include <string>
#include <string_view>

// Text is UTF-8 in memory. In project files, layouts and drag blocks it is "stored text": code
// page 932, or, for a text that would not survive that, UTF-8 behind the bytes EF BB BF.
namespace os {

std::string ToStoredText(std::string_view text);

// Bytes that are no character become U+FFFD.
std::string FromStoredText(std::string_view stored);

// Fills a fixed field with the stored text and zeros. False, with the field unchanged, when the
// text and its terminator do not fit.
bool StoreInField(std::string_view text, std::span<char> field);

// These two know the case of ASCII letters only.
std::string ToLower(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

}  // namespace os
