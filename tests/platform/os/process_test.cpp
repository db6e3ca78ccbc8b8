/*
 * Checks named mutexes and events, program starts and module lookup against real processes and
 * files. Where two processes take part, one signals an event by name and the other waits on it
 * before it checks anything.
 */
#include "platform/os/process.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <csignal>

#include "platform/os/module.h"
#include "platform/os/named_object.h"
#include "platform/os/user_folders.h"
#include "tests/support/files.h"
#include "tests/support/sandbox.h"

namespace os {
namespace {

using namespace std::chrono_literals;

TEST(NamedMutex, DiesWithAHolderThatIsKilled) {
  // Made before the fork, because a signal finds an event only while somebody holds it.
  NamedEvent holding("holding");
  const pid_t child = fork();
  if (child == 0) {
    const NamedMutex mutex("only one");
    SignalNamedEvent("holding");
    pause();
  }
  EXPECT_TRUE(holding.Wait(60s));
  EXPECT_TRUE(NamedMutex("only one").already_existed());
  kill(child, SIGKILL);
  // Reaping the child makes sure that it is gone before the name is tried again.
  waitpid(child, nullptr, 0);
  EXPECT_FALSE(NamedMutex("only one").already_existed());
}

TEST(NamedEvent, ResetsItselfAndExistsOnlyWhileHeld) {
  {
    NamedEvent event("ready");
    EXPECT_FALSE(event.Wait(1ms));
    EXPECT_TRUE(SignalNamedEvent("ready"));
    EXPECT_TRUE(SignalNamedEvent("ready"));
    EXPECT_TRUE(event.Wait(0ms));
    EXPECT_FALSE(event.Wait(0ms));
    // Still pending when the event is destroyed; a new event of the same name must not inherit it.
    SignalNamedEvent("ready");
  }
  EXPECT_FALSE(SignalNamedEvent("ready"));
  EXPECT_FALSE(NamedEvent("ready").Wait(0ms));
}

TEST(StartProgram, PassesArgumentsAsTheyAre) {
  NamedEvent done("done");
  // The word sh becomes $0, so $1 is the text and $2 the event's path. The text is written first,
  // so the file is complete once the wait ends.
  const char* script = R"(printf %s "$1" >argument; echo >"$2")";
  ASSERT_EQ(
      StartProgram("/bin/sh", {"-c", script, "sh", "a b; $c", RuntimeFolder() + "/done.event"},
                   test::TempPath()),
      kNoError);
  ASSERT_TRUE(done.Wait(60s));
  EXPECT_EQ(test::ReadText(test::TempPath("argument")), "a b; $c");
  EXPECT_EQ(StartProgram(test::TempPath("absent"), {}, "/"), kErrorFileNotFound);
}

TEST(Module, NamesMapToFilesBesideTheProgram) {
  EXPECT_EQ(ShippedFilePath("tests_platform_os.exe"), GetModulePath());
  EXPECT_EQ(ShippedFilePath("Skin.dll"), GetModuleDir() + "/Skin.so");
  const Module absent = Module::Load("Absent.dll");
  EXPECT_FALSE(absent);
  EXPECT_EQ(absent.Find<void()>("exit"), nullptr);
}

}  // namespace
}  // namespace os
