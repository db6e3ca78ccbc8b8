/*
 * Plays one media file in a window through a media::Player and reports results as small integer
 * codes. The player's callbacks only post messages to the window, and WindowProc then repaints or
 * handles the completion, so neither is done inside a callback. Positions go through ToTime and
 * FromTime, which convert between the caller's unit and media time with the player's duration and
 * frame period and the file size stored by Open. Both use player_ without a check, so the methods
 * that call them return kNotOpen first when it is null.
 */
#include "editor/preview/direct_show_control.h"

#include <QPainter>
#include <cmath>

#include "editor/preview/frame_image.h"
#include "editor/protocol/messages.h"
#include "editor/skin/bitmap_painter.h"
#include "engine/media/media_stream_reader.h"
#include "engine/picture/surface.h"
#include "platform/os/file.h"
#include "platform/ui/application.h"

namespace editor {
namespace {

using media::Time;

constexpr int kNewPictureMessage = WM_GRAPH_NOTIFY + 1;

// Only the low 16 bits survive: a result of 0x80070057 becomes 0x57, or 87.
constexpr int CodeOf(HRESULT result) { return result & 0xFFFF; }

// Maps a value on a scale of length from to one of length to, rounded to the nearest whole: 250 of
// 1000 becomes 150 of 600. The product is formed in long double because two large 64-bit factors
// could overflow. A from of 0 gives 0 instead of a division by zero.
int64_t Rescale(int64_t value, int64_t from, int64_t to) {
  return from > 0 ? std::llround(static_cast<long double>(value) * to / from) : 0;
}

}  // namespace

CDirectShowControl::CDirectShowControl(QWidget* parent) : CWndOleDrop(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  // Qt does not clear the background with this attribute, so OnPaint has to cover the whole of
  // rect() itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void CDirectShowControl::Create() {
  setParent(ui::MainWindow());
  Create({}, 0, false);
}

int CDirectShowControl::Open(const std::string& path) {
  loop_ = false;
  bool audio_refused = false;
  // Called for its second result alone: the player is asked for sound unless the source's audio is
  // refused.
  IsKind2Source(path, audio_refused);
  const HRESULT result =
      media::Player::Open(path, !audio_refused,
                          {.on_picture = [this] { ui::PostMessage(this, kNewPictureMessage); },
                           .on_complete = [this] { ui::PostMessage(this, WM_GRAPH_NOTIFY); }},
                          player_);
  // Done before the result is checked, so the window is also redrawn when opening fails.
  update();
  if (Failed(result)) return CodeOf(result);

  // The path, file size and format change only after a success; a failed Open leaves the earlier
  // values.
  path_ = path;
  // A status that cannot be read counts as size 0, and byte positions then come out as 0.
  file_size_ = os::GetFileStatus(path).value_or(os::FileStatus{}).size;
  format_ = TimeFormat::Frame;
  return SetVideoSize(player_->picture_size().width, player_->picture_size().height);
}

// The path and the notify target outlive the player. Closing twice gives kNotOpen the second time.
int CDirectShowControl::Close() {
  if (!player_) return kNotOpen;
  player_.reset();
  update();
  return 0;
}

void CDirectShowControl::SetNotifyTarget(QWidget* window, int message) {
  notify_window_ = window;
  notify_message_ = message;
}

int CDirectShowControl::SetVideoSize(int width, int height) {
  if (!player_) return kNotOpen;
  resize(width, height);
  return 0;
}

int CDirectShowControl::GetVideoSize(os::Size& size) const {
  if (!player_) return kNotOpen;
  size = player_->picture_size();
  return 0;
}

// The output is emptied before any check, so a failure leaves no old picture in it.
int CDirectShowControl::GetCurrentImage(os::PackedDib& image) const {
  image = {};
  if (!player_) return kNotOpen;
  const auto picture = player_->picture();
  if (!picture) return CodeOf(E_FAIL);
  image = os::PackedDib(picture->width(), picture->height());
  engine::CopySurfaceToDib(*picture, picture->size(), image.row_size(), image.bits().data());
  return 0;
}

int CDirectShowControl::SetSeekLead(Time lead) {
  if (!player_) return kNotOpen;
  player_->SetSeekLead(lead);
  return 0;
}

int CDirectShowControl::GetVolume(int& volume) const {
  if (!player_) return kNotOpen;
  volume = player_->volume();
  return 0;
}

int CDirectShowControl::SetVolume(int volume) {
  if (!player_) return kNotOpen;
  // A level outside the range is refused, not clamped, and the volume stays as it was.
  if (volume < media::kSilence || volume > media::kFullVolume) return CodeOf(E_INVALIDARG);
  player_->SetVolume(volume);
  return 0;
}

// loop_ holds until the next Start or Open; Pause and Stop leave it alone.
int CDirectShowControl::Start(bool loop) {
  if (!player_) return kNotOpen;
  loop_ = loop;
  player_->Run();
  return 0;
}

int CDirectShowControl::Pause() {
  if (!player_) return kNotOpen;
  player_->Pause();
  return 0;
}

int CDirectShowControl::Stop() {
  if (!player_) return kNotOpen;
  player_->Stop();
  return 0;
}

int CDirectShowControl::GetTimeFormat(TimeFormat& format) const {
  if (!player_) return kNotOpen;
  format = format_;
  return 0;
}

int CDirectShowControl::SetTimeFormat(TimeFormat format) {
  if (!player_) return kNotOpen;
  format_ = format;
  return 0;
}

int CDirectShowControl::GetDurationAs(std::optional<TimeFormat> format, int64_t& duration) const {
  if (!player_) return kNotOpen;
  duration = FromTime(format.value_or(format_), player_->duration());
  return 0;
}

int CDirectShowControl::GetPositionAs(std::optional<TimeFormat> format, int64_t& position) const {
  if (!player_) return kNotOpen;
  position = FromTime(format.value_or(format_), player_->position());
  return 0;
}

// Both values are read in the same unit. As 0 means no change, a stop at the very start cannot be
// set here.
int CDirectShowControl::SetPositionsAs(std::optional<TimeFormat> format, int64_t current,
                                       int64_t stop) {
  if (!player_) return kNotOpen;
  if (stop != 0) player_->SetStopPosition(ToTime(format.value_or(format_), stop));
  player_->Seek(ToTime(format.value_or(format_), current));
  return 0;
}

int CDirectShowControl::GetDuration32(int32_t& duration) const {
  if (!player_) return kNotOpen;
  duration = static_cast<int32_t>(FromTime(format_, player_->duration()));
  return 0;
}

int CDirectShowControl::GetPosition32As(TimeFormat format, int32_t& position) const {
  if (!player_) return kNotOpen;
  position = static_cast<int32_t>(FromTime(format, player_->position()));
  return 0;
}

int CDirectShowControl::GetPositionMs(int32_t& milliseconds) const {
  if (!player_) return kNotOpen;
  milliseconds = static_cast<int32_t>(player_->position() / media::kMillisecond);
  return 0;
}

// Going through uint32_t prevents sign extension: -1 is passed on as 4294967295, so positions past
// the signed range still work.
int CDirectShowControl::SetPositionRange32(int32_t current, int32_t stop) {
  return SetPositionRange(static_cast<uint32_t>(current), static_cast<uint32_t>(stop));
}

// Converts by way of media time, so the result is a proportion and not a real frame offset: in a
// file of 1,000,000 bytes that lasts 100 frames, frame 25 gives about 250,000.
int CDirectShowControl::FrameToBytes(int32_t frame, int32_t& bytes) const {
  if (!player_) return kNotOpen;
  const Time time = ToTime(TimeFormat::Frame, static_cast<uint32_t>(frame));
  bytes = static_cast<int32_t>(FromTime(TimeFormat::Byte, time));
  return 0;
}

bool CDirectShowControl::IsKind2Source(const std::string& path, bool& audio_refused) {
  audio_refused = false;
  return engine::CMediaStreamReader::IsKind2Source(path, audio_refused);
}

bool CDirectShowControl::IsKind1Source(const std::string& path) {
  return engine::CMediaStreamReader::IsKind1Source(path);
}

// Needs an open player. What is left after the two tests is the byte format.
Time CDirectShowControl::ToTime(TimeFormat format, int64_t value) const {
  if (format == TimeFormat::MediaTime) return value;
  if (format == TimeFormat::Frame) return media::FrameToTime(value, player_->frame_period());
  return Rescale(value, file_size_, player_->duration());
}

// Needs an open player. Frames are cut, not rounded, so a time anywhere within a frame gives that
// frame: with a period of 400, times 400 to 799 are frame 1. Bytes are rounded to the nearest.
int64_t CDirectShowControl::FromTime(TimeFormat format, Time time) const {
  if (format == TimeFormat::MediaTime) return time;
  if (format == TimeFormat::Frame) return time / player_->frame_period();
  return Rescale(time, player_->duration(), file_size_);
}

LRESULT CDirectShowControl::WindowProc(int message, WPARAM, LPARAM) {
  if (message == kNewPictureMessage) update();
  if (message == WM_GRAPH_NOTIFY) OnGraphNotify();
  return 0;
}

void CDirectShowControl::OnGraphNotify() {
  // The message was posted, so the player may have been closed before it arrives.
  if (!player_ || !player_->TakeCompletion()) return;
  if (loop_) {
    // The rewind passes a stop of 0, which keeps the stop position, so each pass ends at the same
    // place. The target below is told at the end of each pass too.
    SetPosition32(0);
    RunLoop();
  }
  ui::SendMessage(notify_window_, notify_message_, EC_COMPLETE);
}

void CDirectShowControl::OnPaint(QPainter& painter) {
  painter.fillRect(rect(), Qt::black);
  if (!player_) return;
  if (const auto picture = player_->picture()) {
    painter.drawImage(rect(), ImageToFill(*this, *picture));
  } else if (player_->picture_size() == os::Size{}) {
    // A picture size of zero gets a centred sign. A file that has a size but no picture at the
    // moment stays black.
    QRect sign({}, CImageBitmapPainter::GetBitmapSize(SkinBitmap::NoThumbnail));
    sign.moveCenter(rect().center());
    CImageBitmapPainter::Draw(painter, SkinBitmap::NoThumbnail, sign);
  }
}

}  // namespace editor
