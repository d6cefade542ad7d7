#pragma once
// The sparkle over a mini-game piece: a pooled particle effect ("particles/sparkle.lua")
// played on the piece until the effect has finished. Shown when a piece is placed or
// matched, and by the wave of the level-complete sequence.
#include <cstdint>
#include <memory>

#include "entity/ComponentIdentity.h"
#include "entity/vpISceneComponent.h"

class vpIParticleSprite;

class vpCMinigameSparkleComponent : public vpISceneComponent {
  VP_COMPONENT_IDENTITY(vpCMinigameSparkleComponent)
 public:
  enum State : int32_t { kIdle = 0, kSparkling = 1, kFinished = 2 };

  explicit vpCMinigameSparkleComponent(vpIEntity* owner);
  ~vpCMinigameSparkleComponent() override;
  void Update(uint32_t elapsedMs) override;
  vpIComponent* Clone(vpIEntity* newOwner) const override;

  void SetLayer(int layer) override;
  // Keeps the parent; the sprite joins it at the next StartSparkle.
  void AttachTo(std::shared_ptr<vpISpriteBase> newParent) override;
  void Detach() override;

  // Takes a sprite from the pool and plays it at the piece's stored position.
  void StartSparkle();
  // Gives the sprite back to the pool; the state becomes finished in every case.
  void StopSparkle();

  std::shared_ptr<vpIParticleSprite> sprite;
  int32_t state = kIdle;
  std::shared_ptr<vpISpriteBase> parent;
  int32_t layer = 0;
};
