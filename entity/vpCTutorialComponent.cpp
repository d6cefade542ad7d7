#include "entity/vpCTutorialComponent.h"

vpCTutorialComponent::vpCTutorialComponent(vpIEntity* owner) : vpCCollectableComponent(owner) {}
vpCTutorialComponent::~vpCTutorialComponent() = default;

vpIComponent* vpCTutorialComponent::Clone(vpIEntity* newOwner) const {
  return new vpCTutorialComponent(newOwner);
}
