/*
 * Checks that the title dialog turns its controls into TitleSettings and back without loss, and
 * that its sample picture follows the changes. A test may fill dialog.settings first, works the
 * dialog in Run and then compares the settings, mostly as a whole, so that a field changed by
 * accident fails as well. The last test leaves the dialog aside and walks the list of font
 * families.
 */
#include "editor/dialogs/title_setting_dialog.h"

#include <QApplication>
#include <QLineEdit>
#include <set>

#include "engine/title/time_limit.h"
#include "platform/ui/graphics.h"
#include "tests/editor/dialogs/dialog_fixture.h"

namespace editor {
namespace {

class TitleDialogTest : public DialogTest {
 protected:
  static void TypeWithInputMethod(const QString& text) {
    // Commits the text as an input method does, since Type sends single chars and can't carry
    // Japanese. It goes to the focus widget, which has to exist.
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(QApplication::focusWidget(), &event);
  }

  static QImage Sample(QWidget& dialog) { return test::Grab(&dialog).copy(17, 376, 219, 51); }
};

TEST_F(TitleDialogTest, ANewTitleNeedsATextAndTakesJapaneseOverSeveralLines) {
  CTitleSettingDlg dialog;
  const int result = Run(dialog, [&] {
    Screenshot("title_new");
    EXPECT_TRUE(Button(ui::IDOK)->IsDisabled());
    QTest::keyClick(Control<QLineEdit>(1032), Qt::Key_Return);
    ASSERT_TRUE(dialog.isVisible());
    EXPECT_TRUE(QApplication::focusWidget()->testAttribute(Qt::WA_InputMethodEnabled));
    TypeWithInputMethod("夏の思い出");
    // In the text field Return starts a new line, the line break in the expected text, and doesn't
    // accept the dialog.
    Key(Qt::Key_Return);
    Type("2001");
    Press({ui::IDOK});
  });
  TitleSettings expected;
  expected.text = "夏の思い出\n2001";
  EXPECT_EQ(result, ui::IDOK);
  EXPECT_EQ(dialog.settings, expected);
}

TEST_F(TitleDialogTest, EveryChoiceShowsInTheSampleAndReachesTheSettings) {
  CTitleSettingDlg dialog;
  dialog.settings.text = "運動会";
  // Nothing below touches this byte; it has to come through unchanged with the rest of the
  // attributes.
  dialog.settings.attributes.reserved_tail[7] = 42;
  TitleSettings expected = dialog.settings;
  Run(dialog, [&] {
    // Tried one at a time, each against the sample as the one before left it. The order counts:
    // 17200 switches the shadow on before its colour is changed, which could not show otherwise.
    const std::function<void()> changes[] = {[&] { Select(1026, "ＭＳ ゴシック"); },
                                             [&] { Select(1029, "ﾎﾞｰﾙﾄﾞｲﾀﾘｯｸ"); },
                                             [&] { Replace(1030, "30"); },
                                             [&] { Press({17200}); },
                                             [&] { Select(1033, "白"); },
                                             [&] {
                                               test::Click(&dialog, {320, 120});
                                             }};
    for (const auto& change : changes) {
      const QImage before = Sample(dialog);
      change();
      EXPECT_NE(Sample(dialog), before) << &change - changes;
    }
    Select(1024, "中央寄せ");
    Select(1025, "下寄せ");
    Press({17102, 17003});
    Replace(1031, "");
    // The full-width digit is read as 2. The eleven-digit number in the next field, too large for
    // 32 bits, is cut to kLongestTime in seconds.
    TypeWithInputMethod("２");
    Replace(1032, "99999999999");
    Screenshot("title_edited");
    Key(Qt::Key_Return);
  });
  engine::TitleAttributes& attributes = expected.attributes;
  os::SetFaceName(attributes.font, os::kGothicFace);
  attributes.font.lfHeight = -30;
  attributes.font.lfWeight = FW_BOLD;
  attributes.font.lfItalic = 1;
  attributes.text_color = 0x2900DF;
  attributes.layout = 0x1002;
  attributes.shadow_on = 1;
  attributes.shadow_color = 0xFFFFFF;
  attributes.shadow_x = attributes.shadow_y = 3;
  expected.motion = 3;
  expected.alignment = 0x30002;
  expected.lead_in = 2;
  expected.lead_out = engine::kLongestTime / media::kSecond;
  EXPECT_EQ(dialog.settings, expected);

  // Opening the result and accepting it untouched must not change it: the stored values have to
  // find their controls and come back.
  CTitleSettingDlg again;
  again.settings = expected;
  Run(again, [&] { Press({ui::IDOK}); });
  EXPECT_EQ(again.settings, expected);
}

TEST_F(TitleDialogTest, AMotionKeepsOnlyTheLeadsItHas) {
  // The dialogs start with leads of 4 and 5 seconds. Motion 1 keeps the 5, motion 16 the 4, motion
  // 11 both; a lead that the motion lacks is disabled and becomes 0. Button 17017 stands for
  // motion 0.
  const struct {
    int button, motion, lead_in, lead_out;
  } cases[] = {
      {17001, 1, 0, 5}, {17006, 6, 0, 0}, {17011, 11, 4, 5}, {17016, 16, 4, 0}, {17017, 0, 0, 0}};
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.button);
    CTitleSettingDlg dialog;
    dialog.settings.text = "a";
    dialog.settings.lead_in = 4;
    dialog.settings.lead_out = 5;
    Run(dialog, [&] {
      Press({expected.button});
      EXPECT_EQ(Checked(17001, 17017), expected.button);
      EXPECT_EQ(Control<QWidget>(1031)->isEnabled(), expected.lead_in != 0);
      EXPECT_EQ(Control<QWidget>(1032)->isEnabled(), expected.lead_out != 0);
      Press({ui::IDOK});
    });
    EXPECT_EQ(dialog.settings.motion, expected.motion);
    EXPECT_EQ(dialog.settings.lead_in, expected.lead_in);
    EXPECT_EQ(dialog.settings.lead_out, expected.lead_out);
  }
}

TEST_F(TitleDialogTest, AForeignTitleOpensWithWhatCanBeShownAndEscLeavesItAlone) {
  CTitleSettingDlg dialog;
  dialog.settings.text = "a";
  // The dialog has no choice for this motion, alignment, face or height and shows substitutes:
  // 17017, centred, ＭＳ Ｐゴシック and 12. The low digit of the layout still gives 17102.
  dialog.settings.motion = 99;
  dialog.settings.alignment = 0x70000;
  dialog.settings.attributes.layout = 0x2102;
  dialog.settings.attributes.font = os::MakeLogFont("No Such Face", -40);
  const TitleSettings before = dialog.settings;
  const int result = Run(dialog, [&] {
    EXPECT_EQ(Control(1026)->currentText(), "ＭＳ Ｐゴシック");
    EXPECT_EQ(Control(1030)->currentText(), "12");
    EXPECT_EQ(Control(1025)->currentText(), "中央寄せ");
    EXPECT_EQ(Checked(17001, 17017), 17017);
    EXPECT_EQ(Checked(17100, 17102), 17102);
    // Gives Escape something to discard besides the substitutes, which must not reach the settings
    // either.
    Type("b");
    Key(Qt::Key_Escape);
  });
  EXPECT_EQ(result, ui::IDCANCEL);
  EXPECT_EQ(dialog.settings, before);
}

TEST_F(TitleDialogTest, ThePaletteGivesTheColoursItShowsAndAllElseDragsTheDialog) {
  CTitleSettingDlg dialog;
  dialog.settings.text = "a";
  Run(dialog, [&] {
    const QImage shown = test::Grab(&dialog);
    for (int cell = 0; cell < 72; ++cell) {
      // 12 columns 28 pixels apart and 6 rows 17 apart: cell 13 is column 1, row 1, at (322, 85).
      const QPoint point(294 + cell % 12 * 28, 68 + cell / 12 * 17);
      EXPECT_EQ(ui::ToColor(PaletteColorAt(point).value()), shown.pixelColor(point)) << cell;
    }
    EXPECT_FALSE(DragsAt({620, 170}));
    EXPECT_FALSE(DragsAt({270, 70}));
    EXPECT_TRUE(DragsAt({400, 185}));
    test::DoubleClick(&dialog, {400, 185});
    Press({ui::IDOK});
  });
  EXPECT_EQ(dialog.settings.attributes.text_color, 0x3B006Eu);
}

TEST(FontFamilyListTest, WalkingVisitsEveryFamilyOnce) {
  CFontFamilyList list;
  const int count = list.Enumerate(TRUETYPE_FONTTYPE);
  // A multiset keeps duplicates, so a family visited twice isn't hidden.
  std::multiset<std::string> faces;
  CFontFamilyList::Cursor cursor;
  for (bool found = list.GetFirst(cursor); found; found = list.GetNext(cursor)) {
    faces.insert(os::FaceName(cursor.font));
  }
  EXPECT_EQ(std::ssize(faces), count);
  EXPECT_EQ(faces.count(os::FaceName(os::DefaultGuiFont())), 1u);
  for (const int index : {-1, count}) {
    CFontFamilyList::Cursor outside{index, {}};
    EXPECT_FALSE(list.GetAt(outside));
    EXPECT_EQ(outside.font, LOGFONT{});
  }
  EXPECT_EQ(list.Enumerate(TRUETYPE_FONTTYPE, os::kGothicFace), 1);
  EXPECT_EQ(list.Enumerate(RASTER_FONTTYPE, os::kGothicFace), 0);
  // Enumerate replaces the list, so after the call that found nothing there is no first entry.
  EXPECT_FALSE(list.GetFirst(cursor));
}

}  // namespace
}  // namespace editor
