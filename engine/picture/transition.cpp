#include "engine/picture/transition.h"

#include <array>

namespace engine {
namespace {

using media::TransformKind;

constexpr uint32_t kKindMask = 0xFFFF;
constexpr int kStyleShift = 16;
constexpr uint32_t kStyleMask = 0xFFF;
constexpr uint32_t kReversedBit = 0x80000000;

// The values are listed by style number; a style without one takes the first.
struct StyleProperty {
  TransformKind kind;
  const char* name;
  std::array<const char*, 6> values;
};

constexpr StyleProperty kStyleProperties[] = {
    {TransformKind::Mosaic, "MaxSquare", {"50"}},
    {TransformKind::GradientWipe, "WipeStyle", {"0", "1"}},
    {TransformKind::Iris, "irisStyle", {"DIAMOND", "CIRCLE", "CROSS", "PLUS", "SQUARE", "STAR"}},
    {TransformKind::RadialWipe, "wipeStyle", {"CLOCK", "WEDGE", "RADIAL"}},
    {TransformKind::Slide, "slideStyle", {"HIDE", "PUSH", "SWAP"}},
    {TransformKind::Stretch, "stretchStyle", {"HIDE", "PUSH"}},
};

}  // namespace

std::unique_ptr<CDxTransition> CDxTransition::CreateTransition(uint32_t effect_code) {
  const auto kind = static_cast<TransformKind>(effect_code & kKindMask);
  auto transform = media::Transform::Create(kind);
  if (!transform) return nullptr;

  const uint32_t style = effect_code >> kStyleShift & kStyleMask;
  for (const auto& [styled_kind, name, values] : kStyleProperties) {
    if (styled_kind != kind) continue;
    transform->SetProperty(name, values[style < values.size() && values[style] ? style : 0]);
  }
  const bool has_direction = kind != TransformKind::Fade && kind != TransformKind::Mosaic;
  return std::make_unique<CDxTransition>(std::move(transform),
                                         has_direction && (effect_code & kReversedBit) != 0);
}

CDxTransition::CDxTransition(std::unique_ptr<media::Transform> transform, bool reversed)
    : transform_(std::move(transform)), reversed_(reversed) {}

HRESULT CDxTransition::Setup(const media::Surface& outgoing, const media::Surface& incoming,
                             media::Surface& output) {
  const bool usable = outgoing.size() == output.size() && incoming.size() == output.size();
  first_ = reversed_ ? &incoming : &outgoing;
  second_ = reversed_ ? &outgoing : &incoming;
  output_ = usable ? &output : nullptr;
  return usable ? S_OK : E_INVALIDARG;
}

HRESULT CDxTransition::Execute(double progress) {
  if (!output_) return E_FAIL;
  return transform_->Execute(*first_, *second_,
                             static_cast<float>(reversed_ ? 1 - progress : progress), *output_);
}

}  // namespace engine
