/*
 * Checks that an Inhibitor asks the desktop's services over D-Bus for as long as it lives, and
 * that it copes with having no usable bus. The first test watches the calls that reach two
 * imitated services; the second goes through addresses that lead to no answer.
 */
#include "platform/inhibit/inhibitor.h"

#include <gmock/gmock.h>
#include <sys/socket.h>
#include <sys/un.h>

#include "platform/os/descriptor.h"
#include "platform/os/file.h"
#include "tests/support/bus/inhibit_services.h"
#include "tests/support/sandbox.h"

namespace os {
namespace {

using test::TempPath;
using testing::Contains;

TEST(Inhibitor, AsksWhicheverServiceTheDesktopHasUntilItGoesAway) {
  test::InhibitServices desktop({"org.freedesktop.ScreenSaver", "org.gnome.SessionManager"});
  {
    const Inhibitor suspend(Inhibitor::Kind::Suspend, "Editor", "編集");
    EXPECT_THAT(desktop.Events(1),
                testing::ElementsAre("org.gnome.SessionManager.Inhibit Editor 0 編集 4"));
    const Inhibitor screen_saver(Inhibitor::Kind::ScreenSaver, "Editor", "rendering");
    // Both inhibitors are alive at this point, so neither may have hung up. Leaving the block
    // destroys them, and the hang-up has to show among the four events awaited after it.
    const std::vector<std::string> events = desktop.Events(2);
    EXPECT_THAT(events, Contains("org.freedesktop.ScreenSaver.Inhibit Editor rendering"));
    EXPECT_THAT(events, testing::Not(Contains("hung up")));
  }
  EXPECT_THAT(desktop.Events(4), Contains("hung up"));
}

TEST(Inhibitor, StartsNothingPrintsNothingAndGivesUpOnASilentBus) {
  // This socket listens but nobody accepts or replies, so a client can connect and would then wait
  // for ever unless it gives up by itself.
  const Descriptor silent(socket(AF_UNIX, SOCK_STREAM, 0));
  sockaddr_un place{.sun_family = AF_UNIX, .sun_path = {}};
  // The copy stops one byte short of the array, whose zeros then end the path.
  TempPath("silent").copy(place.sun_path, sizeof place.sun_path - 1);
  ASSERT_EQ(bind(silent.get(), reinterpret_cast<sockaddr*>(&place), sizeof place), 0);
  ASSERT_EQ(listen(silent.get(), 1), 0);

  testing::internal::CaptureStderr();
  // The first address would run touch and so create "started", which the last check looks for;
  // others are empty or malformed, and one leads to the silent socket.
  for (const std::string& address : std::vector<std::string>{
           "unixexec:path=touch,argv1=" + TempPath("started"), "autolaunch:", "", "unix:=,",
           "unix:path=" + TempPath("silent"), "disabled:"}) {
    setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1);
    const Inhibitor inhibitor(Inhibitor::Kind::ScreenSaver, "Editor", "rendering");
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_FALSE(FileExists(TempPath("started")));
}

}  // namespace
}  // namespace os
