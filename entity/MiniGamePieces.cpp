/*
 * Helpers that reach a piece's sprite, sparkle or group entry and play sounds named by settings.
 * They accept entities that lack the component in question: the call then does nothing or returns
 * null, so callers need no check beforehand.
 */
#include "entity/MiniGamePieces.h"

#include "core/vpNGlobals.h"
#include "entity/EntityNames.h"
#include "entity/vpCMinigameSparkleComponent.h"
#include "entity/vpCSpriteComponent.h"
#include "platform/vpCHOGCore.h"
#include "platform/vpIAudioManager.h"
#include "platform/vpISprite.h"

void PlaySettingSound(const char* key, const char* defaultFile) {
  vpCHOGCore* core = vpCHOGCore::GetInstance();
  // The default also serves when there is no core yet. An empty file name plays nothing.
  const EngineString file =
      core ? GetSettingOr(core->appSettings, key, defaultFile) : EngineString(defaultFile);
  if (vpNGlobals::audioManager && !file.IsEmpty()) vpNGlobals::audioManager->PlaySound(file, false, false, 0);
}

vpCSpriteComponent* GetSpriteComponentOf(const vpIEntity* entity) {
  vpCSpriteComponent* sprite = nullptr;
  return GetComponent(entity, sprite) ? sprite : nullptr;
}

void SetEntityAngleAtOnce(const vpIEntity* entity, float radians) {
  vpCSpriteComponent* sprite = GetSpriteComponentOf(entity);
  if (!sprite) return;
  // Current and target angle are set alike so that no earlier turn goes on from here; the sprite
  // itself may not exist yet.
  sprite->SetAngle(radians);
  sprite->SetTargetAngle(radians);
  if (sprite->GetSprite()) sprite->GetSprite()->SetRotation(radians);
}

void TurnEntityTowards(const vpIEntity* entity, float radians, float speed) {
  vpCSpriteComponent* sprite = GetSpriteComponentOf(entity);
  if (!sprite) return;
  // The target goes in before the direction is chosen, because the shorter way round depends on
  // it.
  sprite->SetTargetAngle(radians);
  sprite->SetTurnSpeed(speed);
  sprite->ChooseTurnDirection();
}

void StartEntitySparkle(vpIEntity* entity) {
  vpCMinigameSparkleComponent* sparkle = nullptr;
  if (GetComponent(entity, sparkle) && sparkle) sparkle->StartSparkle();
}

// Null entries are skipped. An empty name matches the first entity that has no name component,
// since its name reads as empty.
vpIEntity* FindGroupEntityByName(const vpPieceGroups& groups, const EngineString& name) {
  for (const auto& group : groups)
    for (vpIEntity* entity : group)
      if (entity && GetEntityName(entity) == name) return entity;
  return nullptr;
}
