#include "entity/vpCCollectableComponent.h"

vpCCollectableComponent::vpCCollectableComponent(vpIEntity* owner) : vpIMouseOverComponent(owner) {}
vpCCollectableComponent::~vpCCollectableComponent() = default;

vpIComponent* vpCCollectableComponent::Clone(vpIEntity* newOwner) const {
  return new vpCCollectableComponent(newOwner);
}

void vpCCollectableComponent::OnCollected() {}
void vpCCollectableComponent::OnUncollected() {}
