#pragma once

#include <memory>
#include <string_view>

#include "platform/media/surface.h"
#include "platform/os/hresult.h"

namespace media {

enum class TransformKind {
  Fade = 1,
  Mosaic,
  GradientWipe,
  Barn,
  Blinds,
  Inset,
  Iris,
  RadialWipe,
  Slide,
  Spiral,
  Stretch,
  Wheel,
  Zigzag,
};

// Blends two pictures into a third. Progress 0 is exactly the first picture and 1 the second.
class Transform {
 public:
  // Null for an unknown kind.
  static std::unique_ptr<Transform> Create(TransformKind kind);
  virtual ~Transform() = default;

  // E_INVALIDARG for a property or a value that this kind does not have.
  virtual HRESULT SetProperty(std::string_view name, std::string_view value) = 0;

  // The three surfaces are distinct and of one size; E_INVALIDARG otherwise.
  virtual HRESULT Execute(const Surface& first, const Surface& second, float progress,
                          Surface& output) = 0;
};

}  // namespace media
