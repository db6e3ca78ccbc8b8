/*
 * Exercises registry keys and values that are kept as text in registry.ini in the configuration
 * folder. Some tests go through keys alone; others write the file first, change a value through a
 * key and compare the bytes afterwards. Together they hold the store to two duties: to give values
 * back unchanged, and to leave alone whatever a change does not concern.
 */
#include "platform/os/registry.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/os/file.h"
#include "platform/os/user_folders.h"
#include "tests/support/files.h"

namespace os {
namespace {

constexpr RegRoot kRoot = RegRoot::LocalMachine;

TEST(Registry, ReadingAMissingValueCreatesItWithTheDefault) {
  EXPECT_FALSE(RegKey::Open(kRoot, "Software\\Key"));
  std::string value = "default";
  // The variable goes in with the default and keeps it where the value is missing; the default is
  // then stored, which the query below finds.
  ReadRegStringByName(value, RegKey::Create(kRoot, "Software\\Key"), "Name");
  EXPECT_EQ(value, "default");
  // Names of keys and values match without regard to case.
  EXPECT_EQ(RegKey::Open(kRoot, "SOFTWARE\\key").value().Query("name"), "default");
  // Creating a key makes its parents exist too, but the mere beginning of a name is no key.
  EXPECT_TRUE(RegKey::Open(kRoot, "Software"));
  EXPECT_FALSE(RegKey::Open(kRoot, "Soft"));
}

TEST(Registry, GivesAnyValueBackWhole) {
  const RegKey key = RegKey::Create(kRoot, "Key");
  // Line breaks, brackets and a final carriage return would upset a file of lines if written raw.
  // The second text holds both a backslash with an n and a real line feed, which must stay apart.
  for (const std::string& stored :
       {std::string(1000, 'x'), std::string("[a]=\\n\n[b]"), std::string("café 🎬"),
        std::string("end\r"), std::string("\r\n"), std::string()}) {
    WriteRegStringByName(stored, key);
    // Not empty, so that a stored empty text can be told from a value that was not found.
    std::string value = "default";
    ReadRegStringByName(value, key, "");
    EXPECT_EQ(value, stored);
  }
}

TEST(Registry, ADamagedFileStopsNothing) {
  using namespace std::string_literals;
  // The s suffix makes a std::string of the whole literal; as a plain C string it would end at its
  // first byte, which is zero.
  test::WriteText(ConfigFolder() + "/registry.ini",
                  "\0\xFF junk\nstray=1\n[HKEY_LOCAL_MACHINE\\Key]\n\x80\nkept=yes\n[HKEY_LO"s);
  const RegKey key = RegKey::Create(kRoot, "Key");
  EXPECT_TRUE(key.Set("new", "value"));
  EXPECT_EQ(key.Query("kept"), "yes");
  EXPECT_EQ(key.Query("new"), "value");
}

// A file edited by hand keeps every line that no change is about, byte for byte and with its own
// line ends; a new value goes into its section, or into a new one at the end.
TEST(Registry, AChangeRewritesOnlyItsOwnLine) {
  const std::string path = ConfigFolder() + "/registry.ini";
  for (const std::string end : {"\n", "\r\n"}) {
    SCOPED_TRACE(end == "\n" ? "LF" : "CR LF");
    const auto file = [&](std::initializer_list<std::string_view> lines) {
      std::string text;
      for (const std::string_view line : lines) text += std::string(line) + end;
      return text;
    };
    test::WriteText(path, file({"; albums live elsewhere", "[HKEY_LOCAL_MACHINE\\Software\\Q]",
                                "ZANDIR PATH=/home/me/albums", "LastAlbum=A0001", "odd line", "",
                                "[HKEY_CLASSES_ROOT\\.x]", "=y"}));
    const RegKey key = RegKey::Create(kRoot, "software\\q");
    EXPECT_EQ(key.Query("zandir path"), "/home/me/albums");
    std::string album = "default";
    ReadRegStringByName(album, key, "LastAlbum");
    EXPECT_EQ(album, "A0001");

    // The value is found under another case, and its line keeps the spelling that the file has.
    EXPECT_TRUE(key.Set("lastalbum", "A0002"));
    // Goes behind the last line of its section but in front of the blank line that sets off the
    // next one.
    EXPECT_TRUE(key.Set("New", "1"));
    EXPECT_TRUE(RegKey::Create(kRoot, "Other").Set("", "2"));
    EXPECT_EQ(test::ReadText(path),
              file({"; albums live elsewhere", "[HKEY_LOCAL_MACHINE\\Software\\Q]",
                    "ZANDIR PATH=/home/me/albums", "LastAlbum=A0002", "odd line", "New=1", "",
                    "[HKEY_CLASSES_ROOT\\.x]", "=y", "", "[HKEY_LOCAL_MACHINE\\Other]", "=2"}));
  }
}

TEST(Registry, AFileWithoutALastLineEndGetsOneBeforeANewLine) {
  const std::string path = ConfigFolder() + "/registry.ini";
  // The section must be found behind the byte order mark, and the added line ends must be CR LF
  // like the one already there.
  test::WriteText(path, "\xEF\xBB\xBF[HKEY_LOCAL_MACHINE\\K]\r\na=1");
  EXPECT_TRUE(RegKey::Create(kRoot, "K").Set("b", "2"));
  EXPECT_EQ(test::ReadText(path), "\xEF\xBB\xBF[HKEY_LOCAL_MACHINE\\K]\r\na=1\r\nb=2\r\n");
}

// Settings that cannot be read are still the user's: a change is refused rather than let it replace
// them with the one value it knows.
TEST(Registry, AFileThatCannotBeReadIsNeverReplaced) {
  const std::string path = ConfigFolder() + "/registry.ini";
  test::WriteText(path, "[HKEY_LOCAL_MACHINE\\K]\nkept=1\n");
  constexpr off_t kTooLarge = off_t{1} << 25;
  // Lengthens the file with zeros to 32 MiB, so its first 30 bytes are still the old settings.
  ASSERT_EQ(truncate(path.c_str(), kTooLarge), 0);
  const RegKey key = RegKey::Create(kRoot, "K");
  std::string value = "default";
  // Reading a missing value normally stores the default, so this call too must leave the file
  // alone.
  ReadRegStringByName(value, key, "name");
  EXPECT_EQ(value, "default");
  EXPECT_FALSE(key.Set("name", "value"));
  EXPECT_EQ(test::ReadText(path).substr(0, 30), "[HKEY_LOCAL_MACHINE\\K]\nkept=1\n");
  EXPECT_EQ(GetFileStatus(path).value().size, kTooLarge);
}

}  // namespace
}  // namespace os
