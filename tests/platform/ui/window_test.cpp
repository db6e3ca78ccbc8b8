/*
 * Drives a child window that writes each event it hears into a list, and compares that list with
 * the expected order. Around it stands a fake parent that records messages and can answer them.
 * The tests cover sent and posted messages, creation and size, mouse buttons, the capture and
 * timers.
 */
#include "platform/ui/window.h"

#include <gmock/gmock.h>

#include <QCoreApplication>
#include <string>
#include <thread>

#include "tests/support/editor/fake_parent.h"
#include "tests/support/editor/mouse.h"

namespace ui {
namespace {

using test::Messages;
using testing::ElementsAre;

// Takes the capture whenever the pointer is over it.
class Probe : public CWnd {
 public:
  std::vector<std::string> calls;

 protected:
  void OnCreate() override { calls.emplace_back("create"); }
  void OnSize() override { calls.push_back("size " + std::to_string(width())); }
  void OnLButtonDown(QPoint) override { calls.emplace_back("down"); }
  void OnLButtonUp(QPoint) override { calls.emplace_back("up"); }
  void OnRButtonDown(QPoint) override { calls.emplace_back("right"); }
  void OnCaptureChanged() override { calls.emplace_back("lost"); }
  void OnMouseMove(QPoint point) override {
    // Beyond its own area the window hears moves only through the capture, and those it writes
    // down.
    if (rect().contains(point)) return SetCapture();
    calls.emplace_back("outside");
  }
  void OnTimer(int id) override {
    calls.push_back("timer " + std::to_string(id));
    // Stops the timer from inside its own handler, so that it fires just once.
    KillTimer(id);
  }
};

class WindowTest : public testing::Test {
 protected:
  // The child is created by its member initializer, so the events of its creation are already in
  // the list and are dropped here.
  WindowTest() { probe_->calls.clear(); }

  test::FakeParent parent_;
  Probe* probe_ = CreateChild<Probe>(&parent_, {100, 100, 50, 50}, 7);
};

TEST_F(WindowTest, SendsAtOnceAndPostsLaterUnlessTheWindowIsGone) {
  parent_.handlers[5] = [](WPARAM wparam, LPARAM lparam) { return wparam + lparam; };
  EXPECT_EQ(probe_->SendToParent(5, -1, -2), -3);
  EXPECT_EQ(SendMessage(nullptr, 5), 0);
  parent_.messages.clear();

  // Posts from another thread; the join makes sure that the message is queued before the checks.
  std::thread([&] { PostMessage(&parent_, 6, 1, 2); }).join();
  PostMessage(probe_, 7);
  // Message 7 is still queued for this window and has to vanish with it.
  delete probe_;
  EXPECT_EQ(parent_.messages, Messages{});
  QCoreApplication::processEvents();
  EXPECT_EQ(parent_.messages, (Messages{{6, 1, 2}}));
  EXPECT_EQ(parent_.GetDlgItem(7), nullptr);
}

TEST_F(WindowTest, AHiddenWindowLearnsItsSizeOnceAfterItsCreation) {
  Probe hidden;
  hidden.setParent(&parent_);
  hidden.Create({0, 0, 30, 30}, 8, false);
  EXPECT_THAT(hidden.calls, ElementsAre("create", "size 30"));
  hidden.show();
  // Showing the window repeats no size; a real change of width reports the new one.
  hidden.resize(40, 30);
  EXPECT_THAT(hidden.calls, ElementsAre("create", "size 30", "size 40"));
  EXPECT_EQ(parent_.GetDlgItem(8), &hidden);
}

TEST_F(WindowTest, ADoubleClickIsTwoPressesAndADisabledWindowGetsNone) {
  test::DoubleClick(probe_, {5, 5});
  test::RightClick(probe_, {5, 5});
  probe_->setEnabled(false);
  test::Click(probe_);
  // The click on the disabled window adds neither a press nor a release; the last entry tells that
  // the capture ended.
  EXPECT_THAT(probe_->calls, ElementsAre("down", "up", "down", "up", "right", "lost"));
}

TEST_F(WindowTest, TheCaptureHolderHearsThePointerLeaveAndLosesToAnother) {
  auto* other = CreateChild<Probe>(&parent_, {200, 100, 50, 50}, 8);
  test::MouseMove(probe_, {5, 5});
  // In the first window's coordinates this is (105, 5), outside its 50 pixels. It hears that move
  // and then loses the capture to the other.
  test::MouseMove(other, {5, 5});
  EXPECT_THAT(probe_->calls, ElementsAre("outside", "lost"));
  EXPECT_TRUE(other->HasCapture());
  other->hide();
  EXPECT_FALSE(other->HasCapture());
}

TEST_F(WindowTest, TimersRunByIdAndMayBeKilledFromTheirHandler) {
  probe_->SetTimer(1, 0);
  probe_->SetTimer(2, 1);
  // Timer 1 was due first, but no event has run yet, so it must never fire.
  probe_->KillTimer(1);
  EXPECT_TRUE(test::PumpUntil([&] { return !probe_->calls.empty(); }));
  EXPECT_THAT(probe_->calls, ElementsAre("timer 2"));
}

}  // namespace
}  // namespace ui
