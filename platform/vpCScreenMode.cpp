/*
 * Tells wide modes from those near 4:3: 1280 x 1024 gives 1.25, not wide; 1280 x 800 gives 1.6,
 * wide.
 */
#include "platform/vpCScreenMode.h"

#include <cmath>

bool IsWideAspect(unsigned width, unsigned height) {
  if (height == 0) return false;
  float ratio = static_cast<float>(width) / static_cast<float>(height);
  return std::fabs(ratio - 1.3333333730697632f) > 0.10000000149011612f;
}
