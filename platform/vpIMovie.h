#pragma once
// A movie the game plays: opened by file name, advanced by the movie list from the game
// update, finished when its stream ends or it is stopped.
#include "engine/EngineString.h"

class vpIMovie {
 public:
  virtual void Update(unsigned elapsedMs) { (void)elapsedMs; }
  virtual void Open(const EngineString& fileName, bool exclusive) {
    (void)fileName;
    (void)exclusive;
  }
  virtual void ReservedNoArg() {}
  virtual bool IsFinished() = 0;
  virtual void Stop() = 0;
  virtual ~vpIMovie() = default;
};
