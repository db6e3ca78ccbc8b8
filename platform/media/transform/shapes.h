#pragma once

#include "platform/media/transform/region.h"
#include "platform/os/geometry.h"

// The part of the picture that each hard-edged wipe has uncovered at a given progress.
namespace media {

Region BarnRegion(os::Size size, double progress);
Region BlindsRegion(os::Size size, double progress);
Region InsetRegion(os::Size size, double progress);
Region SpiralRegion(os::Size size, double progress);
Region ZigzagRegion(os::Size size, double progress);

// Figures that grow from the centre.
Region DiamondRegion(os::Size size, double progress);
Region CircleRegion(os::Size size, double progress);
Region CrossRegion(os::Size size, double progress);
Region PlusRegion(os::Size size, double progress);
Region SquareRegion(os::Size size, double progress);
Region StarRegion(os::Size size, double progress);

// Sweeping hands: one about the centre, two that part at the top, one about the top left corner,
// and the spokes of a wheel.
Region ClockRegion(os::Size size, double progress);
Region WedgeRegion(os::Size size, double progress);
Region SwingRegion(os::Size size, double progress);
Region WheelRegion(os::Size size, double progress);

}  // namespace media
