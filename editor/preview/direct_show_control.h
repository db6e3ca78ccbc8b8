#pragma once

#include <QPointer>
#include <memory>
#include <optional>
#include <string>

#include "editor/protocol/drop_window.h"
#include "platform/media/playback/player.h"
#include "platform/os/packed_dib.h"

namespace editor {

// The event that says that the stop position was reached.
constexpr int EC_COMPLETE = 1;

// The unit of positions and lengths. Bytes are taken to be spread evenly over a file's length.
enum class TimeFormat { Byte, Frame, MediaTime };

// A window that plays one media file and lets the mouse through. An operation gives 0, kNotOpen, or
// the low 16 bits of a failure. A 32-bit output keeps the low bits of its value, and a 32-bit
// position is taken as unsigned.
class CDirectShowControl : public CWndOleDrop {
 public:
  static constexpr int kNotOpen = 2;

  explicit CDirectShowControl(QWidget* parent = nullptr);

  // Hidden and without a size, in the application's main window.
  void Create();
  using CWndOleDrop::Create;

  // The file is then paused at its start, at its own size, and the time format is frames.
  int Open(const std::string& path);
  int Close();

  // Of the file last opened.
  const std::string& GetPath() const { return path_; }

  // The window gets the message with the event's code as wParam.
  void SetNotifyTarget(QWidget* window, int message);

  int SetVideoSize(int width, int height);
  int GetVideoSize(os::Size& size) const;

  // The picture now shown, at the file's own size.
  int GetCurrentImage(os::PackedDib& image) const;

  // As media::Player::SetSeekLead, for the file that is open.
  int SetSeekLead(media::Time lead);

  // From media::kSilence to media::kFullVolume.
  int GetVolume(int& volume) const;
  int SetVolume(int volume);

  int Run() { return Start(false); }
  int RunLoop() { return Start(true); }
  int Pause();
  int Stop();

  int GetTimeFormat(TimeFormat& format) const;
  int SetTimeFormat(TimeFormat format);
  int SetTimeFormatByte() { return SetTimeFormat(TimeFormat::Byte); }
  int SetTimeFormatFrame() { return SetTimeFormat(TimeFormat::Frame); }
  int SetTimeFormatMediaTime() { return SetTimeFormat(TimeFormat::MediaTime); }

  // Without a format these use the current one. A stop of 0 leaves the stop position as it is.
  int GetDurationAs(std::optional<TimeFormat> format, int64_t& duration) const;
  int GetPositionAs(std::optional<TimeFormat> format, int64_t& position) const;
  int SetPositionsAs(std::optional<TimeFormat> format, int64_t current, int64_t stop);

  int GetDuration(int64_t& duration) const { return GetDurationAs({}, duration); }
  int GetDuration32(int32_t& duration) const;
  int GetPosition(int64_t& position) const { return GetPositionAs({}, position); }
  int GetPosition32(int32_t& position) const { return GetPosition32As(format_, position); }
  int GetPositionBytes(int32_t& bytes) const { return GetPosition32As(TimeFormat::Byte, bytes); }
  int GetPositionFrames(int32_t& frame) const { return GetPosition32As(TimeFormat::Frame, frame); }
  int GetPositionMs(int32_t& milliseconds) const;
  int SetPosition(int64_t position) { return SetPositionRange(position, 0); }
  int SetPosition32(int32_t position) { return SetPositionRange32(position, 0); }
  int SetPositionRange(int64_t current, int64_t stop) { return SetPositionsAs({}, current, stop); }
  int SetPositionRange32(int32_t current, int32_t stop);
  int FrameToBytes(int32_t frame, int32_t& bytes) const;

  // Kind 2 is MPEG-2, whose sound may be of a kind that is not played; kind 1 is MPEG-1.
  static bool IsKind2Source(const std::string& path, bool& audio_refused);
  static bool IsKind1Source(const std::string& path);

  LRESULT WindowProc(int message, WPARAM wparam, LPARAM lparam) override;

 protected:
  void OnPaint(QPainter& painter) override;

 private:
  int Start(bool loop);
  int GetPosition32As(TimeFormat format, int32_t& position) const;
  media::Time ToTime(TimeFormat format, int64_t value) const;
  int64_t FromTime(TimeFormat format, media::Time time) const;
  void OnGraphNotify();

  QPointer<QWidget> notify_window_;
  int notify_message_ = 0;
  std::string path_;
  int64_t file_size_ = 0;
  TimeFormat format_ = TimeFormat::Frame;
  bool loop_ = false;
  std::unique_ptr<media::Player> player_;
};

}  // namespace editor
