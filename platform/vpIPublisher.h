#pragma once
// Reports the game's progress to a distribution platform. This game has none, so its
// publisher does nothing; callers still go through the interface.
#include "engine/EngineString.h"

class vpIPublisher {
 public:
  virtual void OnMiniGameSkipped(const EngineString& sceneName) = 0;
  virtual void OnSceneCompleted(const EngineString& sceneName) = 0;
  virtual void OnMainMenuShown() = 0;
  virtual void OnOptionsMenuShown() = 0;
  virtual void OnMiniGameCompleted(const EngineString& sceneName) = 0;
  virtual void OnHighScoresShown() = 0;
  virtual ~vpIPublisher() = default;
  virtual void Startup() = 0;
  virtual void Shutdown() = 0;
};
