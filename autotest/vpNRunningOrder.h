#pragma once
// The scene running order: the scenes of the asset tree worked out without playing, by
// following the next-level settings from the first scene, or from the sorted listing of
// the scene folders when that finds more scenes.
#include <vector>

#include "engine/EngineString.h"
#include "platform/vpSettings.h"

// The running order under the root ("" is the asset tree itself). Scene folders that the
// chain misses are named in the missing list when one is given.
std::vector<EngineString> GetRunningOrder(const EngineString& root,
                                          std::vector<EngineString>* missing = nullptr);
// The chain of scenes from the first scene, each name once, in the order first met.
std::vector<EngineString> BuildRunningOrder(const EngineString& root);
// The bare "firstScene" of "appSettings.txt" under the root.
EngineString GetFirstScene(const EngineString& root);
// Backslashes to "/", then folders, extension and act suffix ("-ACT...") cut off.
void NormaliseSceneName(EngineString& scene);
// The scene's settings file, "scenes/<s>/<s>.txt", else ".lua"; "" when neither exists.
EngineString FindSceneFile(const EngineString& scene, const EngineString& root);
// Reads the scene's settings file; false (the map untouched) when it has none.
[[nodiscard]] bool LoadSceneSettings(const EngineString& scene, const EngineString& root,
                                     vpSettingsMap& settings);
int CountOccurrences(const std::vector<EngineString>& list, const EngineString& name);
// The folders under "scenes" that hold their scene's settings file: the others first, then
// the mini-game folders, each sorted by name.
std::vector<EngineString> ListSceneFolders(const EngineString& root);
bool IsMiniGameFolder(const EngineString& name);
