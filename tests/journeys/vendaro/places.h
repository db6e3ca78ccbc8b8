/*
 * Gives the journeys fixed points to click, drag and capture, and the captions by which they
 * recognise the dialogs. Single controls are constants, while whatever repeats at an even
 * distance, such as rows, cells and seconds, is worked out from an index or a time counted from 0.
 * Nothing checks that an index is still on the screen.
 */
#pragma once

#include "tests/support/desktop/desktop.h"

// Where things lie in the editor on a screen of 1024 by 768, and in its dialogs.
namespace test {

using Point = Desktop::Point;

struct Area {
  int left, top, right, bottom;
};

constexpr Point kArrangeAlbumsTab{428, 14}, kTapeTab{598, 14};
constexpr Point kHelpButton{906, 14};
constexpr Point kToolTipsButton{936, 14}, kMinimiseButton{974, 14}, kQuitButton{1004, 14};
constexpr Point kVideoTab{66, 50}, kPicturesTab{114, 50}, kEffectsTab{163, 50};
constexpr Point ListRow(int row) { return {86, 136 + 63 * row}; }

constexpr Point kOpenButton{378, 358}, kSaveButton{378, 392};
constexpr Point kPreviewButton{647, 358}, kOutputButton{647, 392}, kPlayButton{513, 322};
constexpr Area kPreviewPicture{333, 67, 693, 307}, kPreviewTitle{349, 314, 436, 327};

// On the slider of a clip of ten seconds.
constexpr Point OutMarkAt(int seconds) { return {356 + 32 * seconds, 44}; }
// One second is 32 dots wide, as for the out mark, but the thumb's point lies 4 dots further left:
// ThumbAt(10) is {672, 58}.
constexpr Point ThumbAt(int seconds) { return {352 + 32 * seconds, 58}; }

constexpr Point kInSeconds{912, 73}, kOutSeconds{912, 97}, kApplyButton{930, 167};
constexpr Point kMarkOutButton{888, 302}, kNewTitleButton{888, 371};

constexpr Point kViewButton{55, 715};
// Cells are 108 dots apart, so Cell(1) is {296, 685}. The two marks below keep the same step and
// lie 51 dots higher, 44 to the left and 42 to the right of the cell's point.
constexpr Point Cell(int clip) { return {188 + 108 * clip, 685}; }
constexpr Point PictureMark(int clip) { return {144 + 108 * clip, 634}; }
constexpr Point EffectMark(int clip) { return {230 + 108 * clip, 634}; }

// The timeline has 5 dots to a second, so RulerAt(10) is {239, 625}.
constexpr Point RulerAt(int seconds) { return {189 + 5 * seconds, 625}; }
constexpr Point SoundTrackAt(int seconds) { return {189 + 5 * seconds, 700}; }

constexpr char kOpenDialog[] = "ファイルを開く";
constexpr char kSaveDialog[] = "名前を付けて保存";
constexpr char kProgressDialog[] = "ムービーの作成";
constexpr Point kStopButton{116, 176};

constexpr char kOutputDialog[] = "ムービーの出力";
constexpr Point kAviTab{88, 63}, kMpeg1Tab{220, 63}, kMpeg2Tab{352, 63};
constexpr Point OutputChoice(int row) { return {100, 102 + 28 * row}; }

}  // namespace test
