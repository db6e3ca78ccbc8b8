/*
 * Turns a packed effect code into a configured media transform and runs it on a pair of pictures.
 * CreateTransition splits the code and calls the Create method for its kind, which builds the
 * transform and, for some kinds, sets a property on it. Setup must then succeed before Execute can
 * draw. Direction is handled by those two together: one swaps the pictures and the other mirrors
 * the progress.
 */
#include "engine/picture/transition.h"

#include <initializer_list>

namespace engine {
namespace {

using media::TransformKind;

constexpr uint32_t kKindMask = 0xFFFF;
constexpr int kStyleShift = 16;
constexpr uint32_t kStyleMask = 0xFFF;
// Bits 28 to 30 belong to no field and are ignored.
constexpr uint32_t kReversedBit = 0x80000000;

// The words are listed by style number; a style without one takes the first.
const char* WordOf(uint32_t style, std::initializer_list<const char*> words) {
  // The list must hold at least one word, because index 0 is the fallback: style 7 of six words
  // gives the first.
  return words.begin()[style < words.size() ? style : 0];
}

}  // namespace

std::unique_ptr<CDxTransition> CDxTransition::CreateTransition(uint32_t effect_code) {
  const auto kind = static_cast<TransformKind>(effect_code & kKindMask);
  // The shift binds tighter than the mask: a code of 0x80030000 plus a kind becomes 0x8003, and
  // the mask leaves style 3.
  const uint32_t style = effect_code >> kStyleShift & kStyleMask;
  auto made = std::make_unique<CDxTransition>();
  // clang-format off
  switch (kind) {
    case TransformKind::Fade:         made->CreateFade(); break;
    case TransformKind::Mosaic:       made->CreateMosaic(); break;
    case TransformKind::GradientWipe: made->CreateGradientWipe(style); break;
    case TransformKind::Barn:         made->CreateBarn(); break;
    case TransformKind::Blinds:       made->CreateBlinds(); break;
    case TransformKind::Inset:        made->CreateInset(); break;
    case TransformKind::Iris:         made->CreateIris(style); break;
    case TransformKind::RadialWipe:   made->CreateRadialWipe(style); break;
    case TransformKind::Slide:        made->CreateSlide(style); break;
    case TransformKind::Spiral:       made->CreateSpiral(); break;
    case TransformKind::Stretch:      made->CreateStretch(style); break;
    case TransformKind::Wheel:        made->CreateWheel(); break;
    case TransformKind::Zigzag:       made->CreateZigzag(); break;
    default:                          return nullptr;
  }
  // clang-format on
  const bool has_direction = kind != TransformKind::Fade && kind != TransformKind::Mosaic;
  // Fade and mosaic drop the direction bit, so their pictures keep their order.
  made->reversed_ = has_direction && (effect_code & kReversedBit) != 0;
  return made;
}

void CDxTransition::CreateMosaic() { Create(TransformKind::Mosaic).SetProperty("MaxSquare", "50"); }

void CDxTransition::CreateGradientWipe(uint32_t style) {
  Create(TransformKind::GradientWipe).SetProperty("WipeStyle", WordOf(style, {"0", "1"}));
}

void CDxTransition::CreateIris(uint32_t style) {
  const char* word = WordOf(style, {"DIAMOND", "CIRCLE", "CROSS", "PLUS", "SQUARE", "STAR"});
  Create(TransformKind::Iris).SetProperty("irisStyle", word);
}

void CDxTransition::CreateRadialWipe(uint32_t style) {
  const char* word = WordOf(style, {"CLOCK", "WEDGE", "RADIAL"});
  Create(TransformKind::RadialWipe).SetProperty("wipeStyle", word);
}

void CDxTransition::CreateSlide(uint32_t style) {
  Create(TransformKind::Slide).SetProperty("slideStyle", WordOf(style, {"HIDE", "PUSH", "SWAP"}));
}

void CDxTransition::CreateStretch(uint32_t style) {
  Create(TransformKind::Stretch).SetProperty("stretchStyle", WordOf(style, {"HIDE", "PUSH"}));
}

// Returns a reference so that the caller can set a property in the same expression. The transform
// held before is destroyed by the assignment.
media::Transform& CDxTransition::Create(TransformKind kind) {
  transform_ = media::Transform::Create(kind);
  return *transform_;
}

HRESULT CDxTransition::Setup(const media::Surface& outgoing, const media::Surface& incoming,
                             media::Surface& output) {
  const bool usable = outgoing.size() == output.size() && incoming.size() == output.size();
  // A reversed effect is the same transform played backwards, so its first picture has to be the
  // incoming one.
  first_ = reversed_ ? &incoming : &outgoing;
  second_ = reversed_ ? &outgoing : &incoming;
  // A mismatch also clears an output left by an earlier Setup, so that Execute fails instead of
  // drawing on it.
  output_ = usable ? &output : nullptr;
  return usable ? S_OK : E_INVALIDARG;
}

HRESULT CDxTransition::Execute(double progress) {
  if (!transform_ || !output_) return E_FAIL;
  // Reversed, a progress of 0.25 reaches the transform as 0.75, with the outgoing picture as its
  // second. At progress 0 it gets 1, which is wholly that picture.
  return transform_->Execute(*first_, *second_,
                             static_cast<float>(reversed_ ? 1 - progress : progress), *output_);
}

}  // namespace engine
