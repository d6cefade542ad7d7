#pragma once
// One automated test that drives the game from inside its update.
#include <cstdint>

class vpITestLogic {
 public:
  virtual void OnLevelStarted() {}
  virtual void OnLevelDestroyed() {}
  virtual void OnLevelLogicCreated() {}
  virtual void Update(int elapsedMs) = 0;
  virtual bool IsFinished() = 0;
  virtual ~vpITestLogic() = default;
  // Tests that end the program once done take the flag; the others ignore it.
  virtual void SetQuitWhenDone(bool) {}

 protected:
  // Counts a test's wait down by a frame's time; true while some of it is left.
  static bool StillWaiting(int32_t& wait, int elapsedMs) {
    if (wait == 0) return false;
    if (wait > elapsedMs) {
      wait -= elapsedMs;
      return true;
    }
    wait = 0;
    return false;
  }
};
