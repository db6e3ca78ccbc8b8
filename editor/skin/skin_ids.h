/*
 * Gives names to the numbers by which pictures and layouts are looked up, and groups the pictures
 * that one button or scroll bar needs. The numbers must agree with the resources in the loaded
 * module, so a change here needs the same change there. Pictures and layouts are numbered apart:
 * 1001 is MainSmall as a picture and PreviewPanel as a layout.
 */
#pragma once

#include <cstdint>

// Every picture and layout that the editor's code asks the resource module for. The pictures of
// layout buttons are named by the layouts alone.
namespace editor {

enum class SkinBitmap : uint32_t {
  // Also the value of every picture left out of the two groups below, since their members are
  // value-initialised.
  None = 0,

  MainSmall = 1001,
  MainLarge = 1002,
  BackdropTile = 1003,
  StoryboardLarge = 1005,
  StoryboardCompact = 1007,

  PreviewPanel = 2001,
  TrimBackground = 2100,
  TrimThumb = 2101,
  TrimThumbPressed = 2103,
  TrimInMark = 2105,
  TrimInMarkPressed = 2107,
  TrimOutMark = 2109,
  TrimOutMarkPressed = 2111,
  TrimBand = 2112,
  VolumeEmpty = 2201,
  VolumeFull = 2202,

  PopupList = 4000,
  PopupListUp = 4001,
  PopupListDown = 4002,
  StillStepDialog = 6000,
  PictureTimeDialog = 7000,

  FileDialogButton = 9001,
  FileDialogButtonPressed = 9002,
  FileDialogClose = 9003,
  FileDialogClosePressed = 9004,
  FileDialogBody = 9101,     // The first of a frame's nine pieces.
  FileDialogCaption = 9201,  // Likewise.

  TimelineLarge = 10001,
  NavigatorLarge = 10003,
  PictureMark = 10004,
  SelectedCell = 10005,
  Cell = 10007,
  TransitionMark = 10008,
  NavigatorCompact = 10009,
  TimelineCompact = 10010,

  ProgressDialog = 11001,
  ProgressBar = 11002,
  MessageDialog = 12001,
  ToolTipOptionDialog = 13000,
  TransitionDialog = 14000,
  OutputAviDialog = 15000,
  OutputMpeg1Dialog = 15001,
  OutputMpeg2Dialog = 15002,
  TitleDialog = 17000,
  ClipDialog = 18000,
  NoThumbnail = 19000,
};

// The constructor takes plain numbers so that a group can use pictures without an enumerator, such
// as 5001. This is well defined because SkinBitmap has a fixed underlying type. The order is
// normal, pressed, hover, disabled.
struct ButtonBitmaps {
  constexpr ButtonBitmaps() = default;
  constexpr ButtonBitmaps(uint32_t normal, uint32_t pressed, uint32_t hover, uint32_t disabled = 0)
      : normal{normal}, pressed{pressed}, hover{hover}, disabled{disabled} {}

  SkinBitmap normal{}, pressed{}, hover{}, disabled{};
};

// With three numbers, as here, the disabled picture stays None.
constexpr ButtonBitmaps kResetMarksBitmaps{5001, 5002, 5003};
constexpr ButtonBitmaps kApplyMarksBitmaps{5005, 5006, 5007};
constexpr ButtonBitmaps kMarkModeBitmaps{5009, 5010, 5011};
constexpr ButtonBitmaps kMarkInBitmaps{5013, 5014, 5015};
constexpr ButtonBitmaps kMarkOutBitmaps{5017, 5018, 5019};
constexpr ButtonBitmaps kNewTitleBitmaps{5021, 5022, 5023};
constexpr ButtonBitmaps kScrollLeftBitmaps{8001, 8002, 8003};
constexpr ButtonBitmaps kScrollRightBitmaps{8005, 8006, 8007};
constexpr ButtonBitmaps kDeleteItemBitmaps{8009, 8010, 8011};
constexpr ButtonBitmaps kTimelineViewBitmaps{8012, 8013, 8014, 8015};
constexpr ButtonBitmaps kStoryboardViewBitmaps{8016, 8017, 8018, 8019};
constexpr ButtonBitmaps kZoomInBitmaps{16001, 16002, 16003, 16004};
constexpr ButtonBitmaps kZoomOutBitmaps{16005, 16006, 16007, 16008};

struct ScrollBarBitmaps {
  constexpr ScrollBarBitmaps() = default;
  constexpr ScrollBarBitmaps(uint32_t track, uint32_t thumb, uint32_t arrow1, uint32_t arrow2,
                             uint32_t pressed_thumb)
      : track{track}, thumb{thumb}, arrow1{arrow1}, arrow2{arrow2}, pressed_thumb{pressed_thumb} {}

  // The pressed thumb comes last, after the arrows, whatever its number.
  SkinBitmap track{}, thumb{}, arrow1{}, arrow2{}, pressed_thumb{};
};

constexpr ScrollBarBitmaps kListScrollBarBitmaps{3000, 3001, 3002, 3003, 3004};
// The numbers do not ascend: 3013 and 3014 are the arrows and 3012 is the pressed thumb.
constexpr ScrollBarBitmaps kTimelineScrollBarBitmaps{3010, 3011, 3013, 3014, 3012};
// The two zeros are the arrows, None for both.
constexpr ScrollBarBitmaps kValueSliderBitmaps{18100, 18101, 0, 0, 18102};

// Layouts and pictures do not pair off one to one: MessageOk and MessageYesNo stand beside a
// single MessageDialog picture.
enum class SkinLayout : uint32_t {
  PreviewPanel = 1001,
  PictureTimeDialog = 1003,
  ProgressDialog = 1004,
  MessageOk = 1005,
  MessageYesNo = 1006,
  ToolTipOptionDialog = 1007,
  TransitionDialog = 1008,
  OutputDialog = 1009,
  TitleDialog = 1011,
  ClipDialog = 1012,
  MainLarge = 1101,
  MainSmall = 1102,
};

}  // namespace editor
