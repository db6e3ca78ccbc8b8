#include "platform/os/registry.h"

#include <gtest/gtest.h>

#include "platform/os/user_folders.h"
#include "tests/support/files.h"

namespace os {
namespace {

constexpr RegRoot kRoot = RegRoot::LocalMachine;

TEST(Registry, ReadingAMissingValueCreatesItWithTheDefault) {
  EXPECT_FALSE(RegKey::Open(kRoot, "Software\\Key"));
  std::string value = "default";
  ReadRegStringByName(value, RegKey::Create(kRoot, "Software\\Key"), "Name");
  EXPECT_EQ(value, "default");
  EXPECT_EQ(RegKey::Open(kRoot, "SOFTWARE\\key").value().Query("name"), "default");
  EXPECT_TRUE(RegKey::Open(kRoot, "Software"));
  EXPECT_FALSE(RegKey::Open(kRoot, "Soft"));
}

TEST(Registry, GivesAnyValueBackWhole) {
  const RegKey key = RegKey::Create(kRoot, "Key");
  for (const std::string& stored : {std::string(1000, 'x'), std::string("[a]=\\n\n[b]"),
                                    std::string("café 🎬"), std::string()}) {
    WriteRegStringByName(stored, key);
    std::string value = "default";
    ReadRegStringByName(value, key, "");
    EXPECT_EQ(value, stored);
  }
}

TEST(Registry, ADamagedFileStopsNothing) {
  using namespace std::string_literals;
  test::WriteText(ConfigFolder() + "/registry.ini",
                  "\0\xFF junk\nstray=1\n[HKEY_LOCAL_MACHINE\\Key]\n\x80\nkept=yes\n[HKEY_LO"s);
  const RegKey key = RegKey::Create(kRoot, "Key");
  EXPECT_TRUE(key.Set("new", "value"));
  EXPECT_EQ(key.Query("kept"), "yes");
  EXPECT_EQ(key.Query("new"), "value");
}

}  // namespace
}  // namespace os
