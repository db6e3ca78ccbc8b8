/*
 * Plays the mouse over skin buttons and checks the picture shown and the messages sent to the
 * parent. Each face has a bitmap of its own plain colour, so one dot tells which face is drawn. A
 * press sends WM_SKIN_BUTTON_DOWN and a counted release WM_SKIN_BUTTON, both with the button's id.
 * Check and disabled states are set from the parent through id-based calls.
 */
#include "editor/skin/button.h"

#include "tests/editor/skin/own_resources.h"
#include "tests/support/editor/mouse.h"

namespace editor {
namespace {

using test::Messages;

enum Face : uint32_t { kNormal = 1, kPressed, kHover, kDisabled };
constexpr QPoint kInside(5, 5);
constexpr QPoint kOutside(-5, 5);

class ButtonTest : public test::OwnResourcesTest {
 protected:
  ButtonTest() {
    for (const Face face : {kNormal, kPressed, kHover, kDisabled}) AddPlainBitmap(face, {2, 2});
    // Parks the pointer away from the buttons, which would otherwise come up already hovered.
    test::MouseMove(&parent_, {700, 500});
  }

  CWndButton* Make(int id, uint32_t flags = 0,
                   ButtonBitmaps bitmaps = {kNormal, kPressed, kHover, kDisabled}) {
    return ui::CreateChild<CWndButton>(&parent_, {50, 30 * id, 20, 20}, id, bitmaps, flags);
  }
  // The far corner shows the 2 by 2 bitmap only if it is stretched over the whole button.
  static QColor Look(CWndButton* button) { return test::ColorAt(button, {19, 19}); }
};

TEST_F(ButtonTest, FollowsThePointerThroughHoverPressAndRelease) {
  CWndButton* button = Make(1);
  test::MouseMove(button, kInside);
  EXPECT_EQ(Look(button), ColorOf(kHover));
  test::MouseMove(button, kOutside);
  EXPECT_EQ(Look(button), ColorOf(kNormal));

  test::MousePress(button, kInside);
  EXPECT_EQ(Look(button), ColorOf(kPressed));
  // Plain numbers pin the message values themselves, which the named constants in the other tests
  // would hide.
  EXPECT_EQ(parent_.TakeMessages(), (Messages{{2324, 1, 0}}));
  test::MouseMove(button, kOutside);
  EXPECT_EQ(Look(button), ColorOf(kNormal));
  test::MouseMove(button, kInside);
  test::MouseRelease(button, kInside);
  // The last value tells where the release happened: 1 inside, 0 outside.
  EXPECT_EQ(parent_.TakeMessages(), (Messages{{2325, 1, 1}}));
  EXPECT_FALSE(button->GetCheck());
}

TEST_F(ButtonTest, AReleaseOutsideIsReportedOnlyWhenAskedFor) {
  test::MouseDrag(Make(1), kInside, kOutside);
  test::MouseDrag(Make(2, CWndButton::kNotifyOutside), kInside, kOutside);
  EXPECT_EQ(
      parent_.messages,
      (Messages{{WM_SKIN_BUTTON_DOWN, 1, 0}, {WM_SKIN_BUTTON_DOWN, 2, 0}, {WM_SKIN_BUTTON, 2, 0}}));
}

TEST_F(ButtonTest, ACheckedButtonLooksPressedUnlessAToggleIsAboutToBeUnchecked) {
  CWndButton* radio = Make(1);
  CWndButton* toggle = Make(3, CWndButton::kToggleLook);
  // Of the checked buttons, only the one with kToggleLook shows the normal face while held, a
  // preview of being unchecked.
  for (const auto& [button, while_pressed] : {std::pair{radio, kPressed}, {toggle, kNormal}}) {
    // The range includes id 2, which has no button here and must be passed over.
    CheckDlgButtonRange(parent_, 1, 3, button->id());
    EXPECT_NE(radio->GetCheck(), toggle->GetCheck());
    test::MouseMove(button, kInside);
    EXPECT_EQ(Look(button), ColorOf(kPressed));
    test::MousePress(button, kInside);
    EXPECT_EQ(Look(button), ColorOf(while_pressed));
    test::MouseRelease(button, kInside);
  }
}

TEST_F(ButtonTest, ADisabledButtonIsSilentAndWithoutAPictureLetsTheParentShow) {
  CWndButton* drawn = Make(1, CWndButton::kNotifyOutside);
  // Has no fourth picture, so once disabled it draws nothing and the parent's background shows.
  CWndButton* bare = Make(2, 0, {kNormal, kPressed, kHover});
  for (const int id : {1, 2, 3}) SetDlgButtonDisabled(parent_, id, true);
  test::Click(drawn);
  EXPECT_EQ(parent_.messages, Messages{});
  EXPECT_EQ(Look(drawn), ColorOf(kDisabled));
  EXPECT_EQ(Look(bare), test::FakeParent::kBackground);
}

TEST_F(ButtonTest, APressThatLosesTheCaptureIsOver) {
  CWndButton* button = Make(1);
  test::MousePress(button, kInside);
  // Another window takes the mouse mid-press, so the later release must not count as a click.
  parent_.SetCapture();
  EXPECT_EQ(Look(button), ColorOf(kNormal));
  test::MouseRelease(button, kInside);
  EXPECT_EQ(parent_.messages, (Messages{{WM_SKIN_BUTTON_DOWN, 1, 0}}));
}

TEST_F(ButtonTest, AppearingUnderThePointerShowsTheHoverPicture) {
  CWndButton* button = Make(1);
  button->hide();
  QCursor::setPos(button->mapToGlobal(kInside));
  test::MouseMove(button, kInside);
  // Showing comes last: no movement follows it, so the button has to find the pointer by itself.
  button->show();
  EXPECT_EQ(Look(button), ColorOf(kHover));
}

}  // namespace
}  // namespace editor
