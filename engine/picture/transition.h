#pragma once

#include <cstdint>
#include <memory>

#include "platform/media/transform/transform.h"

namespace engine {

// Composes the outgoing and the incoming picture of a transition.
class CDxTransition {
 public:
  // An effect code has the kind in bits 0 to 15, the style in bits 16 to 27, and bit 31 set when
  // the motion runs the other way. Null for code 0 and for an unknown kind: the clips then cut.
  static std::unique_ptr<CDxTransition> CreateTransition(uint32_t effect_code);

  // Each replaces the transform that was held. A style number that the kind lacks counts as 0.
  void CreateFade() { Create(media::TransformKind::Fade); }
  void CreateMosaic();
  void CreateGradientWipe(uint32_t style);
  void CreateBarn() { Create(media::TransformKind::Barn); }
  void CreateBlinds() { Create(media::TransformKind::Blinds); }
  void CreateInset() { Create(media::TransformKind::Inset); }
  void CreateIris(uint32_t style);
  void CreateRadialWipe(uint32_t style);
  void CreateSlide(uint32_t style);
  void CreateSpiral() { Create(media::TransformKind::Spiral); }
  void CreateStretch(uint32_t style);
  void CreateWheel() { Create(media::TransformKind::Wheel); }
  void CreateZigzag() { Create(media::TransformKind::Zigzag); }

  // The surfaces are borrowed for the calls of Execute that follow. They are of one size.
  HRESULT Setup(const media::Surface& outgoing, const media::Surface& incoming,
                media::Surface& output);

  // Progress 0 gives exactly the outgoing picture and 1 the incoming one, reversed or not.
  HRESULT Execute(double progress);

 private:
  media::Transform& Create(media::TransformKind kind);

  std::unique_ptr<media::Transform> transform_;
  bool reversed_ = false;
  const media::Surface* first_ = nullptr;
  const media::Surface* second_ = nullptr;
  media::Surface* output_ = nullptr;
};

}  // namespace engine
