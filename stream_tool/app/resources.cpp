/*
 * Holds the texts, draws the program's icon and converts dialog units to pixels for the layouts.
 */
#include "stream_tool/app/resources.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <utility>

namespace stream_tool {
namespace {

// The numbers have gaps, so entries are found by their number and not by their place. A Text
// missing here loads as an empty string.
constexpr std::pair<Text, const char*> kTexts[] = {
    {Text::AboutItem, "Muxora のﾊﾞｰｼﾞｮﾝ情報(&A)..."},
    {Text::OutOfMemory, "メモリが足りません"},
    {Text::NoInput, "MPEG Streamファイルが選択されていません"},
    {Text::CannotOpenInput, "MPEG StreamファイルがOpenできません"},
    {Text::NotAStream, "MPEG Streamファイルが異常です"},
    {Text::CannotCreateVideo, "Video StreamファイルがOpenできません"},
    {Text::CannotCreateAudio, "AUDIO StreamファイルがOpenできません"},
    {Text::CannotCreateSystem, "Mpeg(VideoCD)ファイルがOpenできません"},
    {Text::Start, "開始"},
    {Text::Stop, "中止"},
    {Text::Splitting, "ストリーム分離中"},
    {Text::Multiplexing, "ストリーム編成中"},
    {Text::TooManyFolders,
     "指定フォルダ内の素材データが9999個を超えました\n違うフォルダを指定してください"},
    {Text::UseInputFolder,
     "出力先が未指定です\n入力されたMPEGファイルと同じフォルダ内に\n出力しますが、よろしいですか"
     "？"},
    {Text::WarningCaption, "警告"},
    {Text::ErrorCaption, "エラー"},
    {Text::SpaceMayRunOut, "ディスクの残り容量が足りなくなるかもしれません\n処理を続けますか？"},
    {Text::SoundNotConverted, "AUDIO Streamを変換できません"},
    {Text::SoundNotMpeg, "AUDIO Streamを変換できません\nMPEG Audio以外の音声は変換できません"},
};

// The character cell of the dialog font, in pixels.
constexpr int kCellWidth = 7;
constexpr int kCellHeight = 14;

}  // namespace

QString LoadString(Text id) {
  for (const auto& [known, text] : kTexts) {
    if (known == id) return text;
  }
  return {};
}

QIcon ProgramIcon() {
  QSvgRenderer drawing(QStringLiteral(":/muxora/icon.svg"));
  QIcon icon;
  for (const int size : {16, 32, 48, 64, 128}) {
    QPixmap picture(size, size);
    // A new pixmap has undefined contents, so it is cleared before the drawing goes on top.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    drawing.render(&painter);
    // The painter has to let go of the picture before the icon takes a copy of it.
    painter.end();
    icon.addPixmap(picture);
  }
  return icon;
}

// Multiplies before dividing, as 7 / 4 alone would be 1. Fractions are dropped: {10, 20, 24, 15}
// becomes {17, 35, 42, 26}.
QRect FromDialogUnits(const QRect& units) {
  return {units.x() * kCellWidth / 4, units.y() * kCellHeight / 8, units.width() * kCellWidth / 4,
          units.height() * kCellHeight / 8};
}

}  // namespace stream_tool
