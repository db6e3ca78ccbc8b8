#include "platform/media/transform/transform.h"

#include <algorithm>
#include <charconv>
#include <functional>

#include "platform/media/transform/dissolves.h"
#include "platform/media/transform/shapes.h"
#include "platform/media/transform/slides.h"

namespace media {
namespace {

template <Region (*shape)(os::Size, double)>
void DrawShape(const Pictures& pictures, double progress) {
  DrawRegion(pictures, shape(pictures.output.size(), progress));
}

void DrawFineMosaic(const Pictures& pictures, double progress) {
  constexpr int kDefaultLargestSquare = 16;
  DrawMosaic(pictures, progress, kDefaultLargestSquare);
}

struct Style {
  TransformKind kind;
  void (*draw)(const Pictures& pictures, double progress);
  std::string_view property = {};
  std::string_view value = {};
};

// A kind starts out with the first of its styles.
using enum TransformKind;
constexpr Style kStyles[] = {
    {Fade, DrawFade},
    {Mosaic, DrawFineMosaic},
    {GradientWipe, DrawWipeRight, "WipeStyle", "0"},
    {GradientWipe, DrawWipeDown, "WipeStyle", "1"},
    {Barn, DrawShape<BarnRegion>},
    {Blinds, DrawShape<BlindsRegion>},
    {Inset, DrawShape<InsetRegion>},
    {Iris, DrawShape<DiamondRegion>, "irisStyle", "DIAMOND"},
    {Iris, DrawShape<CircleRegion>, "irisStyle", "CIRCLE"},
    {Iris, DrawShape<CrossRegion>, "irisStyle", "CROSS"},
    {Iris, DrawShape<PlusRegion>, "irisStyle", "PLUS"},
    {Iris, DrawShape<SquareRegion>, "irisStyle", "SQUARE"},
    {Iris, DrawShape<StarRegion>, "irisStyle", "STAR"},
    {RadialWipe, DrawShape<ClockRegion>, "wipeStyle", "CLOCK"},
    {RadialWipe, DrawShape<WedgeRegion>, "wipeStyle", "WEDGE"},
    {RadialWipe, DrawShape<SwingRegion>, "wipeStyle", "RADIAL"},
    {Slide, DrawSlideAway, "slideStyle", "HIDE"},
    {Slide, DrawSlidePush, "slideStyle", "PUSH"},
    {Slide, DrawSlideSwap, "slideStyle", "SWAP"},
    {Spiral, DrawShape<SpiralRegion>},
    {Stretch, DrawStretchOver, "stretchStyle", "HIDE"},
    {Stretch, DrawStretchPush, "stretchStyle", "PUSH"},
    {Wheel, DrawShape<WheelRegion>},
    {Zigzag, DrawShape<ZigzagRegion>},
};

class StyledTransform final : public Transform {
 public:
  explicit StyledTransform(const Style& style) : kind_(style.kind), draw_(style.draw) {}

  HRESULT SetProperty(std::string_view name, std::string_view value) override {
    if (kind_ == Mosaic && name == "MaxSquare") return SetLargestSquare(value);
    for (const Style& style : kStyles) {
      if (style.kind == kind_ && !name.empty() && style.property == name && style.value == value) {
        draw_ = style.draw;
        return S_OK;
      }
    }
    return E_INVALIDARG;
  }

  HRESULT Execute(const Surface& first, const Surface& second, float progress,
                  Surface& output) override {
    if (first.size() != output.size() || second.size() != output.size() || &first == &output ||
        &second == &output) {
      return E_INVALIDARG;
    }
    const Pictures pictures{first, second, output};
    if (progress > 0 && progress < 1) {
      draw_(pictures, progress);
    } else {
      DrawFade(pictures, progress >= 1 ? 1 : 0);
    }
    return S_OK;
  }

 private:
  HRESULT SetLargestSquare(std::string_view value) {
    constexpr int kLimit = 256;
    int dots = 0;
    const char* end = std::from_chars(value.begin(), value.end(), dots).ptr;
    if (end != value.end() || dots < 1 || dots > kLimit) return E_INVALIDARG;
    draw_ = [dots](const Pictures& pictures, double progress) {
      DrawMosaic(pictures, progress, dots);
    };
    return S_OK;
  }

  TransformKind kind_;
  std::function<void(const Pictures&, double)> draw_;
};

}  // namespace

std::unique_ptr<Transform> Transform::Create(TransformKind kind) {
  const Style* style = std::ranges::find(kStyles, kind, &Style::kind);
  if (style == std::end(kStyles)) return nullptr;
  return std::make_unique<StyledTransform>(*style);
}

}  // namespace media
