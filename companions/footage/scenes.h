#pragma once

#include <QImage>
#include <array>

namespace companions {

enum class Scene { Sea, Hills, Fireworks };

// When each rocket of the fireworks bursts, in seconds; picture and sound share it.
inline constexpr std::array kBurstTimes = {-0.7, 0.5, 1.6, 2.4, 3.7, 4.5, 5.6, 6.3, 7.4, 8.0, 8.7};

// The scene at a moment, stretched from 4:3 to `size`.
QImage DrawScene(Scene scene, double seconds, QSize size);

}  // namespace companions
