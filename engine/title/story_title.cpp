#include "engine/title/story_title.h"

#include <QImage>
#include <QPainter>

#include "engine/title/time_limit.h"
#include "engine/title/title_placement.h"
#include "engine/title/title_text_item.h"

namespace engine {

using media::Time;

CStoryTitle::CStoryTitle() = default;
CStoryTitle::~CStoryTitle() = default;

void CStoryTitle::SetText(const std::string& text) {
  text_ = text;
  renderer_.reset();
}

void CStoryTitle::SetAttributes(const TitleAttributes& attributes) {
  attributes_ = attributes;
  renderer_.reset();
}

void CStoryTitle::SetScale(double scale) {
  if (scale == scale_) return;
  scale_ = scale;
  renderer_.reset();
}

double CStoryTitle::ProgressAt(Time offset) const {
  if (offset <= lead_in_) return 0;
  if (offset >= length_ - lead_out_) return 1;
  return static_cast<double>(offset - lead_in_) /
         static_cast<double>(length_ - lead_out_ - lead_in_);
}

void CStoryTitle::Draw(QPainter& painter, os::Size area, double progress) {
  if (!renderer_) PrepareRenderer();
  os::Size drawn = text_size_;
  if (attributes_.shadow_on) {
    drawn.width += attributes_.shadow_x;
    drawn.height += attributes_.shadow_y;
  }
  os::Rect box = PlaceTitle(area, drawn, motion_, alignment_, progress);
  // A shadow that falls left or up makes the drawn size smaller, but must not cut into the text.
  box.right = std::max(box.right, box.left + text_size_.width);
  box.bottom = std::max(box.bottom, box.top + text_size_.height);
  renderer_->SetBounds(box, true);
  renderer_->Draw(painter);
}

void CStoryTitle::DrawOnFrame(media::Surface& frame, Time offset) {
  QImage image(frame.Row(0), frame.width(), frame.height(), frame.pitch(), QImage::Format_BGR888);
  QPainter painter(&image);
  SetScale(1.0 * frame.height() / kReferenceHeight);
  Draw(painter, frame.size(), ProgressAt(offset));
}

size_t CStoryTitle::GetPackedSize() const {
  constexpr size_t kReservedTail = 8;
  os::RecordWriter writer;
  Pack(writer);
  return writer.size() + kReservedTail;
}

void CStoryTitle::Pack(os::RecordWriter& writer) const {
  for (const Time time : {start_, length_, lead_in_, lead_out_}) writer.Write<int64_t>(time);
  writer.Write<int32_t>(motion_);
  writer.Write<uint32_t>(alignment_);
  writer.WriteText(text_);
  writer.Write<TitleAttributes>(attributes_);
}

bool CStoryTitle::Unpack(os::ByteView record) {
  os::RecordReader reader(record);
  for (Time* time : {&start_, &length_, &lead_in_, &lead_out_}) *time = reader.Read<int64_t>();
  motion_ = reader.Read<int32_t>();
  alignment_ = reader.Read<uint32_t>();
  SetText(reader.ReadText());
  SetAttributes(reader.Read<TitleAttributes>());
  return !reader.failed() && AreWithinLimit({start_, length_, lead_in_, lead_out_});
}

void CStoryTitle::PrepareRenderer() {
  renderer_ = std::make_unique<CTaggedTitleTextItem>();
  CTaggedTitleTextItem& item = *renderer_;
  LOGFONT font = attributes_.font;
  font.lfHeight = RoundCoordinate(font.lfHeight * scale_);
  item.Show();
  item.SetText(text_);
  item.SetFont(font);
  item.SetTextColor(attributes_.text_color);
  item.SetLayout(attributes_.layout);
  item.SetOptions(attributes_.options);

  const os::Size extent = item.MeasureText();
  item.SetBounds({0, 0, extent.width, extent.height}, true);
  item.Rescale(1);
  item.SetOffsetPass(attributes_.shadow_on != 0);
  item.SetShadowColor(attributes_.shadow_color);
  item.SetOffset(attributes_.shadow_x, attributes_.shadow_y);
  text_size_ = {item.GetRect().Width(), item.GetRect().Height()};
}

}  // namespace engine
