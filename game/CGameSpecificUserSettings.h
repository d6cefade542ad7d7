#pragma once
// The game's own player settings: the framework's, unchanged; its progress-reset hook is
// empty as well.
#include "persistence/vpCUserSettings.h"

class CGameSpecificUserSettings : public vpCUserSettings {
 public:
  explicit CGameSpecificUserSettings(const EngineString& name) : vpCUserSettings(name) {}
  ~CGameSpecificUserSettings() override = default;
  void OnProgressReset() override {}
};
