#pragma once
// In-game adverts. The game update polls the service only while it is active, and this
// game's service never is.
class vpIAdvertManager {
 public:
  virtual ~vpIAdvertManager() = default;
  virtual void ReservedNoArg() = 0;
  virtual void Update(unsigned elapsedMs) = 0;
  // Whether the game update should poll Update; false while idle.
  virtual bool IsActive() const = 0;
};
