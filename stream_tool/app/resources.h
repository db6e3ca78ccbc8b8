#pragma once

#include <QIcon>
#include <QRect>
#include <QString>

// Muxora's texts, icon and control numbers.
namespace stream_tool {

enum class Text {
  AboutItem = 101,
  OutOfMemory = 102,
  NoInput = 103,
  CannotOpenInput = 104,
  NotAStream = 105,
  CannotCreateVideo = 107,
  CannotCreateAudio = 109,
  CannotCreateSystem = 111,
  Start = 112,
  Stop = 113,
  Splitting = 114,
  Multiplexing = 115,
  TooManyFolders = 117,
  UseInputFolder = 118,
  WarningCaption = 120,
  ErrorCaption = 121,
  SpaceMayRunOut = 122,
  SoundNotConverted = 123,
  SoundNotMpeg = 124,
};

// A control's object name is its number.
enum class Control {
  StartStop = 1000,
  Progress = 1001,
  ChooseInput = 1002,
  InputGroup = 1015,
  Type1 = 1022,
  Type2 = 1023,
  Status = 1024,
  ChooseOutput = 1025,
  OutputGroup = 1028,
  InputPath = 1037,
  OutputPath = 1038,
  VideoCdGroup = 1039,
};

// Empty for a number without a text.
QString LoadString(Text id);

QIcon ProgramIcon();

// Layouts are given in dialog units: quarters of a character's width and eighths of its height.
QRect FromDialogUnits(const QRect& units);

}  // namespace stream_tool
