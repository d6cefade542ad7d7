#pragma once
// One pointer of the game input manager: its press position and latest position.
#include "core/vpPoint.h"

class vpIGameInputManager;

class vpCPointerInputPoint {
 public:
  virtual ~vpCPointerInputPoint() = default;

  int state = 0;  // 0 up, 1 pressed and not moved beyond the click radius, 2 dragging
  vpPoint start;
  vpPoint current;
  vpIGameInputManager* owner = nullptr;
};
