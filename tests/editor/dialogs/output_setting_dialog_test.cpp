/*
 * Sets the output dialog by its buttons and controls and checks the format, size and rates it
 * reports after it has closed. Buttons 15000 to 15002 pick a format, and each format has its own
 * choices, the last of which (15101, 15203, 15303) opens the controls to the user. Table entries
 * get a new dialog each, so they start from the defaults.
 */
#include "editor/dialogs/output_setting_dialog.h"

#include "tests/editor/dialogs/dialog_fixture.h"

namespace editor {
namespace {

using enum engine::OutputType;
using OutputDialogTest = DialogTest;

TEST_F(OutputDialogTest, EachChoiceGivesItsKindAndParameters) {
  const struct {
    int format, choice;
    engine::OutputType type;
    os::Size size;
    int bit_rate;
  } cases[] = {
      {15000, 15100, DvAvi, {320, 240}, 0},         {15000, 15101, Avi, {320, 240}, 0},
      {15001, 15200, VideoCd, {320, 240}, 1000000}, {15001, 15201, Mpeg1, {160, 120}, 400000},
      {15001, 15202, Mpeg1, {320, 240}, 1000000},   {15001, 15203, Mpeg1, {320, 240}, 1000000},
      {15002, 15300, Mpeg2, {720, 480}, 8000000},   {15002, 15301, Mpeg2, {720, 480}, 4000000},
      {15002, 15302, Mpeg2, {720, 480}, 6000000},   {15002, 15303, Mpeg2, {720, 480}, 6000000}};
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.choice);
    COutputSettingDlg dialog;
    const int result = Run(dialog, [&] {
      EXPECT_EQ(Checked(15000, 15002), 15001);
      EXPECT_EQ(Checked(15200, 15203), 15202);
      Press({expected.format, expected.choice});
      // Each row names a control, the format that shows it and the custom choice that enables it.
      // With choice 15202, control 1028 is visible but disabled; with 15203 it is enabled; under
      // another format it is hidden.
      for (const auto& [control, format, custom] : {std::tuple{1016, 15000, 15101},
                                                    {1019, 15000, 15101},
                                                    {1028, 15001, 15203},
                                                    {1031, 15002, 15303}}) {
        EXPECT_EQ(Control(control)->isVisible(), format == expected.format);
        EXPECT_EQ(Button(custom)->isVisible(), format == expected.format);
        EXPECT_EQ(Control(control)->isEnabled(), custom == expected.choice);
      }
      Screenshot("output" + std::to_string(expected.choice));
      Press({ui::IDOK});
    });
    const bool avi = expected.format == 15000;
    EXPECT_EQ(result, ui::IDOK);
    EXPECT_EQ(dialog.GetOutputType(), expected.type);
    EXPECT_EQ(dialog.GetFrameSize(), expected.size);
    EXPECT_EQ(dialog.GetVideoBitRate(), expected.bit_rate);
    // Durations count 10,000,000 to the second: 333333 is 30 frames per second, 333667 is 29.97.
    EXPECT_EQ(dialog.GetFrameDuration(), avi ? 333333 : 333667);
    EXPECT_EQ(dialog.GetFrameRateCode(), avi ? 0 : 4);
    EXPECT_EQ(dialog.GetAudioRate(), 44100);
    EXPECT_EQ(dialog.CreateSelectedCompressor(), "");
  }
}

TEST_F(OutputDialogTest, ARateOutOfRangeIsCorrectedAndTheDialogStaysOpen) {
  // Control 1018 is held between 12 and 60, and "nan" gives the lower limit. Control 1028 goes to
  // 0.4 from below and also when it is empty.
  const struct {
    int format, custom, control;
    const char *typed, *corrected;
  } cases[] = {{15000, 15101, 1018, "8", "12"},           {15000, 15101, 1018, "75", "60"},
               {15000, 15101, 1018, "nan", "12"},         {15001, 15203, 1028, "20", "14.999999"},
               {15001, 15203, 1028, "0.1", "0.4"},        {15001, 15203, 1028, "", "0.4"},
               {15002, 15303, 1032, "16.5", "14.999999"}, {15002, 15303, 1032, "-1", "14.999999"}};
  for (const auto& entry : cases) {
    COutputSettingDlg dialog;
    const int result = Run(dialog, [&] {
      Press({entry.format, entry.custom});
      Replace(entry.control, entry.typed);
      // The first Return only corrects the text and keeps the dialog open; the second accepts the
      // corrected value.
      Key(Qt::Key_Return);
      ASSERT_TRUE(dialog.isVisible());
      EXPECT_EQ(Control(entry.control)->currentText(), entry.corrected);
      Key(Qt::Key_Return);
    });
    EXPECT_EQ(result, ui::IDOK) << entry.typed;
  }
}

TEST_F(OutputDialogTest, CustomAviTakesTheControls) {
  COutputSettingDlg dialog;
  Run(dialog, [&] {
    Press({15000, 15101});
    Select(1016, "Motion JPEG");
    Select(1017, "640x480");
    Select(1018, "29.98");
    Select(1019, "8000");
    Press({ui::IDOK});
  });
  EXPECT_EQ(dialog.CreateSelectedCompressor(), "compressor:mjpeg");
  EXPECT_EQ(dialog.GetFrameSize(), (os::Size{640, 480}));
  // 10,000,000 / 29.98 = 333555.7, rounded to the nearest unit.
  EXPECT_EQ(dialog.GetFrameDuration(), 333556);
  EXPECT_EQ(dialog.GetAudioRate(), 8000);
}

TEST_F(OutputDialogTest, CustomMpegTakesTheControlsButAPresetOverridesThem) {
  for (const bool custom : {true, false}) {
    COutputSettingDlg dialog;
    Run(dialog, [&] {
      // A new dialog already stands on format 15001, so the custom choice is enough. It has to
      // come first, because the controls are disabled without it.
      Press({15203});
      Select(1027, "720x480");
      Replace(1028, "15");
      Select(1029, "224");
      // A preset pressed last wins over the values chosen before: 320 wide, 1,000,000 bits and
      // index 0 in place of 720, 15 × 1,000,000 and 6.
      Press({custom ? 15203 : 15202, ui::IDOK});
    });
    EXPECT_EQ(dialog.GetFrameSize().width, custom ? 720 : 320);
    EXPECT_EQ(dialog.GetVideoBitRate(), custom ? 15000000 : 1000000);
    EXPECT_EQ(dialog.GetAudioBitRateIndex(), custom ? 6 : 0);
  }
}

}  // namespace
}  // namespace editor
