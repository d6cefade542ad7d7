#pragma once
// What happens to a scene entity after the factory made it (its set-up from its scene
// name and the split folder), and the per-entity operations the level logic and the play
// code share: the marker stripping that finds restored entities again, cloning, the act
// tests and the collected test.
#include <cstdint>

#include "engine/EngineString.h"

class vpCHOGEntity;

// The split folder without its "split" part; the definitions lie beside the scene file.
EngineString SceneFolderOfSplitFolder(const EngineString& splitFolder);
void InitSceneEntity(vpCHOGEntity* entity, const EngineString& name, const EngineString& splitFolder);
// Removes one leading "-", "+" and "!", the first "CMN-" and the act marker, in that order.
void StripEntityNameMarkers(EngineString& name);
// A new entity, in no layer, with clones of every component.
vpCHOGEntity* CloneEntityComponents(const vpCHOGEntity* entity);
bool IsEntityActiveInAct(const vpCHOGEntity* entity, uint32_t act);
bool IsEntityUsableInAct(const vpCHOGEntity* entity, uint32_t act);
bool IsEntityCollected(const vpCHOGEntity* entity);
