#pragma once
// What a window loaded from a reward layout offers the level-complete sequence beside being
// a menu: its state in the scene's saved text, and the start of its display. No window of
// the demo is one; the sequence moves on past a reward layout whose window is not.
#include "engine/EngineString.h"

class vpIRewardWindow {
 public:
  virtual ~vpIRewardWindow() = default;
  // Appends its state (one line) to the scene's save text.
  virtual void SaveRewardState(EngineString& text) = 0;
  // Takes the line it saved, line end included.
  virtual void RestoreRewardState(const EngineString& line) = 0;
  virtual void StartReward() = 0;
};
