/*
 * Reads how far the player got in a scene out of the saved settings. GetLevelState finds the
 * scene's saved value by key, and LevelStateOf turns its first two numbers into a LevelState.
 */
#include "game/CGameSpecificUserSettings.h"

#include "core/vpStringHelpers.h"
#include "game/vpNGameScenes.h"

int32_t CGameSpecificUserSettings::LevelStateOf(const EngineString& savedState) {
  EngineString text = savedState;
  const uint32_t completed = StrPopToken(text, ",").ToULong();
  const uint32_t completeOnExit = StrPopToken(text, ",").ToULong();
  // The first number decides before the second is looked at: "0,1" gives kBegun, "1,0" gives
  // kCompletedLeftUnfinished.
  if (completed != 1) return kBegun;
  return completeOnExit == 1 ? kCompleted : kCompletedLeftUnfinished;
}

int32_t CGameSpecificUserSettings::GetLevelState(const EngineString& sceneName) const {
  // A scene is saved under its file path; a name that is a path already stands for itself.
  const EngineString bare = vpNGameScenes::BareSceneName(sceneName);
  const EngineString folder = EngineString("scenes/") + bare + "/" + bare;
  const bool isPath = bare != sceneName;
  // For "study" the keys are scenes/study/study.txt, then the .lua one; the first with a value
  // wins.
  const EngineString keys[] = {isPath ? sceneName : folder + ".txt",
                               isPath ? EngineString() : folder + ".lua"};
  for (const EngineString& key : keys) {
    if (key.IsEmpty()) continue;
    const EngineString value = GetValue(key);
    if (!value.IsEmpty()) return LevelStateOf(value);
  }
  return kNeverPlayed;
}
