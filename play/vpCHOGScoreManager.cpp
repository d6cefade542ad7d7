/*
 * Fills the point values from the core's application settings, or from fixed defaults, and then
 * lets a subclass react through OnSettingsLoaded.
 */
#include "play/vpCHOGScoreManager.h"

#include "platform/vpCHOGCore.h"

void vpCHOGScoreManager::LoadSettings() {
  vpCHOGCore* core = vpCHOGCore::GetInstance();
  settings = core ? core->appSettings : nullptr;
  pointsPerHogItem = GetSettingInt(settings, "scoreHogItem", 25);
  pointsPerTaskItem = GetSettingInt(settings, "scoreTaskItem", 50);
  pointsPerMiniGame = GetSettingInt(settings, "scoreMinigameComplete", 5000);
  OnSettingsLoaded();
}
