/*
 * Pins the exact bytes that text and numbers take in stored records, and how reading them back
 * behaves on damaged or short data.
 */
#include "platform/os/record.h"

#include <gtest/gtest.h>

#include "platform/os/log_font.h"
#include "platform/os/text.h"

namespace os {
namespace {

TEST(StoredText, IsCodePage932WhereThatSurvivesAndMarkedUtf8Otherwise) {
  const std::pair<std::string, std::string> cases[] = {
      {"C:\\a~b.avi", "C:\\a~b.avi"},
      {"ｶｽﾀﾑﾃﾝﾌﾟﾚｰﾄ", "\xB6\xBD\xC0\xD1\xC3\xDD\xCC\xDF\xDA\xB0\xC4"},
      {"表示.avi", "\x95\x5C\x8E\xA6.avi"},
      {"café 🎬.avi",
       "\xEF\xBB\xBF"
       "café 🎬.avi"},
      // The code page has a yen sign, but gives it back as a backslash.
      {"¥100", "\xEF\xBB\xBF¥100"},
      {"not\xFFtext", "\xEF\xBB\xBFnot\xFFtext"},
  };
  for (const auto& [text, stored] : cases) {
    EXPECT_EQ(ToStoredText(text), stored);
    EXPECT_EQ(FromStoredText(stored), text);
  }
  // 0x95 opens a two-byte character, so at the end of the text it has no partner and becomes
  // U+FFFD.
  EXPECT_EQ(FromStoredText("a\x95"), "a\uFFFD");
}

TEST(StoredText, IsRefusedByAFieldItDoesNotFit) {
  LOGFONT font = DefaultGuiFont();
  // The face name has room for 31 bytes and its ending zero. A refused name leaves the old one in
  // place.
  EXPECT_FALSE(SetFaceName(font, std::string(32, 'x')));
  EXPECT_EQ(FaceName(font), kProportionalGothicFace);
  EXPECT_TRUE(SetFaceName(font, std::string(31, 'x')));
}

TEST(Record, IsLittleEndianAndFailsWhenCutAnywhere) {
  RecordWriter writer;
  writer.Write<int16_t>(-2);
  writer.WriteText("表");
  writer.Write<uint32_t>(0x01020304);
  // -2 gives FE FF, the text gives 95 5C and an ending zero, and the number follows from its
  // lowest byte: 2 + 3 + 4 = 9 bytes.
  ASSERT_EQ(writer.bytes(), (Bytes{0xFE, 0xFF, 0x95, 0x5C, 0, 4, 3, 2, 1}));

  for (size_t size = 0; size <= writer.size(); ++size) {
    const Bytes cut(writer.bytes().begin(), writer.bytes().begin() + size);
    RecordReader reader(cut);
    // A value that is cut reads as 0 or as empty text. With 4 bytes, for example, the number is
    // whole, but the text lacks its zero.
    EXPECT_EQ(reader.Read<int16_t>(), size >= 2 ? -2 : 0);
    EXPECT_EQ(reader.ReadText(), size >= 5 ? "表" : "");
    EXPECT_EQ(reader.Read<uint32_t>(), size == 9 ? 0x01020304u : 0);
    EXPECT_EQ(reader.failed(), size < 9);
  }
}

}  // namespace
}  // namespace os
