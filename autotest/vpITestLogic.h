#pragma once
// One automated test that drives the game from inside its update.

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
};
