#pragma once
// The ways out of a scene: a gold arrow at the edge of the picture that leads to another
// scene, pointing left or right.
#include "art/Canvas.h"

namespace art {

// 96 x 72, the point at the left (pointsRight false) or at the right.
Canvas WayArrow(bool pointsRight);

}  // namespace art
