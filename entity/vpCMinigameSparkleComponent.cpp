#include "entity/vpCMinigameSparkleComponent.h"

vpCMinigameSparkleComponent::vpCMinigameSparkleComponent(vpIEntity* owner) : vpISceneComponent(owner) {}
vpCMinigameSparkleComponent::~vpCMinigameSparkleComponent() = default;

vpIComponent* vpCMinigameSparkleComponent::Clone(vpIEntity* newOwner) const {
  return new vpCMinigameSparkleComponent(newOwner);
}
