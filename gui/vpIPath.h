#pragma once
// A motion path: turns elapsed time into positions along a curve. The caller owns it,
// advances it once per game update with the elapsed milliseconds and places its sprite at
// the point it returns.
#include <cstdint>

#include "engine/TVec2.h"

class vpIPath {
 public:
  virtual TVec2 GetStartPoint() = 0;
  virtual bool IsFinished() = 0;
  virtual TVec2 Advance(uint32_t ms) = 0;
  virtual ~vpIPath() = default;
};
