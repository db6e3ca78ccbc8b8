#pragma once

#include <memory>
#include <string>

#include "engine/title/title_attributes.h"
#include "platform/media/media_time.h"
#include "platform/media/surface.h"
#include "platform/os/record.h"

namespace engine {

// One timed caption of the title track. Any one thread at a time may draw it, once the application
// object exists; nothing else needs that object.
class CStoryTitle {
 public:
  // Font heights are given for a picture of this many lines.
  static constexpr int kReferenceHeight = 240;

  CStoryTitle();
  ~CStoryTitle();

  media::Time GetStart() const { return start_; }
  void SetStart(media::Time start) { start_ = start; }
  media::Time GetLength() const { return length_; }
  void SetLength(media::Time length) { length_ = length; }

  // How long the text rests before and after its motion.
  media::Time GetLeadIn() const { return lead_in_; }
  void SetLeadIn(media::Time lead_in) { lead_in_ = lead_in; }
  media::Time GetLeadOut() const { return lead_out_; }
  void SetLeadOut(media::Time lead_out) { lead_out_ = lead_out; }

  int32_t GetMotion() const { return motion_; }
  void SetMotion(int32_t motion) { motion_ = motion; }
  uint32_t GetAlign() const { return alignment_; }
  void SetAlign(uint32_t alignment) { alignment_ = alignment; }

  const std::string& GetText() const { return text_; }
  void SetText(const std::string& text);
  const TitleAttributes& GetAttributes() const { return attributes_; }
  void SetAttributes(const TitleAttributes& attributes);
  void SetScale(double scale);

  // How far the motion has come, from 0 to 1, at this offset from the title's start.
  double ProgressAt(media::Time offset) const;

  void Draw(media::Surface& frame, double progress);

  // Draws the title as it is at this offset from its start, scaled to the frame's height.
  void DrawOnFrame(media::Surface& frame, media::Time offset);

  // The size includes the reserved tail, which Pack leaves to the caller.
  size_t GetPackedSize() const;
  void Pack(os::RecordWriter& writer) const;

  // False for a record that is short, unterminated or holds impossible times.
  [[nodiscard]] bool Unpack(os::ByteView record);

 private:
  struct Renderer;

  void PrepareRenderer();

  media::Time start_ = 0;
  media::Time length_ = 0;
  media::Time lead_in_ = 0;
  media::Time lead_out_ = 0;
  int32_t motion_ = kMotionRollUp;
  uint32_t alignment_ = MakeAlignment(kAlignCentre, kAlignCentre);
  double scale_ = 1;
  std::string text_;
  TitleAttributes attributes_ = DefaultTitleAttributes();
  std::unique_ptr<Renderer> renderer_;  // Made by the first drawing after a change of looks.
};

}  // namespace engine
