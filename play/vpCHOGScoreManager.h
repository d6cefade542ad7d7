#pragma once
// The points a hidden-object game awards per kind of success, from the application
// settings. The framework's own factory step makes one; this game makes none and scores
// by its level bonus instead.
#include <cstdint>

#include "platform/vpSettings.h"

class vpCHOGScoreManager {
 public:
  vpCHOGScoreManager() = default;
  virtual ~vpCHOGScoreManager() = default;

  // Reads "scoreHogItem", "scoreTaskItem" and "scoreMinigameComplete" from the core's
  // application settings (25, 50 and 5000 when absent), then OnSettingsLoaded.
  void LoadSettings();
  virtual void OnSettingsLoaded() {}

  int32_t pointsPerHogItem = 25;
  int32_t pointsPerTaskItem = 50;
  int32_t pointsPerMiniGame = 5000;
  const vpSettingsMap* settings = nullptr;  // borrowed from the core
};
