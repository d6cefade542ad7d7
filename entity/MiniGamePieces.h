#pragma once
// What the six mini-game pieces share beside their interfaces: the sounds named by
// application settings, the sprite component's angle, the piece groups' lookups and the
// sparkle of a piece.
#include <vector>

#include "engine/EngineString.h"
#include "entity/ComponentLookups.h"
#include "entity/vpISelectableMiniGameComponent.h"

class vpCSpriteComponent;
class vpIEntity;

// Plays once, held in memory, in the effects group, the file the application setting
// names (the default file when the setting is absent).
void PlaySettingSound(const char* key, const char* defaultFile);

// The entity's sprite component, or null.
vpCSpriteComponent* GetSpriteComponentOf(const vpIEntity* entity);

// Shows the angle (radians) on the entity's sprite at once: angle, target angle and sprite.
void SetEntityAngleAtOnce(const vpIEntity* entity, float radians);
// Turns the entity's sprite towards the angle at the given speed (radians per ms), the
// shorter way round.
void TurnEntityTowards(const vpIEntity* entity, float radians, float speed);

// Starts the sparkle effect of the entity's sparkle component, when it has one.
void StartEntitySparkle(vpIEntity* entity);

// The first entity of the groups, in group order and list order, whose full name equals
// the name; null when none.
vpIEntity* FindGroupEntityByName(const vpPieceGroups& groups, const EngineString& name);

// The first group whose first entity has a component of class T; null when none.
template <class T>
const std::vector<vpIEntity*>* FindGroupOf(const vpPieceGroups& groups) {
  for (const auto& group : groups) {
    T* component = nullptr;
    if (!group.empty() && GetComponent(group.front(), component) && component) return &group;
  }
  return nullptr;
}
