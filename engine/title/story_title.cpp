/*
 * Keeps a title's times, text and looks, draws it onto frames and stores it as a record. Drawing
 * works through a prepared renderer, which holds the measured text item and its layer. A change of
 * text, attributes or scale drops it and the next drawing builds it again, while times, motion and
 * alignment are read afresh for each drawing.
 */
#include "engine/title/story_title.h"

#include "engine/title/time_limit.h"
#include "engine/title/title_layer.h"
#include "engine/title/title_placement.h"
#include "engine/title/title_text_item.h"

namespace engine {

using media::Time;

struct CStoryTitle::Renderer {
  CTaggedTitleTextItem item;
  os::Size drawn;  // With the shadow's offsets.
  TitleLayer layer;
};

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
  // Drawing on a frame sets the scale each time, so this test is what lets frames of one height
  // share a renderer.
  if (scale == scale_) return;
  scale_ = scale;
  renderer_.reset();
}

double CStoryTitle::ProgressAt(Time offset) const {
  if (offset <= lead_in_) return 0;
  if (offset >= length_ - lead_out_) return 1;
  // Past both tests the offset lies strictly between the two rests, so the divisor is above zero.
  // With length 100, lead-in 10 and lead-out 20, offset 45 gives 35 / 70, or 0.5.
  return static_cast<double>(offset - lead_in_) /
         static_cast<double>(length_ - lead_out_ - lead_in_);
}

void CStoryTitle::Draw(media::Surface& frame, double progress) {
  if (!renderer_) PrepareRenderer();
  const os::Rect place = PlaceTitle(frame.size(), renderer_->drawn, motion_, alignment_, progress);
  renderer_->layer.LayOver(frame, {place.left, place.top},
                           [this](QPainter& painter) { renderer_->item.Draw(painter); });
}

void CStoryTitle::DrawOnFrame(media::Surface& frame, Time offset) {
  // A frame of 480 lines gives scale 2. The 1.0 keeps the division from being done in whole
  // numbers.
  SetScale(1.0 * frame.height() / kReferenceHeight);
  Draw(frame, ProgressAt(offset));
}

size_t CStoryTitle::GetPackedSize() const {
  constexpr size_t kReservedTail = 8;
  os::RecordWriter writer;
  // Packing into a scratch writer keeps the size in step with whatever Pack writes.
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
  // The fields must be read in the order in which Pack writes them. Failure is tested once at the
  // end, so a refused record may already have changed this title.
  for (Time* time : {&start_, &length_, &lead_in_, &lead_out_}) *time = reader.Read<int64_t>();
  motion_ = reader.Read<int32_t>();
  alignment_ = reader.Read<uint32_t>();
  SetText(reader.ReadText());
  SetAttributes(reader.Read<TitleAttributes>());
  return !reader.failed() && AreWithinLimit({start_, length_, lead_in_, lead_out_});
}

void CStoryTitle::PrepareRenderer() {
  renderer_ = std::make_unique<Renderer>();
  CTaggedTitleTextItem& item = renderer_->item;
  LOGFONT font = attributes_.font;
  // Only this copy is scaled; the stored attributes keep the height for the reference picture.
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

  const os::Size text = {item.GetRect().Width(), item.GetRect().Height()};
  // A reference into the renderer, so the shadow's offsets added below reach the size that Draw
  // places by. With text 100 wide and a shadow at -5, that size is 95 while the item's bounds stay
  // 100.
  os::Size& drawn = renderer_->drawn = text;
  if (attributes_.shadow_on) {
    drawn.width += attributes_.shadow_x;
    drawn.height += attributes_.shadow_y;
  }
  // A shadow that falls left or up makes the drawn size smaller, but must not cut into the text.
  item.SetBounds({0, 0, std::max(drawn.width, text.width), std::max(drawn.height, text.height)},
                 true);
}

}  // namespace engine
