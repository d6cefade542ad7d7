#pragma once
// The game's own player settings: the framework's, with the level state of a scene that the
// level menus show as stars. Its progress-reset hook is empty, as in the base.
#include <cstdint>

#include "persistence/vpCUserSettings.h"

class CGameSpecificUserSettings : public vpCUserSettings {
 public:
  enum LevelState { kNeverPlayed = 0, kBegun = 1, kCompleted = 2, kCompletedLeftUnfinished = 3 };

  explicit CGameSpecificUserSettings(const EngineString& name) : vpCUserSettings(name) {}
  ~CGameSpecificUserSettings() override = default;
  void OnProgressReset() override {}

  // From the first two numbers of the scene's saved state: 0 no state, 1 begun, 2 completed
  // and complete when last left, 3 completed but left unfinished the last time. Only the
  // state saved under exactly that scene counts.
  int32_t GetLevelState(const EngineString& sceneName) const;
  // The level state read from a saved scene state ("1,1,..." gives 2).
  static int32_t LevelStateOf(const EngineString& savedState);
};
