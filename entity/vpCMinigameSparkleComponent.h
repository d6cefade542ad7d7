#pragma once
// The sparkle over a finished mini-game piece.
#include "entity/ComponentIdentity.h"
#include "entity/vpISceneComponent.h"

class vpCMinigameSparkleComponent : public vpISceneComponent {
  VP_COMPONENT_IDENTITY(vpCMinigameSparkleComponent)
 public:
  explicit vpCMinigameSparkleComponent(vpIEntity* owner);
  ~vpCMinigameSparkleComponent() override;
  vpIComponent* Clone(vpIEntity* newOwner) const override;
};
