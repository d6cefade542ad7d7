#pragma once
// One pointer of the game input manager: its press position and latest position.
#include "core/vpPoint.h"

class vpIGameInputManager;

class vpCPointerInputPoint {
 public:
  enum State : int {
    kUp = 0,
    kPressed = 1,  // not moved beyond the click radius
    kDragging = 2,
  };

  virtual ~vpCPointerInputPoint() = default;

  State state = kUp;
  vpPoint start;
  vpPoint current;
  vpIGameInputManager* owner = nullptr;
};
