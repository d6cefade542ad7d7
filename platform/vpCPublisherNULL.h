#pragma once
// The publisher of a game sold without a distribution platform: every notice is ignored.
#include "platform/vpIPublisher.h"

class vpCPublisherNULL : public vpIPublisher {
 public:
  void OnMiniGameSkipped(const EngineString& sceneName) override;
  void OnSceneCompleted(const EngineString& sceneName) override;
  void OnMainMenuShown() override;
  void OnOptionsMenuShown() override;
  void OnMiniGameCompleted(const EngineString& sceneName) override;
  void OnHighScoresShown() override;
  ~vpCPublisherNULL() override;
  void Startup() override;
  void Shutdown() override;
};
